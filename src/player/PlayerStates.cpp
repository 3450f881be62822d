// The handlers of the player's state bands: standing and holding, walking,
// running, the air, item get, the move attack (the dash), the katana's
// homing attack, the launched flight, the dive, the scene poses, and the
// gauge's refill.
#include <cmath>

#include "character/CharacterEffect.h"
#include "character/CharacterList.h"
#include "framework/GameMain.h"
#include "framework/Random.h"
#include "player/CharacterPlayer.h"
#include "win/MyInput.h"
#include "win/SoundTables.h"

namespace {

// Two rows of eight frame values: row 0 is tested by IsHoldingWall and row 1 by IsHoldingCeiling,
// each against the player's current frame.
constexpr int32_t kHoldStates[2][8] = {
    {232, 233, 384, 385, 404, 405, 424, 425},  // wall
    {234, 235, 386, 387, 406, 407, 426, 427},  // ceiling
};

// Linear scan of all eight entries; true on the first match, false when none matches.
bool IsOneOf(int32_t v, const int32_t (&set)[8]) {
    for (int32_t s : set)
        if (v == s) return true;
    return false;
}

// Angle change per frame, multiplied by facing so the spin turns with the facing; the air spin
// adds it, and the dash, launch and scene spins subtract it.
constexpr double kSpinPerFrame = 1.3;
constexpr int32_t kDashSound = 0;
constexpr int32_t kJumpSound = 65;
constexpr int32_t kOpeningSound = 75;
// Magnitude of the katana's direction vector and the speed AimAtTarget steers with. For a target
// straight along +x, atan2 gives 0, so attackDir becomes (150, 0).
constexpr int32_t kHomingSpeed = 150;
// Fixed vy of the dive's strike frames 441 and 442, set again every frame.
constexpr int32_t kDiveSpeed = 100;
// Effect state of the ending flight's trail.
constexpr int32_t kFlightTrail = 50;
// Water ninjutsu orbs among the player's children, and the gauge below
// which they blink.
constexpr int32_t kWaterOrbType = 40010;
// An orb counts only while its frame equals this value; other frames are ignored by both loops of
// UpdateGauge.
constexpr int32_t kWaterOrbState = 290;
constexpr int32_t kOrbBlinkGauge = 1500;

}  // namespace

// True only for the eight wall entries; StartHomingAttack uses it to keep the player's facing
// while on a wall.
bool CCharacterPlayer::IsHoldingWall() { return IsOneOf(frame, kHoldStates[0]); }
bool CCharacterPlayer::IsHoldingCeiling() { return IsOneOf(frame, kHoldStates[1]); }
void CCharacterPlayer::UpdateModeTimer() {}
void CCharacterPlayer::Hook166() {}

// Lets AimAt set vx and vy toward the target, then copies them into attackDir so the stored
// direction follows the latest aim.
void CCharacterPlayer::AimAtTarget(int32_t speed) {
    AimAt(target, speed);
    attackDirX = vx;
    attackDirY = vy;
}

void CCharacterPlayer::TrailAfterimage(int32_t layerOffset, int32_t red, int32_t green, int32_t blue,
                                       int32_t alphaValue, int32_t fade) {
    // The first two arguments are fixed at 2 and 0; the layer is taken relative to the player's
    // own layer.
    StartAfterimageTinted(2, 0, layer + layerOffset, red, green, blue, alphaValue, fade);
}

// --- Ground, walk, run, air, item get --------------------------------------

void CCharacterPlayer::UpdateGround() {
    // Called on every ground frame, before any call here that can move the player into another
    // state.
    RefillAirDashes();
    // A touch made on the frame the surface went still counts.
    FallFromLostSurface();
    // A homing attack takes priority; the move attack is tried only when none starts, with 0 as
    // its first argument where the air handlers pass 1.
    if (!TryHomingAttackDefault()) TryMoveAttack(0, true);
    // First argument 0 here, against 20 for walking and 40 for running, with the same second
    // argument of 10.
    AccelerateXForward(0, 10);
}

void CCharacterPlayer::FallFromLostSurface() {
    // Starts as held, so any frame outside the listed cases never falls here; of the hold frames,
    // only 232 to 235 are checked.
    bool held = true;
    switch (frame) {
        case 230:
        case 231:
        case 236: held = !IsAirborne(); break;
        // The wall behind the player.
        case 232:
        // Side 2 is tested when facing is 1, and side 3 for any other facing.
        case 233: held = TouchesSolid(facing == 1 ? 2 : 3); break;
        case 234:
        case 235: held = TouchesSolid(1); break;
        default: break;
    }
    if (!held) SetState(PlayerState::Fall);
}

void CCharacterPlayer::UpdateState240() {}

void CCharacterPlayer::UpdateWalk() {
    // Leaving the ground is checked before the walk speed is applied, so a walk off a ledge
    // becomes a fall on that frame.
    if (IsAirborne()) SetState(PlayerState::Fall);
    else AccelerateXForward(20, 10);
}

void CCharacterPlayer::UpdateRun() {
    if (IsAirborne()) SetState(PlayerState::Fall);
    else AccelerateXForward(40, 10);
}

void CCharacterPlayer::UpdateAir() {
    // A grab ends the frame early, so neither the spin nor the attack tries below run on it.
    if ((frame == 280 || frame == 281) && grabbedObject != nullptr && BodyTouches(grabbedObject)) {
        GrabObject(grabbedObject);
        return;
    }
    if (frame == 281) {
        // The sound plays when stateTimer is 1, 7, 13 and so on: once every six frames of the
        // spin.
        if (stateTimer % 6 == 1) PlaySE(kJumpSound);
        if (!TryHold()) {
            // Until a hold is caught, the velocity is reset to the stored direction every frame,
            // so nothing else changes the spin's path.
            vx = attackDirX;
            vy = attackDirY;
            angle += kSpinPerFrame * facing;
        }
    } else if (frame == 282) {
        TryHold();
    } else if (frame >= 290 && frame <= 292) {
        // When no hold is caught and ApplyGravity returns false, the fall ends in the Landed state
        // with vx 0 and vy 1.
        if (!TryHold() && !ApplyGravity()) {
            SetState(PlayerState::Landed);
            vx = 0;
            vy = 1;
        }
    }
    if (!TryHomingAttackDefault()) TryMoveAttack(1, true);
}

void CCharacterPlayer::UpdateItemGet() {
    if (frame == 310) {
        // Frame 310 falls until ApplyGravity returns false, then moves on to 311, which keeps
        // applying gravity.
        if (!ApplyGravity()) SetState(311);
    } else if (frame == 311) {
        ApplyGravity();
    }
}

// --- Move attack ---------------------------------------------------------------

bool CCharacterPlayer::GrabOrDropTarget() {
    if (grabbedObject != nullptr && BodyTouches(grabbedObject)) {
        GrabObject(grabbedObject);
        return true;
    }
    const CMyInput* input = CMyInput::GetInstance();
    // The target is dropped when the first touch-history entry is 0 or input is unavailable; the
    // return stays false, so the caller goes on.
    if (input->m_touchHistory[0] == 0 || input->m_inputAvailable == 0) target = nullptr;
    return false;
}

void CCharacterPlayer::UpdateMoveAttack() {
    if (GrabOrDropTarget()) return;
    if (frame == 321) {
        if (stateTimer % 6 == 1) PlaySE(kDashSound);
        if (TryHold()) {
            SetState(322);
        } else {
            vx = attackDirX;
            vy = attackDirY;
            angle -= kSpinPerFrame * facing;
            TrailAfterimage(0, 224, 224, 255, 240, 15);
            // The bitwise complement of the player's group is the group argument, with the
            // player's own attack value as the strike power.
            AttackAll(&CGameMain::GetInstance()->m_characterList, ~group, 1, attack);
        }
    } else if (frame == 322) {
        TryHold();
    }
    // Runs on every frame of the state, after the frame-specific steps above, the hold frame 322
    // included.
    if (!TryHomingAttackDefault()) TryMoveAttackInAir();
}

// --- Homing attack -------------------------------------------------------------

void CCharacterPlayer::StartHomingAttack(CCharacter* other) {
    // A null target returns at once, so the potions below are also used only when a target is
    // given.
    if (other == nullptr) return;
    switch (currentWeapon) {
        case WeaponId::Katana:
            StartKatana(other, PlayerState::HomingAttack);
            break;
        case WeaponId::Shuriken:
        case WeaponId::Bomb:
        case WeaponId::NinjutsuFire:
        case WeaponId::NinjutsuWind:
        case WeaponId::NinjutsuWater:
            if (currentWeapon == WeaponId::Shuriken) {
                SetState(PlayerState::ShurikenThrow);
            } else if (currentWeapon == WeaponId::Bomb) {
                SetState(PlayerState::BombThrow);
            } else {
                SetState(PlayerState::Ninjutsu);
                SetNinjutsuInUse(currentWeapon);
            }
            target = other;
            // For throws and ninjutsu, attackDir holds the target's position, not a velocity.
            attackDirX = other->x;
            attackDirY = other->y;
            if (!IsHoldingWall()) {
                // When both x values are equal, the facing is left unchanged.
                if (other->x > x) facing = 1;
                else if (other->x < x) facing = -1;
            }
            break;
        case WeaponId::PotionOfHealing: UseHealingPotion(); break;
        case WeaponId::PotionOfExHealing: UseExHealingPotion(); break;
        case WeaponId::PotionOfMagic: UseMagicPotion(); break;
        case WeaponId::PotionOfExMagic: UseExMagicPotion(); break;
        default: break;
    }
}

void CCharacterPlayer::StartKatana(CCharacter* other, int32_t windUpState) {
    SetState(windUpState);
    const double a =
        std::atan2(static_cast<double>(other->GetAnchorY()) - y, static_cast<double>(other->GetAnchorX()) - x);
    attackDirX = static_cast<int32_t>(kHomingSpeed * std::cos(a));
    attackDirY = static_cast<int32_t>(kHomingSpeed * std::sin(a));
    // The dash trail starts one step behind the player: at (x-90, y-120) in the example above.
    SpawnDashTrail(x - static_cast<int32_t>(kHomingSpeed * std::cos(a)),
                   y - static_cast<int32_t>(kHomingSpeed * std::sin(a)));
    target = other;
    FaceAttackDirection();
}

void CCharacterPlayer::UpdateHomingAttack() {
    const int32_t f = frame;
    // Checked first because every step below dereferences the target.
    if (target == nullptr || !target->IsTargetable()) {
        SetState(349);
        return;
    }
    // Within 330 to 340, a target with no hp left or off the screen ends the attack on the ground
    // with the player stopped.
    if (f >= 330 && f <= 340 && (target->hp <= 0 || !target->IsOnScreen())) {
        SetState(PlayerState::Ground);
        vx = vy = 0;
        return;
    }
    CCharacterList* world = &CGameMain::GetInstance()->m_characterList;
    auto strikePose = [this] {
        vx = vy = 0;
        TrailAfterimage(1, 255, 255, 255, 80, 6);
    };
    if (f == 331 || f == 332) {
        // While chasing, the player re-aims at 150 each frame, faces the sign of vx, and strikes
        // everything outside its group; the first hit switches to 333 and stops the player.
        if (!AttackHits(target)) {
            AimAtTarget(kHomingSpeed);
            TrailAfterimage(-1, 192, 192, 255, 160, 8);
            if (vx != 0) facing = vx > 0 ? 1 : -1;
            AttackAll(world, ~group, 1, attack);
        } else {
            SetState(333);
            vx = vy = 0;
        }
    } else if (f == 333 || f == 334 || f == 337 || f == 338) {
        // Re-aims every frame, but on a hit strikePose zeroes the velocity, so attackDir keeps the
        // aim while the player stays put.
        AimAtTarget(kHomingSpeed);
        if (AttackHits(target)) strikePose();
    } else if (f == 335 || f == 336 || f == 339 || f == 340) {
        strikePose();
    } else if (f >= 341 && f <= 344) {
        ApplyGravity();
    }
    // From 333 on, a new homing attack may start; during the chase (330 to 332), only the air move
    // attack is tried.
    if (f >= 333 && f <= 344) {
        if (!TryHomingAttackDefault()) TryMoveAttackInAir();
    } else if (f >= 330 && f <= 332) {
        TryMoveAttackInAir();
    }
}

// --- Launched flight (catapults) ---------------------------------------------

void CCharacterPlayer::UpdateLaunched() {
    CCharacterList* world = &CGameMain::GetInstance()->m_characterList;
    auto spinAndStrike = [&] {
        angle -= kSpinPerFrame * facing;
        TrailAfterimage(0, 224, 224, 255, 240, 15);
        // Launched strikes hit at five times the player's attack.
        AttackAll(world, ~group, 1, 5 * attack);
    };
    switch (frame) {
        case 360:
            vx = vy = 0;
            break;
        case 361:
            if (stateTimer % 6 == 1) PlaySE(kDashSound);
            if (TryHold()) {
                SetState(363);
            } else {
                // Speed decays by 0.98 per frame of the state. With attackDir (200, 0) and
                // stateTimer 9: 0.98^10 is about 0.817, giving vx 163 after truncation.
                const double slow = std::pow(0.98, stateTimer + 1);
                vx = static_cast<int32_t>(attackDirX * slow);
                vy = static_cast<int32_t>(attackDirY * slow);
                spinAndStrike();
            }
            break;
        case 362:
            // Falls spinning until a hold or the ground ends it.
            if (TryHold()) {
                SetState(363);
            } else {
                ApplyGravity();
                spinAndStrike();
            }
            break;
        case 363:
            TryHold();
            break;
        default:
            break;
    }
    // Calls TryHomingAttack(false) directly, where the other handlers use the default.
    if (!TryHomingAttack(false)) TryMoveAttackInAir();
}

// --- Dive ------------------------------------------------------------------------

void CCharacterPlayer::UpdateDiveAttack() {
    switch (frame) {
        case 440:
            ApplyGravity();
            vx = 0;
            break;
        case 441:
        case 442:
            vx = 0;
            vy = kDiveSpeed;
            // Any character struck (a non-null result) refills air dashes and bounces the player
            // up at vy -50 into 443; with no hit, touching the ground ends the dive.
            if (AttackAll(&CGameMain::GetInstance()->m_characterList, ~group, 9, attack) != nullptr) {
                RefillAirDashes();
                SetState(443);
                vy = -50;
            } else if (!IsAirborne()) {
                SetState(PlayerState::Ground);
            }
            // The trail is left on every strike frame, the bounce and landing frames included.
            TrailAfterimage(0, 192, 192, 255, 120, 8);
            break;
        case 443:
        case 444:
        case 445:
            ApplyGravity();
            break;
        default:
            break;
    }
    if (!TryHomingAttackDefault()) TryMoveAttackInAir();
}

// --- Scene poses -----------------------------------------------------------------

void CCharacterPlayer::UpdateScriptedExit() {
    switch (frame) {
        case 965:
        case 966:
            // vy drops by one every frame, so the rise in negative y speeds up until y passes
            // -1000.
            vy -= 1;
            if (CCharacter* trail = SpawnEffect(kFlightTrail, facing, x, x, y, y, 0, 0, 0, 0)) trail->alpha = 160;
            if (y < -1000) {
                SetState(967);
                // Past -1000, the stage y is set and the player re-enters at vy 15 and vx -3 for
                // the descent, which stops once y exceeds 1949.
                SetStageY(-400);
                vy = 15;
                vx = -3;
            }
            break;
        case 967:
        case 968:
            if (y > 1949) {
                vx = vy = 0;
                SetState(969);
                if (CCharacter* trail = SpawnEffect(kFlightTrail, facing, x, x, y, y, 0, 0, 0, 0)) trail->alpha = 192;
            }
            break;
        case 980:
        case 983:
        case 984:
        case 987:
        case 988:
        case 989:
            ApplyGravity();
            break;
        case 981:
            // The gravity fraction uses a denominator ten times the usual one.
            ApplyGravityWith(gravityNum, gravityDen * 10);
            angle -= kSpinPerFrame * facing;
            break;
        case 982:
            ApplyGravity();
            angle -= kSpinPerFrame * facing;
            break;
        default:
            break;
    }
}

void CCharacterPlayer::UpdateState980() {
    // The sound plays once: only on the first frame timer tick of frame 985.
    if (frame == 985 && frameTimer == 1) PlaySE(kOpeningSound);
    UpdateScriptedExit();
}

// --- Gauge -----------------------------------------------------------------------

void CCharacterPlayer::UpdateGauge() {
    // While alive, the gauge rises by gaugeMax/800 each frame; for example, gaugeMax 8000 gives
    // 10.
    if (hp > 0) AddGauge(gaugeMax / 800);
    bool orbs = false;
    for (const CCharacter* c : linksB)
        orbs = orbs || (c != nullptr && c->typeId == kWaterOrbType && c->frame == kWaterOrbState);
    if (!orbs) return;
    if (controlled) {
        // A controlled player loses 10 plus the same gaugeMax/800 step the refill adds, clamped at
        // 0.
        gauge += -10 - gaugeMax / 800;
        if (gauge < 0) gauge = 0;
    }
    for (CCharacter* orb : linksB) {
        if (orb == nullptr || orb->typeId != kWaterOrbType || orb->frame != kWaterOrbState) continue;
        // An empty gauge ends the orb by setting its state to 0; below 1500 the orb starts
        // blinking unless it already blinks, and at 1500 or more its blink is cleared.
        if (gauge < 1) orb->SetState(0);
        else if (gauge < kOrbBlinkGauge) {
            if (orb->GetBlink() == 0) orb->SetBlink(999, 2, 1);
        } else {
            orb->ClearBlink();
        }
    }
}
