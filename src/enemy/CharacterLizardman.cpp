/*
 * Lizardman brawl logic. SetState turns the two home states into a jump, a hop, a fall or a plain
 * walk, chosen by whether it is airborne and by a random draw. UpdateBrawl runs each block's walk,
 * jump and fall frames from that block's first state, and touch attacks deal kDamage. A victim
 * left below 1 hp removes the lizardman. Landing re-enters the home state, so the choice is made
 * again at every landing.
 */
#include "enemy/CharacterLizardman.h"

#include "framework/Random.h"
#include "frames/FrameTables.h"

namespace {

constexpr int32_t kDamage = 100;
constexpr int32_t kWalkSpeed = 40;

}  // namespace

CCharacterLizardman::CCharacterLizardman() {
    ApplyRoster({11060, 500, 0, 1, 0, 0, 0, 6, 1, 10, 10, 1, 2});
    frameTable.Load(kCharacterLizardmanFrames);
}

void CCharacterLizardman::SetTypeId(int32_t id) {
    CCharacter::SetTypeId(id);
    if (id == 11060) {
        homeState = kJumper;
        RepointHurtAndDefeat(43, 140, 20);
    } else if (id == 11061) {
        homeState = kWalker;
        RepointHurtAndDefeat(43, 140, 60);
    }
}

void CCharacterLizardman::SetState(int32_t state) {
    switch (state) {
        case kJumper:
            // Never stands: from the ground it jumps at the player at once.
            FacePlayer();
            // In the air it goes straight to the fall record, with no jump speed.
            if (IsAirborne()) {
                SetState(kFall);
            } else {
                SetState(kJump);
                // Half the jumps start at vy -120 and half at -140.
                vy = GameRand() % 2 == 0 ? -120 : -140;
            }
            // The base call below is skipped because the nested SetState has already entered the
            // chosen state.
            return;
        case kWalker:
            FacePlayer();
            if (IsAirborne()) SetState(kWalkerFall);
            else if (GameRand() % 2 == 1) SetState(kHop);
            else CCharacterEnemy::SetState(kWalker);
            return;
        case kJump:
            FacePlayer();
            break;
        case kHop:
            FacePlayer();
            vy = -80;
            break;
        default:
            break;
    }
    CCharacterEnemy::SetState(state);
}

void CCharacterLizardman::UpdateBrawl(int32_t kind, int32_t first) {
    CCharacter* victim = TouchAttack(kind, kDamage);
    if (victim != nullptr && victim->hp < 1) {
        SetState(EnemyState::Remove);
        return;
    }
    if (frame >= first && frame <= first + 3) {
        ApplyGravity();
        // Something blocking ahead enters first+4 (kJump 234 or kHop 254). The forward speed is
        // set afterwards, so the jump keeps moving.
        if (BlockedAhead()) SetState(first + 4);
        vx = kWalkSpeed * facing;
    } else if (frame == first + 4) {
        vx = kWalkSpeed * facing;
        if (!ApplyGravity()) SetState(first);
    } else if (frame == first + 5) {
        // The fall record keeps no forward drive. Landing calls SetState(first), which re-runs the
        // home-state choice above.
        if (!ApplyGravity()) SetState(first);
    }
}
