/*
 * Gives every enemy its shared frame. Off screen an enemy sleeps unless it is defeated or fading;
 * on screen it steps its animation, runs the handler for its current frame and moves.
 * DispatchFrame sends Hurt, the defeat frames and Wait to their handlers, and frames 230 to 449 to
 * one of eleven 20-frame action blocks that the kinds fill. SetState adds entry actions such as
 * screen shake and the Wait shortcut to homeState before passing the state on. The defeat path
 * freezes the groups, drops coins and an item, fades out and then removes the enemy.
 */
#include "enemy/CharacterEnemy.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "character/CharacterAttackEffect.h"
#include "character/CharacterEffect.h"
#include "character/CharacterList.h"
#include "character/CreateCharacter.h"
#include "framework/Effect.h"
#include "framework/GameMain.h"
#include "framework/Random.h"
#include "player/CharacterPlayer.h"
#include "win/SoundTables.h"

namespace {

constexpr int32_t kBurstSound = 31;
// Frames every character of a non-zero group stands still at a burst.
constexpr int32_t kBurstFreeze = 10;
// Alpha lost each frame of the fade after the burst.
constexpr int32_t kFadeStep = 14;
// The player's move-attack frames: a burst waits until the dash has passed.
constexpr int32_t kMoveAttackFirst = 321;
constexpr int32_t kMoveAttackLast = 324;

// Vibration settings.
constexpr int32_t kVibrationNormal = 0;
constexpr int32_t kVibrationStrong = 1;
constexpr int32_t kVibrationNone = 2;
constexpr int32_t kVibrationMild = 3;

// Dropped coins and pick-ups.
constexpr int32_t kCoinScatter = 30;
constexpr int32_t kCoinSpeedX = 20;
constexpr int32_t kCoinLiftLow = -120;
constexpr int32_t kCoinLiftHigh = -80;
constexpr int32_t kItemLift = -70;

}  // namespace

CCharacterEnemy::CCharacterEnemy() {
    group = kEnemyGroup;
    // These are base defaults; a kind's constructor calls ApplyRoster again with its own values,
    // as CCharacterBat does.
    ApplyRoster({10000, 100, 100, 2, 10, 10, 0, 1, 1, 10, 10, 1, 2});
    layer = 168;
    friction = 5;
    maxFall = 200;
    hoverAcc = 0;
    hoverDir = -1;
    scaleX = scaleY = 2.0;
    // Starting in Wait means the first frame on screen faces the player and enters homeState.
    frame = EnemyState::Wait;
}

// The player's aim and hold on this enemy are dropped by the character
// core's destructor, as for every character that goes.
CCharacterEnemy::~CCharacterEnemy() = default;

void CCharacterEnemy::ApplyRoster(const Roster& r) {
    typeId = r.typeId;
    hp = hpMax = r.hp;
    coinChance = r.coinChance;
    coinRange = r.coinRange;
    // The base coin count is kept in gold, which DropCoins reads back through GetGold.
    gold = r.baseCoins;
    itemChance = r.itemChance;
    secondItemChance = r.secondItemChance;
    gravityNum = r.gravityNum;
    gravityDen = r.gravityDen;
    hoverSpeed = r.hoverSpeed;
    hoverAmplitude = r.hoverAmplitude;
    hoverNum = r.hoverNum;
    hoverDen = r.hoverDen;
}

// --- The frame --------------------------------------------------------------

void CCharacterEnemy::Update() {
    const bool onScreen = IsOnScreen();
    // The removal asked for here can be applied in this same frame by the sleeping branch below.
    if (presenceMode == kRemoveOffScreen && !onScreen) SetState(EnemyState::Remove);
    // Defeated and fading enemies keep running off screen, so the burst and the fade still finish
    // and the enemy is removed.
    if (frame != EnemyState::Defeated && frame != EnemyState::FadeOut && !onScreen) {
        // Asleep: no timers, no handler, no move. A removal asked for in
        // the meantime still takes effect, or the enemy would stay listed
        // until it was seen again.
        if (pendingState == EnemyState::Remove) ConsumeStateChange();
        return;
    }
    // The animation steps before the handler runs, and Move comes last so that it applies whatever
    // velocity the handler set.
    StepAnimation();
    DispatchFrame();
    Move(vx, vy);
}

void CCharacterEnemy::DispatchFrame() {
    using Handler = void (CCharacterEnemy::*)();
    static constexpr Handler kBlocks[] = {
        &CCharacterEnemy::UpdateAction230, &CCharacterEnemy::UpdateAction250, &CCharacterEnemy::UpdateAction270,
        &CCharacterEnemy::UpdateAction290, &CCharacterEnemy::UpdateAction310, &CCharacterEnemy::UpdateAction330,
        &CCharacterEnemy::UpdateAction350, &CCharacterEnemy::UpdateAction370, &CCharacterEnemy::UpdateAction390,
        &CCharacterEnemy::UpdateAction410, &CCharacterEnemy::UpdateAction430,
    };
    constexpr int32_t kFirstBlock = 230;
    constexpr int32_t kBlockSize = 20;
    // 230 + 20·11 − 1 = 449. For example, frame 275 gives (275 − 230) / 20 = 2, which is
    // UpdateAction270. A frame outside every range runs no handler.
    constexpr int32_t kLastBlockFrame = kFirstBlock + kBlockSize * static_cast<int32_t>(std::size(kBlocks)) - 1;
    // Hurt is tested first, then the range from Defeated up to 119, then Wait.
    if (frame == EnemyState::Hurt) UpdateHurt();
    else if (frame >= EnemyState::Defeated && frame <= 119) UpdateDefeat();
    else if (frame == EnemyState::Wait) UpdateWait();
    else if (frame >= kFirstBlock && frame <= kLastBlockFrame) (this->*kBlocks[(frame - kFirstBlock) / kBlockSize])();
}

// --- Entry actions ------------------------------------------------------------

void CCharacterEnemy::SetState(int32_t state) {
    const int32_t vibration = CGameMain::GetInstance()->m_vibration;
    CEffect* effect = CEffect::GetInstance();
    switch (state) {
        case EnemyState::Defeated:
            // The same short bounce for every setting but none.
            if (vibration != kVibrationNone) effect->StartShake(0, 0, 0, 100, -3, 3, 6);
            vx = vy = 0;
            break;
        case EnemyState::FadeOut:
            vx = vy = 0;
            // Each vibration setting picks its own shake for the burst, and kVibrationNone gets
            // none.
            if (vibration == kVibrationNormal) effect->StartVerticalShake(20, -10, 10, 3);
            else if (vibration == kVibrationStrong) effect->StartShake(0, 0, 0, 100, -10, 10, 20);
            else if (vibration == kVibrationMild) effect->StartVerticalShake(20, -5, 5, 1);
            break;
        case EnemyState::Wait:
            // On screen the enemy goes straight on with its behaviour.
            if (IsOnScreen() && homeState != EnemyState::Wait) {
                FacePlayer();
                SetState(homeState);
                return;
            }
            break;
        default:
            break;
    }
    CCharacter::SetState(state);
}

// --- Handlers -------------------------------------------------------------------

void CCharacterEnemy::UpdateWait() {
    FacePlayer();
    SetState(homeState);
}

// Same as UpdateWait, then settles the enemy onto the ground.
void CCharacterEnemy::UpdateWaitGrounded() {
    FacePlayer();
    SetState(homeState);
    DropToGround();
}

void CCharacterEnemy::UpdateHurt() {
    // Hangs where it was hit; once the attack that hit it has moved off,
    // the next one counts again.
    CCharacter* player = CGameMain::GetInstance()->m_player;
    // With no player, the enemy counts as no longer being hit.
    if (player == nullptr || !player->AttackHits(this)) ClearInvulnerable();
}

void CCharacterEnemy::UpdateDefeat() {
    if (frame == EnemyState::Defeated) {
        // The burst waits until the player's dash through the enemy is over.
        const CCharacter* player = CGameMain::GetInstance()->m_player;
        if (player != nullptr && player->frame >= kMoveAttackFirst && player->frame <= kMoveAttackLast) return;
        CGameMain::GetInstance()->SetGroupFreezeTimer(kBurstFreeze);
        // FadeOut is set before the drops so that the following frames run the fade, and its entry
        // shake goes with the burst sound.
        SetState(EnemyState::FadeOut);
        PlaySE(kBurstSound);
        DropCoins();
        DropItem();
    } else if (frame == EnemyState::FadeOut) {
        // From an alpha of 255 the fade takes 19 frames: 255 − 18·14 = 3, and the next step goes
        // below 1. Alpha is clamped to 0 before the removal.
        alpha -= kFadeStep;
        if (alpha < 1) {
            alpha = 0;
            SetState(EnemyState::Remove);
        }
    }
}

// These are empty bodies for the eleven blocks named in DispatchFrame's table.
void CCharacterEnemy::UpdateAction230() {}
void CCharacterEnemy::UpdateAction250() {}
void CCharacterEnemy::UpdateAction270() {}
void CCharacterEnemy::UpdateAction290() {}
void CCharacterEnemy::UpdateAction310() {}
void CCharacterEnemy::UpdateAction330() {}
void CCharacterEnemy::UpdateAction350() {}
void CCharacterEnemy::UpdateAction370() {}
void CCharacterEnemy::UpdateAction390() {}
void CCharacterEnemy::UpdateAction410() {}
void CCharacterEnemy::UpdateAction430() {}

// --- The payout -------------------------------------------------------------------

void CCharacterEnemy::DropCoins() {
    int32_t count = 0;
    // coinChance is a percentage, so 100 always drops coins and 0 never does. For example, a base
    // of 2 with coinRange 2 gives 2 or 3 coins.
    if (GameRand() % 100 < coinChance) {
        // A kind without a random part drops its base count.
        count = GetGold() + (coinRange > 0 ? GameRand() % coinRange : 0);
    }
    // Coins take the launched variant while the player is launched.
    const int32_t state =
        PlayerIsLaunched() ? CCharacterEffect::kDroppedCoinLaunched : CCharacterEffect::kDroppedCoin;
    for (int32_t i = 0; i < count; ++i) {
        // Each coin is handed the ranges x±30 and y±30 for its position, −20 to 20 for its
        // horizontal speed and −120 to −80 for its lift.
        CCharacterEffect* coin = SpawnEffect(state, facing, x - kCoinScatter, x + kCoinScatter, y - kCoinScatter,
                                             y + kCoinScatter, -kCoinSpeedX, kCoinSpeedX, kCoinLiftLow, kCoinLiftHigh);
        // A failed spawn skips only that coin.
        if (coin == nullptr) continue;
        coin->SetGold(1);
        // The coin's velocity is copied into attackDir as well, as DropItem does for its item.
        coin->attackDirX = coin->vx;
        coin->attackDirY = coin->vy;
    }
}

void CCharacterEnemy::DropItem() {
    const bool launched = PlayerIsLaunched();
    int32_t id = 0;
    // The spirit is rolled only when the heart roll fails, so its real chance is (100 −
    // itemChance)% of secondItemChance. For example, 10 and 20 give 18%.
    if (GameRand() % 100 < itemChance) id = launched ? kLaunchedHeart : kHeart;
    else if (GameRand() % 100 < secondItemChance) id = launched ? kLaunchedSpirit : kSpirit;
    if (id == 0) return;
    CCharacter* item = CreateCharacter(id);
    if (item == nullptr) return;
    item->x = item->prevX = x;
    item->y = item->prevY = y;
    item->vx = 0;
    // The item pops upward, with the same lift in its velocity and in attackDir.
    item->vy = kItemLift;
    item->attackDirX = 0;
    item->attackDirY = kItemLift;
    CGameMain::GetInstance()->m_characterList.Add(item);
}

// --- Shared bodies ----------------------------------------------------------------

CCharacter* CCharacterEnemy::TouchAttack(int32_t kind, int32_t damage) {
    // The targets are given as the bitwise complement of the enemy's own group.
    return AttackAll(&CGameMain::GetInstance()->m_characterList, ~group, kind, damage);
}

void CCharacterEnemy::StandFacingPlayer() {
    vx = 0;
    ApplyGravity();
    FacePlayer();
}

void CCharacterEnemy::UpdateStandingBlock(int32_t first, int32_t last) {
    TouchAttack();
    if (frame >= first && frame <= last) StandFacingPlayer();
}

// The first matching id wins. An id with no entry sends the enemy to Remove and makes Remove its
// home, so a later Wait cannot bring it back.
void CCharacterEnemy::ChooseHome(int32_t id, std::initializer_list<Home> homes) {
    for (const Home& h : homes) {
        if (h.id == id) {
            homeState = h.state;
            return;
        }
    }
    homeState = EnemyState::Remove;
    SetState(EnemyState::Remove);
}

void CCharacterEnemy::TurnWhenFar(int32_t state) {
    if (state != 250 && state != 251) return;
    const CCharacter* player = CGameMain::GetInstance()->m_player;
    // Only states 250 and 251 turn; a player more than kFarTurnReach away horizontally makes the
    // enemy face them.
    if (player != nullptr && std::abs(player->x - x) > kFarTurnReach) FacePlayer();
}

void CCharacterEnemy::UpdateDriftBlock() {
    TouchAttack();
    // The enemy bobs only on frames 250 and 251, but the horizontal drift is set on every frame of
    // the block.
    if (frame == 250 || frame == 251) UpdateHover();
    vx = facing * kDriftSpeed;
}

void CCharacterEnemy::FireSpiralShot() {
    // At π/8 per tick of stateTimer, the aim sweeps a full turn every 16 ticks. At stateTimer 4
    // the angle is π/2, so the shot flies at full speed along facing with no vertical speed.
    constexpr double kStep = 3.14159265358979323846 / 8;
    const double a = stateTimer * kStep;
    const int32_t svx = static_cast<int32_t>(std::sin(a) * kSpiralShotSpeed * facing);
    const int32_t svy = static_cast<int32_t>(std::cos(a) * kSpiralShotSpeed);
    // Equal ends of each range place the shot at the enemy with exactly this velocity, and facing
    // also picks the mirrored shot.
    SpawnAttackEffect(this, facing == 1 ? kSpiralShot : kSpiralShotMirrored, facing, x, x, y, y, svx, svx, svy, svy);
}

void CCharacterEnemy::UpdateSpiralBlock() {
    TouchAttack();
    // Frames 251 and 252 fire on every frame they last, not once per change of frame.
    if (frame == 251 || frame == 252) FireSpiralShot();
    if (frame >= 250 && frame <= 252) StandFacingPlayer();
}

bool CCharacterEnemy::PlayerOffset(double& dx, double& dy) const {
    const CCharacter* player = CGameMain::GetInstance()->m_player;
    // The offsets are zeroed first, so a caller that ignores the false result reads zeros.
    dx = dy = 0;
    if (player == nullptr) return false;
    dx = static_cast<double>(player->x) - x;
    dy = static_cast<double>(player->y) - y;
    return true;
}

bool CCharacterEnemy::EnterHomeWhenSeen(int32_t state) {
    if (state != EnemyState::Wait || !IsOnScreen() || homeState == EnemyState::Wait) return false;
    SetState(homeState);
    return true;
}

void CCharacterEnemy::FlyForward(int32_t speed) {
    UpdateHover();
    vx = speed * facing;
}

bool CCharacterEnemy::BlockedAhead() {
    // Being in the air counts as blocked too. The side tested follows facing (2 for −1, 3 for 1),
    // and a facing of 0 tests no side.
    return IsAirborne() || (facing == -1 && TouchesSolid(2)) || (facing == 1 && TouchesSolid(3));
}

void CCharacterEnemy::RepointRecords(std::initializer_list<int32_t> records, int32_t textureId, int32_t u,
                                     int32_t v) {
    // Indices missing from this enemy's frame table are skipped.
    for (int32_t index : records) {
        FrameRecord* r = frameTable.Find(index);
        if (r == nullptr) continue;
        r->textureId = textureId;
        r->u = u;
        r->v = v;
    }
}

CCharacterPlayer* CCharacterEnemy::Player() { return CCharacterPlayer::GetGamePlayer(); }

bool CCharacterEnemy::PlayerIsLaunched() {
    CCharacterPlayer* player = Player();
    // With no player, this returns not launched.
    return player != nullptr && player->IsLaunched();
}
