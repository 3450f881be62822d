/*
 * The big ghost boss is built hidden behind a black, half-transparent veil effect. States 231 to
 * 238 then run a camera tour, turn on two light flags in the current save slot one after the
 * other, and clear both again. After that the fight begins in the kFight states. During the fight
 * it drifts across the stage, turns near either end, and calls minion ghosts. ApplyStageColour
 * ties its visibility, colour and targetability to how many of the two lights are on. Defeat runs
 * a timed run of blasts, then a white flash, then removal.
 */
#include "boss/CharacterBigGhost.h"

#include "character/CharacterEffect.h"
#include "character/CharacterList.h"
#include "character/CreateCharacter.h"
#include "framework/Effect.h"
#include "framework/GameMain.h"
#include "frames/FrameTables.h"
#include "win/SoundTables.h"

namespace {

constexpr int32_t kCallSound = 21;
constexpr int32_t kGhostSound = 22;
constexpr int32_t kTourHold = 300;
constexpr int32_t kDriftSpeed = 5;
constexpr int32_t kLastBlastTick = 260;

// The flash phases the white-out goes through.
constexpr int32_t kFlashOff = 0;
constexpr int32_t kFlashRising = 1;
constexpr int32_t kFlashHolding = 2;

}  // namespace

CCharacterBigGhost::CCharacterBigGhost()
    : CCharacterSwitchBoss({kTypeId, kHp, 200000, 136, 6, 255, &kCharacterBigGhostFrames}) {
    pendingState = EnemyState::Entrance;
    MakeVeil();
}

void CCharacterBigGhost::MakeVeil() {
    CCharacterEffect* veil = SpawnEffect(kVeil, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    // Stored before the null check, so a failed spawn leaves linksB[0] null and ApplyStageColour
    // leaves the veil alone.
    linksB[0] = veil;
    if (veil == nullptr) return;
    veil->colorR = veil->colorG = veil->colorB = 0;
    veil->alpha = 128;
    veil->group = kEnemyGroup;
}

bool CCharacterBigGhost::LightOn(int32_t flag) {
    CGameMain* game = CGameMain::GetInstance();
    // Only a stored value of exactly 1 counts as on. The flag lives in the current slot, so the
    // same value is seen by anything else that reads that slot.
    return game->m_slotData[game->m_currentSlot].GetSlotFlag(flag) == 1;
}

void CCharacterBigGhost::SetLight(int32_t flag, bool on) {
    CGameMain* game = CGameMain::GetInstance();
    game->m_slotData[game->m_currentSlot].SetSlotFlag(flag, on ? 1 : 0);
}

void CCharacterBigGhost::ApplyStageColour() {
    // lit is 0, 1 or 2. With none on, the ghost is invisible behind a veil of alpha 128. With one
    // on, it is grey at half alpha and the veil is at 64. In both cases it cannot be targeted.
    const int32_t lit = (LightOn(kFirstLight) ? 1 : 0) + (LightOn(kSecondLight) ? 1 : 0);
    CCharacter* veil = linksB[0];
    if (lit < 2) {
        targetable = 0;
        SetInvulnerable(-1);
        if (lit == 0) {
            alpha = 0;
        } else {
            colorR = colorG = colorB = 128;
            alpha = 128;
        }
        if (veil != nullptr) veil->alpha = lit == 0 ? 128 : 64;
        return;
    }
    // The reset below runs only on the change from untargetable to targetable. If a light goes off
    // later, the ghost goes back through the branch above.
    if (targetable != 0) return;
    targetable = 1;
    ClearInvulnerable();
    colorR = colorG = colorB = 255;
    alpha = 255;
    if (veil != nullptr) veil->alpha = 0;
}

int32_t CCharacterBigGhost::CountGhosts() {
    CCharacterList& world = CGameMain::GetInstance()->m_characterList;
    // The list's cursor is reset so that every character is counted. Minions are counted by type
    // id alone.
    world.ResetCursor();
    int32_t n = 0;
    while (CCharacter* c = world.GetNext())
        if (c->typeId == kMinionType) ++n;
    return n;
}

void CCharacterBigGhost::ClearOtherEnemies() {
    // No part of it stays: the veil goes with the ghosts.
    ClearOtherEnemiesBut([](const CCharacter*) { return false; });
}

// Example: a FifthsLost() of 0 gives 120 ticks between calls, and 3 gives 90.
int32_t CCharacterBigGhost::CallInterval() const { return 120 - 10 * FifthsLost(); }

// --- The frame -------------------------------------------------------------------

void CCharacterBigGhost::Update() {
    StepFrame();
    const int32_t f = frame;
    CStageView* stage = CGameMain::GetInstance()->GetStageView();
    if (f == EnemyState::Entrance) {
        FacePlayer();
    } else if (f >= EnemyState::FightStart && f <= 238) {
        FacePlayer();
        ApplyStageColour();
        UpdateHover();
        if (f <= 236) {
            if (CCharacter* player = CGameMain::GetInstance()->m_player) player->controlled = 0;
        } else if (!CameraTourRunning()) {
            StartFight(kBossMusic, kFight, true);
        }
    } else if (f >= kFight && f <= kFight + 7) {
        ApplyStageColour();
        UpdateHover();
        vx = facing * kDriftSpeed;
        // It turns at 1200 from either end of the stage.
        const int32_t stageX = stage->GetCameraX() + x;
        if (stageX < 1200) facing = 1;
        if (stageX > (stage->GetWidth() - 3) * kTileSize) facing = -1;
        // With an interval of 120, a call is tried at stateTimer 0, 120, 240 and so on. CallGhost
        // can still decline.
        if (stateTimer % CallInterval() == 0) CallGhost();
    } else if (f == EnemyState::Defeated) {
        UpdateDefeatBlasts();
    } else if (f == EnemyState::BossDefeatFall) {
        // The phase moves on through the flash that UpdateDefeatBlasts started. The ghost blasts
        // while the flash rises and is hidden while it holds. Once the flash is off, control is
        // handed back and the ghost is removed.
        const int32_t phase = CEffect::GetInstance()->m_flashPhase;
        if (phase == kFlashRising) {
            Blast();
        } else if (phase == kFlashHolding) {
            alpha = 0;
        } else if (phase == kFlashOff) {
            HandBackControl();
            SetState(EnemyState::Remove);
        }
    }
    Move(vx, vy);
}

void CCharacterBigGhost::CallGhost() {
    CGameMain* game = CGameMain::GetInstance();
    const CCharacter* player = game->m_player;
    // No call while the player is absent or dead, or once kMaxMinions minions exist.
    if (player == nullptr || player->hp <= 0 || CountGhosts() >= kMaxMinions) return;
    PlaySE(kCallSound);
    const int32_t stageRight = (game->GetStageView()->GetWidth() - 3) * kTileSize;
    int32_t px = 0, py = 0;
    // No point far enough from the player in the room: no ghost this time.
    if (!DrawRoomPoint({1900, -1400, 2000, 1200, stageRight, 800, false}, px, py)) return;
    if (CCharacter* ghost = CreateCharacter(kMinionMade)) {
        game->m_characterList.Add(ghost);
        ghost->x = px;
        ghost->y = py;
    }
}

void CCharacterBigGhost::Blast() { SpawnEffect(kBlast, facing, x - 500, x + 500, y - 500, y + 500, 0, 0, 0, 0); }

// By stateTimer: one blast at 0, then one every 10 ticks up to 139, then every 5 up to 199. After
// that it blasts every tick while the colour drops by 4 a tick. At kLastBlastTick the flash
// starts.
void CCharacterBigGhost::UpdateDefeatBlasts() {
    const int32_t t = stateTimer;
    if (t >= kLastBlastTick) {
        CEffect::GetInstance()->StartFlash(255, 255, 255, 255, 1, 16, 40, 8, 0);
        SetState(EnemyState::BossDefeatFall);
        return;
    }
    if (t < 200) {
        const int32_t every = t < 40 ? 40 : t < 140 ? 10 : 5;
        if (t % every == 0) {
            PlaySE(kGhostSound);
            Blast();
        }
        return;
    }
    // The last minute: a blast every frame while it darkens to black.
    Blast();
    if (t % 3 == 0) PlaySE(kGhostSound);
    colorR -= 4;
    colorG -= 4;
    colorB -= 4;
    // Only red is checked. Starting from 255, sixty ticks of 4 leave 15.
    if (colorR < 0) colorR = colorG = colorB = 0;
}

// --- Entry actions -----------------------------------------------------------------

void CCharacterBigGhost::SetState(int32_t state) {
    // Defeated calls the base first and returns, and ChooseAttack never reaches the base. The
    // other cases fall through to the base SetState at the end, in pairs: 231/232 start the tour,
    // 233/234 and 235/236 light one lamp each, and 237/238 clear both.
    switch (state) {
        case EnemyState::Remove:
            ClearOtherEnemies();
            break;
        case EnemyState::Defeated:
            CCharacterEnemyBoss::SetState(state);
            ClearOtherEnemies();
            vx = vy = 0;
            StopMusicUnlessQuiet();
            return;
        case EnemyState::ChooseAttack:
            TryReturnToWait();
            return;
        case EnemyState::Entrance:
            MakeVeil();
            break;
        case 231:
        case 232:
            StartCameraTour(kTourHold);
            StopMusicUnlessQuiet();
            break;
        case 233:
        case 234:
            PlaySE(kGhostSound);
            SetLight(kFirstLight, true);
            break;
        case 235:
        case 236:
            PlaySE(kGhostSound);
            SetLight(kSecondLight, true);
            break;
        case 237:
        case 238:
            PlaySE(kGhostSound);
            SetLight(kFirstLight, false);
            SetLight(kSecondLight, false);
            break;
        default:
            break;
    }
    CCharacterEnemyBoss::SetState(state);
}
