/*
 * A living-armor enemy whose three type ids choose a walking, standing or wave-throwing home
 * state. Its strike states and its wave throw spawn their attack effects on entry, before the
 * enemy base enters the state. Each frame of the 230 block it deals touch damage, walks back and
 * forth under gravity, and turns to the player in its stand and strike frames.
 */
#include "enemy/CharacterLivingArmor.h"

#include "character/CharacterAttackEffect.h"
#include "frames/FrameTables.h"

namespace {

constexpr int32_t kWalkSpeed = 20;
constexpr int32_t kWaveSpeed = 100;

}  // namespace

CCharacterLivingArmor::CCharacterLivingArmor() {
    ApplyRoster({10120, 500, 100, 5, 3, 10, 0, 6, 1, 10, 10, 1, 2});
    frameTable.Load(kCharacterLivingArmorFrames);
}

void CCharacterLivingArmor::SetTypeId(int32_t id) {
    CCharacter::SetTypeId(id);
    if (id == 10121) {
        homeState = kWalk;
    } else if (id == 10122) {
        homeState = kStand;
        RepointHurtAndDefeat(30, 105, 105);
    } else if (id == 10123) {
        homeState = kWaveStand;
        RepointHurtAndDefeat(29, 105, 225);
    }
}

void CCharacterLivingArmor::SetState(int32_t state) {
    // Both strike states use one effect at the armor's own position, with no velocity.
    if (state == kStrike || state == kStandStrike) {
        SpawnAttackEffect(this, kStrikeEffect, facing, x, x, y, y, 0, 0, 0, 0);
    } else if (state == kWaveThrow) {
        // The wave starts 100 ahead at y+60 and travels level at kWaveSpeed in the facing
        // direction.
        SpawnAttackEffect(this, kWave, facing, x + facing * 100, x + facing * 100, y + 60, y + 60,
                          facing * kWaveSpeed, facing * kWaveSpeed, 0, 0);
    }
    CCharacterEnemy::SetState(state);
}

void CCharacterLivingArmor::UpdateAction230() {
    TouchAttack(15, 50);
    if (frame >= kWalk && frame <= 233) {
        // It turns back at walls and ledges.
        if (BlockedAhead()) facing = -facing;
        // Speed is set after the turn, so a blocked armor walks away in the same frame.
        vx = facing * kWalkSpeed;
        ApplyGravity();
    } else if (frame == 235 || frame == kStrike) {
        StandFacingPlayer();
    }
}
