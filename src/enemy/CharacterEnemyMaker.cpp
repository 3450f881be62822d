/*
 * A spawner enemy that releases other enemies into play when it enters certain states. SetTypeId
 * picks the wisp, crow or dragon mode by type id. SetState catches the release states (231/232,
 * 251/252, 271/272), creates the new character and then lets the enemy base enter the state.
 * Positions are the view size times 10 around the screen's centre, on the side the player faces,
 * and are redrawn until FarFromPlayer accepts them. Each created character is added to the game's
 * character list.
 */
#include "enemy/CharacterEnemyMaker.h"

#include <cmath>

#include "character/CharacterList.h"
#include "character/CreateCharacter.h"
#include "framework/GameMain.h"
#include "framework/Random.h"
#include "frames/FrameTables.h"
#include "win/SoundTables.h"

namespace {

constexpr int32_t kWispSound = 21;

// The distance is truncated to an integer and must be strictly greater than kKeepAway, so a spot
// exactly kKeepAway away still counts as too close.
bool FarFromPlayer(const CCharacter& player, int32_t x, int32_t y) {
    const double dx = static_cast<double>(player.x) - x;
    const double dy = static_cast<double>(player.y) - y;
    return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy)) > CCharacterEnemyMaker::kKeepAway;
}

}  // namespace

CCharacterEnemyMaker::CCharacterEnemyMaker() { frameTable.Load(kCharacterEnemyMakerFrames); }

void CCharacterEnemyMaker::SetTypeId(int32_t id) {
    CCharacter::SetTypeId(id);
    // Any other id keeps the state it had after the base SetTypeId.
    if (id == 10005) SetState(kWisps);
    else if (id == 10074) SetState(kCrows);
    else if (id == 11072) SetState(kDragons);
}

void CCharacterEnemyMaker::Update() {
    StepAnimation();
    DispatchFrame();
    Move(vx, vy);
}

void CCharacterEnemyMaker::SetState(int32_t state) {
    // Either state of a release pair spawns on entry, and the spawn runs before the enemy base
    // enters that state.
    switch (state) {
        case 231:
        case 232:
            ReleaseWisp();
            break;
        case 251:
        case 252:
            ReleaseFlyer(kCrowId);
            break;
        case 271:
        case 272:
            ReleaseFlyer(kDragonId);
            break;
        default:
            break;
    }
    CCharacterEnemy::SetState(state);
}

void CCharacterEnemyMaker::ReleaseWisp() {
    CGameMain* game = CGameMain::GetInstance();
    const CCharacter* player = game->m_player;
    // With no player there is no side or keep-away circle to use, so nothing is released.
    if (player == nullptr) return;
    const int32_t w = game->GetViewWidth(), h = game->GetViewHeight();
    // Around the screen's centre, on the side the player faces. The spots
    // span more than the keep-away circle, so some draw is always taken.
    int32_t sx = 0, sy = 0;
    do {
        // The view size is scaled by 10 into play-field units. With a 320-wide view the centre x
        // is 1600, and the random part is multiplied by the player's facing.
        sx = (GameRand() % 1800) * player->facing + w * 10 / 2;
        sy = GameRand() % 2800 + h * 10 / 2 - 1400;
    } while (!FarFromPlayer(*player, sx, sy));
    PlaySE(kWispSound);
    // A wisp is given facing 1 whichever side it appears on.
    Release(kWispId, sx, sy, 1);
}

void CCharacterEnemyMaker::ReleaseFlyer(int32_t typeId) {
    CGameMain* game = CGameMain::GetInstance();
    const CCharacter* player = game->m_player;
    if (player == nullptr) return;
    const int32_t w = game->GetViewWidth(), h = game->GetViewHeight();
    const int32_t f = player->facing;
    // 400 beyond the screen edge the player faces, flying toward it.
    const int32_t sx = (w * 10 / 2 + 400) * f + w * 10 / 2;
    int32_t sy = 0;
    do {
        // Only y is redrawn. x is fixed, so for a given player the keep-away test turns on y
        // alone.
        sy = GameRand() % 2400 + h * 10 / 2 - 1200;
    } while (!FarFromPlayer(*player, sx, sy));
    // The flyer takes the opposite of the player's facing, so it heads back across the screen.
    Release(typeId, sx, sy, -f);
}

void CCharacterEnemyMaker::Release(int32_t typeId, int32_t sx, int32_t sy, int32_t newFacing) {
    CCharacter* c = CreateCharacter(typeId);
    if (c == nullptr) return;
    // The previous position is set equal to the new one, so the character starts with no movement
    // from its spawn point. A failed CreateCharacter releases nothing.
    c->x = c->prevX = sx;
    c->y = c->prevY = sy;
    c->facing = newFacing;
    CGameMain::GetInstance()->m_characterList.Add(c);
}
