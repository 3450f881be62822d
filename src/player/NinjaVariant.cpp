/*
 * A player character built on the ninja's frame table, with its own records, state bands and
 * strike settings. The constructor sets the stats and then copies each non-empty own record over
 * the ninja's. Each tick, Update dispatches by frame to a band handler, with input turned off
 * while the character is uncontrolled. SetState applies entry rules and may redirect to another
 * state before the player base enters it, and ConsumeStateChange resolves strike hits. A fresh
 * touch on a target starts a homing attack, and one elsewhere starts a move attack toward the
 * touch point. Surface holds are tried in a fixed order: floor, ceiling, left wall, right wall.
 */
#include "player/NinjaVariant.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "character/CharacterEffect.h"
#include "character/CharacterList.h"
#include "framework/GameMain.h"
#include "player/TouchPad.h"
#include "ui/GameInput.h"
#include "win/MyInput.h"
#include "win/SoundTables.h"

namespace {

// This offset is added ahead of x on a wall and to y on a ceiling, and subtracted from y in a foot
// stance.
constexpr int32_t kAnchorOffset = 190;
// How far a hurt or a homing start lifts a standing player.
constexpr int32_t kHurtLift = 200;
constexpr int32_t kHomingLift = 100;
// The fastest rise of a fall.
constexpr int32_t kFallRise = -40;
constexpr int32_t kJumpRise = -110;

constexpr int32_t kRunDust = 380;
constexpr int32_t kRunDustSound = 13;
constexpr int32_t kTouchMark = 70;
constexpr int32_t kTargetMark = 80;

// The launched flight's damage is this many times the attack power; its
// speed falls by this rate a tick.
constexpr int32_t kLaunchStrength = 5;
constexpr double kLaunchSlowing = 0.98;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The surfaces a hold takes, in the order they are tried: the touched side,
// the speed toward it that must not be exceeded (the sign it may have), the
// stance, the velocity it leaves and the facing (0 keeps it).
struct Hold {
    int32_t side;
    bool byVy;       // the speed tested is vy (else vx)
    bool notAbove;   // the speed must be <= 0 (else >= 0)
    int32_t state, vx, vy, facing;
};
// The floor is tried first, so a player touching the floor and a wall at once lands. Each hold
// leaves a 1-unit velocity into its surface, for example vy 1 onto the floor or vx -1 into the
// left wall.
constexpr Hold kHolds[] = {
    {4, true, false, 236, 0, 1, 0},   // floor
    {1, true, true, 234, 0, -1, 0},   // ceiling
    {2, false, true, 232, -1, 0, 1},  // left wall
    {3, false, false, 232, 1, 0, -1}, // right wall
};

CCharacterList& World() { return CGameMain::GetInstance()->m_characterList; }

// Uses 64-bit math, so the squared distance between int32 coordinates cannot overflow.
int64_t Square(int64_t v) { return v * v; }

}  // namespace

CNinjaVariant::CNinjaVariant(int32_t type, const FrameTableData& ownRecords, const Bands& bands, const Strike& strike)
    : bands_(bands), strike_(strike) {
    hp = hpMax = kLife;
    gauge = gaugeMax = kGauge;
    maxFall = 100;
    attack = 100;
    controlled = 1;
    typeId = type;
    frame = pendingState = PlayerState::Stand;
    gravityNum = 6;
    gravityDen = 1;
    friction = 10;
    layer = 152;
    airDashes = airDashesMax = 1;
    strikeSide = 0;
    group = 1;
    colorR = colorG = colorB = 255;
    releasedSide = 0;
    scaleX = scaleX2 = scaleY = scaleY2 = 2.0;
    // Runs after hp, attack and airDashes are set above; those are the values it adjusts.
    ApplyEquipmentBonuses();
    // Every record the class draws for itself replaces the ninja's.
    for (int32_t i = 0; i < ownRecords.count; ++i) {
        const FrameRecord& own = ownRecords.records[i];
        // A record equal to a default FrameRecord keeps the ninja's record. An index the table has
        // no record for is skipped, because Find returns null there.
        if (own == FrameRecord{}) continue;
        if (FrameRecord* r = frameTable.Find(i)) *r = own;
    }
}

// --- The frame -----------------------------------------------------------------

void CNinjaVariant::Update() {
    CMyInput* input = CMyInput::GetInstance();
    // While uncontrolled, input is marked unavailable for this update only, so the handlers' touch
    // tests see nothing; it is set back to 1 at the end.
    if (!controlled) input->m_inputAvailable = 0;
    StepAnimation();
    TickCountdown();
    TickPlayTime();
    RunStateHandler();
    Move(vx, vy);
    ClampToStage();
    if (!controlled) input->m_inputAvailable = 1;
}

void CNinjaVariant::RunStateHandler() {
    const int32_t f = frame;
    switch (f) {
        case 10: UpdateHurt(); return;
        case 20: UpdateState20(); return;
        case 30: UpdateState30(); return;
        case 40: UpdateState40(); return;
        case 50: UpdateState50(); return;
        default: break;
    }
    // The ranges are checked in this order, with the bands_ tests last. A band that overlaps a
    // fixed range above never reaches its own handler.
    if (In(f, 110, 115)) UpdateDefeat();
    else if (f == 220 || In(f, 230, 236)) UpdateGround();
    else if (f == 240 || f == 241) UpdateState240();
    else if (In(f, 250, 255)) UpdateWalk();
    else if (In(f, 260, 263) || In(f, 270, 273)) UpdateRun();
    else if (f == 280 || f == 281 || In(f, 290, 292)) UpdateAir();
    else if (bands_.move.Has(f)) UpdateMoveAttack();
    else if (bands_.homing.Has(f)) UpdateHomingAttack();
    else if (bands_.launched.Has(f)) UpdateLaunched();
    // Anything else (item get, scene poses) floats at its velocity.
}

void CNinjaVariant::UpdateGround() {
    RefillAirDashes();
    FallFromLostSurface();
    // A touch on a target starts homing; otherwise a fresh touch anywhere starts a move attack. On
    // the ground no dash is spent, since only MoveAttackTail decrements.
    if (!TryHomingAttackDefault()) TryMoveAttackInAir();
    AccelerateXForward(0, 10);
}

void CNinjaVariant::UpdateAir() {
    // A hold ends the air frame, so there is no gravity or attack that tick.
    if (TryHold()) return;
    ApplyGravity();
    AttackTail();
}

void CNinjaVariant::AttackTail() {
    if (!TryHomingAttackDefault()) MoveAttackTail();
}

void CNinjaVariant::MoveAttackTail() {
    // Each air move attack spends one dash. TryMoveAttackInAir refuses when none are left.
    if (TryMoveAttackInAir()) --airDashes;
}

// --- Holds -----------------------------------------------------------------------

bool CNinjaVariant::TryHold() {
    for (const Hold& h : kHolds) {
        if (!TouchesSolid(h.side)) {
            if (releasedSide == h.side) releasedSide = 0;
            continue;
        }
        const int32_t speed = h.byVy ? vy : vx;
        // Example: the floor entry has notAbove false, so a negative vy refuses the hold and a vy
        // of zero or more takes it. The side let go of last is refused too.
        if ((h.notAbove ? speed > 0 : speed < 0) || releasedSide == h.side) continue;
        SetState(h.state);
        vx = h.vx;
        vy = h.vy;
        if (h.facing != 0) facing = h.facing;
        return true;
    }
    return false;
}

// On the wall stance (232, 233) the anchor moves ahead by facing: x 1000 with facing -1 gives 810.
int32_t CNinjaVariant::GetAnchorX() { return frame == 232 || frame == 233 ? x + kAnchorOffset * facing : x; }

int32_t CNinjaVariant::GetAnchorY() {
    if (frame == 234 || frame == 235) return y + kAnchorOffset;
    if (IsFootStance(frame)) return y - kAnchorOffset;
    return y;
}

// --- States ----------------------------------------------------------------------

void CNinjaVariant::LeaveState(int32_t from, int32_t to) {
    // Leaving 330-349 for any state outside 330-359 drops the target; entering 350-359 keeps it.
    if (In(from, 330, 349) && !In(to, 330, 359)) target = nullptr;
    const bool inFlight = bands_.powered.Has(from) || bands_.falling.Has(from);
    // Leaving the powered or falling bands clears the flight tilt, unless the new state is 360 or
    // one of those bands.
    if (inFlight && to != 360 && !bands_.powered.Has(to) && !bands_.falling.Has(to)) angle = angle2 = 0.0;
}

void CNinjaVariant::SetState(int32_t state) {
    const int32_t from = frame;
    LeaveState(from, state);
    switch (state) {
        case PlayerState::Stand:
            // Stand is never entered itself. It becomes Fall or Ground depending on whether the
            // player is airborne.
            SetState(IsAirborne() ? PlayerState::Fall : PlayerState::Ground);
            return;
        case PlayerState::Hurt:
            RefillAirDashes();
            if (IsStandingState(from)) y -= kHurtLift;
            break;
        case PlayerState::Ground:
            if (IsAirborne()) {
                SetState(PlayerState::Fall);
                return;
            }
            // Only a Ground entered from Landed (236) reaches the refill and stop below. Any other
            // entry tries a hold, or goes to Landed if no hold is taken.
            if (from != PlayerState::Landed) {
                if (!TryHold()) SetState(PlayerState::Landed);
                return;
            }
            RefillAirDashes();
            vx = vy = 0;
            break;
        case 231:
        case 232:
        case 233:
        case 234:
        case 235:
        case 236:
            RefillAirDashes();
            vx = vy = 0;
            break;
        case 260:
        case 270:
            SpawnEffect(kRunDust, facing, x, x, y, y, 0, 0, 0, 0);
            PlaySE(kRunDustSound);
            vx = facing * 100;
            // Vertical speed keeps a hundredth, by integer division: -150 becomes -1.
            vy /= 100;
            break;
        case PlayerState::Jump:
            vy = kJumpRise;
            if (vy < kFallRise + 1) vy = kFallRise;
            break;
        case PlayerState::Fall:
            if (vy < kFallRise + 1) vy = kFallRise;
            break;
        case PlayerState::HomingAttack:
            RefillAirDashes();
            strikeChain = 1;
            vx = vy = 0;
            if (IsStandingState(from)) y -= kHomingLift;
            break;
        case 333:
        case 337:
            // Without a strike chain the strike ends in Ground instead.
            if (!strikeChain) {
                SetState(PlayerState::Ground);
                return;
            }
            // The strikes alternate between the two sides.
            state = strikeSide == 0 ? 333 : 337;
            strikeSide = 1 - strikeSide;
            break;
        case 334:
        case 338:
            PlaySE(strike_.sound);
            break;
        case 349:
            vx = vy = 0;
            // 349 is never entered itself; it stops the player and goes to Ground.
            SetState(PlayerState::Ground);
            return;
        case PlayerState::Launched:
            // The launch flies with the attack direction as its velocity.
            vx = attackDirX;
            vy = attackDirY;
            break;
        default:
            break;
    }
    // Entering a stage-clear band state pushes the stage-clear screen first.
    if (bands_.stageClear.Has(state)) CGameInputController::GetInstance()->PushInput(ScreenId::StageClear);
    // When EnterOwnState returns false, the player base's SetState is skipped.
    if (!EnterOwnState(state, from)) return;
    CCharacterPlayer::SetState(state);
}

void CNinjaVariant::ConsumeStateChange() {
    const int32_t pending = pendingState;
    // 335 and 339 are the two strike hits. Damage is attack times the strike fraction: attack 100
    // at 3/2 deals 150.
    if (pending == 335 || pending == 339) {
        const int32_t kind = pending == 335 ? strike_.firstKind : strike_.secondKind;
        const int32_t damage = attack * strike_.numerator / strike_.denominator;
        // ~group as the mask hits characters outside the player's group bits.
        if (AttackAll(&World(), ~group, kind, damage) != nullptr) {
            vx = vy = 0;
            // A target that has gone counts as defeated.
            if (LiveTarget() == nullptr) {
                // A hit whose target is gone ends the strike, 335 going to 341 and 339 to 343,
                // with vy -50.
                SetState(pending == 335 ? 341 : 343);
                vy = -50;
            }
        }
    }
    CCharacterPlayer::ConsumeStateChange();
}

// --- Attacks ---------------------------------------------------------------------

void CNinjaVariant::UpdateHomingAttack() {
    const int32_t f = frame;
    // In 330-340, a target that is gone or off screen ends the attack in Ground with the player
    // stopped.
    if (In(f, 330, 340) && (LiveTarget() == nullptr || !target->IsOnScreen())) {
        SetState(PlayerState::Ground);
        vx = vy = 0;
        return;
    }
    const bool strikePose = f == 335 || f == 336 || f == 339 || f == 340;
    const bool closing = f == 333 || f == 334 || f == 337 || f == 338;
    if (In(f, 341, 344)) ApplyGravity();
    // In a strike pose, or when a closing frame reaches the target, the player stops. Otherwise
    // each closing frame re-aims at kHomingSpeed, so a moving target is followed.
    if (strikePose || (closing && AttackHits(target))) {
        vx = vy = 0;
        StartAfterimage(1, layer + 1, 80, 6);
    } else if (closing) {
        Toward(x, y, target->x, target->y, kHomingSpeed, attackDirX, attackDirY);
        vx = attackDirX;
        vy = attackDirY;
        StartAfterimage(1, layer - 1, 160, 8);
        SetFacingFromVx();
    } else if (In(f, 330, 332)) {
        UpdateApproach();
    }
    // The approach frames 330-332 allow only a new move attack. Later frames accept a new homing
    // target first.
    if (In(f, 330, 332)) MoveAttackTail();
    else AttackTail();
}

void CNinjaVariant::UpdateLaunched() {
    const int32_t f = frame;
    const bool powered = bands_.powered.Has(f), falling = bands_.falling.Has(f);
    if (f == PlayerState::Launched) {
        vx = vy = 0;
    } else if (powered || falling) {
        // A hold during the flight ends the launch at once with launchEnd.
        if (TryHold()) {
            SetState(bands_.launchEnd);
        } else {
            if (powered) {
                // The speed falls geometrically: after 10 ticks it is 0.98^11, about 0.80 of the
                // launch direction.
                const double slowing = std::pow(kLaunchSlowing, stateTimer + 1);
                vx = static_cast<int32_t>(attackDirX * slowing);
                vy = static_cast<int32_t>(attackDirY * slowing);
                FaceVelocity();
                angle2 = angle;
            } else {
                ApplyGravity();
                FaceVelocity();
            }
            StartAfterimage(1, powered ? layer + 1 : layer - 1, 240, 15);
            // Every flight frame hits whatever it touches with kind 1, for kLaunchStrength times
            // attack: 500 at attack 100.
            AttackAll(&World(), ~group, 1, attack * kLaunchStrength);
        }
    } else if (f == bands_.launchEnd) {
        TryHold();
    }
    AttackTail();
}

CCharacter* CNinjaVariant::FindTouchedTarget() {
    CTouchPad* pad = CTouchPad::GetCurrent();
    // Only a fresh touch while controlled can pick a target.
    if (!controlled || !pad->IsTouchEntered()) return nullptr;
    const int32_t px = TouchX(), py = TouchY();
    CCharacter* winner = nullptr;
    int64_t nearest = 0;
    CCharacterList& world = World();
    world.cursor = 0;
    while (CCharacter* c = world.GetNext()) {
        // Skipped: characters whose group bits all lie inside the player's, the current target,
        // and untargetable ones.
        if ((c->group & ~group) == 0 || c == target || !c->IsTargetable()) continue;
        const FrameRecord& r = c->CurrentRecord();
        // A record with no hurt width or no hurt height cannot be touched.
        if ((r.hurtLeft == 0 && r.hurtRight == 0) || (r.hurtTop == 0 && r.hurtBottom == 0)) continue;
        int32_t x0 = r.hurtLeft * c->facing + c->x, x1 = r.hurtRight * c->facing + c->x;
        // The hurt box x is mirrored by facing, so facing -1 reverses its ends and they are
        // swapped back.
        if (x0 > x1) std::swap(x0, x1);
        if (!RangesOverlap(x0, x1, px - kTouchReach, px + kTouchReach)) continue;
        if (!RangesOverlap(r.hurtTop + c->y, r.hurtBottom + c->y, py - kTouchReach, py + kTouchReach)) continue;
        // The nearest position wins; on a tie the one met first stays.
        const int64_t d = Square(static_cast<int64_t>(c->x) - px) + Square(static_cast<int64_t>(c->y) - py);
        if (winner == nullptr || d < nearest) {
            winner = c;
            nearest = d;
        }
    }
    return winner;
}

bool CNinjaVariant::TryHomingAttackDefault() {
    CCharacter* winner = FindTouchedTarget();
    if (winner == nullptr) return false;
    TakeWholeTouch();
    // The facing below reads attackDirX as StartHoming leaves it.
    StartHoming(winner);
    SpawnEffect(kTargetMark, facing, winner->x, winner->x, winner->y, winner->y, 0, 0, 0, 0);
    FaceAttackDirection();
    return true;
}

bool CNinjaVariant::TryMoveAttackInAir() {
    // With no dash left, no control or no fresh touch, no attack starts.
    if (airDashes < 1 || !controlled || !CTouchPad::GetCurrent()->IsTouchEntered()) return false;
    const int32_t px = TouchX(), py = TouchY();
    TakeWholeTouch();
    LetGoOfSurface();
    StartMove(px, py);
    SpawnEffect(kTouchMark, facing, px, px, py, py, 0, 0, 0, 0);
    FaceAttackDirection();
    return true;
}

// --- Helpers ---------------------------------------------------------------------

void CNinjaVariant::Toward(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t speed, int32_t& dx,
                           int32_t& dy) {
    // The result is a velocity of length speed, truncated toward zero. Toward a point straight
    // along +x at speed 100 it gives (100, 0); at 45 degrees each part is 70.
    const double a = std::atan2(static_cast<double>(toY) - fromY, static_cast<double>(toX) - fromX);
    dx = static_cast<int32_t>(speed * std::cos(a));
    dy = static_cast<int32_t>(speed * std::sin(a));
}

void CNinjaVariant::SetRecordDuration(int32_t record, int32_t duration) {
    // A record missing from the table is left alone.
    if (FrameRecord* r = frameTable.Find(record)) r->stateDuration = duration;
}

int32_t CNinjaVariant::DashTicks(int32_t dx, int32_t dy, int32_t dirX, int32_t dirY, int32_t extra) {
    // Ticks are counted on the larger direction component: dx 600 with dirX 100 and dirY 20 gives
    // 6 plus extra. A zero direction gives only extra.
    if (std::abs(dirY) < std::abs(dirX)) return dx / dirX + extra;
    return dirY != 0 ? dy / dirY + extra : extra;
}
