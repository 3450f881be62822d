/*
 * A ninja enemy that walks or stands by type id, throws shurikens and lobs bombs, and jumps over
 * obstacles on its walk. SetState spawns the attack effect of a throw state before the enemy base
 * enters it. UpdateAction230 runs each frame of the 230 block and steers by the current frame.
 */
#include "enemy/CharacterEnemyNinja.h"

#include "character/CharacterAttackEffect.h"
#include "frames/FrameTables.h"

namespace {

constexpr int32_t kWalkSpeed = 30;
constexpr int32_t kJumpSpeed = -70;

}  // namespace

CCharacterEnemyNinja::CCharacterEnemyNinja() {
    ApplyRoster({10040, 200, 100, 6, 3, 10, 0, 6, 1, 10, 10, 1, 2});
    frameTable.Load(kCharacterEnemyNinjaFrames);
}

void CCharacterEnemyNinja::SetTypeId(int32_t id) {
    CCharacter::SetTypeId(id);
    // 10091 starts from the walk. 10092 stands and repoints its hurt and defeat records.
    if (id == 10091) {
        homeState = kWalk;
    } else if (id == 10092) {
        homeState = kStand;
        RepointHurtAndDefeat(30, 105, 45);
    }
}

void CCharacterEnemyNinja::SetState(int32_t state) {
    if (state == kThrow) {
        // Both ends of the shuriken's start range are one point, 200 ahead and y+40. It flies
        // level at 80 a tick in the facing direction.
        SpawnAttackEffect(this, kShuriken, facing, x + facing * 200, x + facing * 200, y + 40, y + 40, facing * 80,
                          facing * 80, 0, 0);
    } else if (state == kLob) {
        // The bomb starts from the same point with 30 forward and vy -80.
        SpawnAttackEffect(this, kBomb, facing, x + facing * 200, x + facing * 200, y + 40, y + 40, facing * 30,
                          facing * 30, -80, -80);
    }
    CCharacterEnemy::SetState(state);
}

void CCharacterEnemyNinja::UpdateAction230() {
    TouchAttack(15, 50);
    const int32_t f = frame;
    if (f >= kWalk && f <= 233) {
        // Over walls and gaps: a jump that keeps the walk's timers running.
        if (BlockedAhead()) {
            vy = kJumpSpeed;
            frame = kJump;
        }
        vx = facing * kWalkSpeed;
    } else if (f == kJump) {
        // When ApplyGravity reports false the jump ends and the walk frame resumes; the walk speed
        // is kept either way.
        if (!ApplyGravity()) frame = kWalk;
        vx = facing * kWalkSpeed;
    } else if (f == 235 || f == kThrow) {
        StandFacingPlayer();
    }
}
