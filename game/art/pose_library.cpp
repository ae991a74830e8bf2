/*
 * Turns a motion and a clip progress into a figure pose. Pose first wraps or clamps the progress,
 * then hands it to one function per movement, either here or in the technique, sweep and enemy
 * pose classes. Keyed movements build a few postures and let PoseKeys blend them, while cyclic
 * ones are computed straight from sine waves. Movements with a blow warp the progress first, so
 * their keys and slash arcs are written in authored time. ForWeapon is a separate step, applied to
 * a finished pose. Nothing is stored between calls.
 */
#include "game/art/pose_library.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "game/art/enemy_poses.h"
#include "game/art/pose_keys.h"
#include "game/art/sweep_poses.h"
#include "game/art/technique_poses.h"

namespace dash::game::art {
namespace {

using Ease = PoseKeys::Ease;
using Key = PoseKeys::Key;

FigurePose Sample(const std::vector<Key>& keys, float u) { return PoseKeys::Sample(keys, u); }
float Warp(float u, float blow, float authored) { return PoseKeys::Warp(u, blow, authored); }
float Wave(float u, float phase = 0) { return PoseKeys::Wave(u, phase); }
FigurePose Stance() { return PoseKeys::Stance(); }
FigurePose Lunge() { return PoseKeys::Lunge(); }

// ---- Fighter ----

FigurePose Idle(float u) {
  FigurePose p = Stance();
  // The quarter-cycle shift starts the breath at its lowest: b is 0 at u 0, 1 at u 0.5 and 0 again
  // at u 1, so the loop joins up.
  float b = 0.5f + 0.5f * Wave(u, -0.25f);  // inhale 0..1
  p.breathe = b;
  p.root.y = -0.018f * (1 - b);
  p.torso += 1.5f * b;
  p.head = -2 * b;
  p.frontArm.upper += 3 * b;
  p.backArm.upper += 2 * b;
  p.weapon += 4 * b;
  p.scarfWave = 0.15f + 0.1f * b;
  p.phase = u;
  return p;
}

FigurePose Dash(float u, bool fast) {
  FigurePose p;
  float w = Wave(u);
  p.torso = fast ? 42 : 30;
  p.head = fast ? -22 : -14;
  // The thighs stay in a fixed split and only the knees work, in opposition: at u 0.25 the front
  // one bends 60 and the back one 20.
  p.frontLeg = {fast ? 62.0f : 52.0f, 50 + 10 * w};
  p.backLeg = {fast ? -58.0f : -46.0f, 30 - 10 * w};
  p.frontArm = {-52, 24};  // weapon trails behind
  p.backArm = {48, 40};
  p.weapon = 78;
  p.root.y = fast ? -0.12f : -0.06f;
  p.speedLines = fast ? 1.0f : 0.75f;
  p.scarfWave = 1;
  p.phase = u;
  p.dust = u;
  return p;
}

FigurePose Attack(int variant, float u, float blow) {
  const float b = 0.3f;
  // From here on u is authored time, with the blow at b. The keys and the arc below both rely on
  // that, so they move together when a clip places its blow elsewhere.
  u = Warp(u, blow, b);
  std::vector<Key> keys;
  FigurePose ready = Stance();
  FigurePose wind, hit, follow, settle;
  int slashKind = 0;
  // Variants past 3 wrap round, so 4 is the sweep again. A negative remainder matches no case and
  // lands on the thrust.
  switch (variant % 4) {
    case 0: {  // wide horizontal sweep at chest height
      // Each posture starts as a copy of an earlier one and then changes some joints. The order
      // matters: a joint altered in hit carries on into follow and settle unless they set it
      // themselves.
      wind = ready;
      wind.torso = -4;
      wind.frontArm = {-84, 30};
      wind.weapon = 70;
      wind.backArm = {50, 50};
      wind.frontLeg = {30, 34};
      hit = Lunge();
      hit.frontArm = {94, 2};
      hit.weapon = 2;
      hit.backArm = {-60, 30};
      follow = hit;
      follow.frontArm = {64, 96};
      follow.weapon = 100;
      follow.torso = 26;
      settle = follow;
      settle.frontArm = {56, 70};
      settle.weapon = 70;
      settle.torso = 16;
      slashKind = 0;
      break;
    }
    case 1: {  // rising cut from low to high
      wind = ready;
      wind.torso = 24;
      wind.frontArm = {-24, 6};
      wind.weapon = -10;
      wind.frontLeg = {40, 70};
      wind.backLeg = {-30, 40};
      wind.root.y = -0.12f;
      // Starts from the stance and not the lunge, because the body rises on its feet here: the
      // root goes from -0.12 in the wind-up to 0.1 at the blow.
      hit = ready;
      hit.torso = -8;
      hit.head = -10;
      hit.frontArm = {168, 0};
      hit.weapon = 6;
      hit.backArm = {-40, 20};
      hit.frontLeg = {26, 6};
      hit.backLeg = {-24, 4};
      hit.root.y = 0.1f;
      follow = hit;
      follow.frontArm = {190, 18};
      follow.root.y = 0.06f;
      settle = follow;
      settle.frontArm = {130, 40};
      settle.root.y = 0;
      slashKind = 1;
      break;
    }
    case 2: {  // falling chop from overhead
      wind = ready;
      wind.torso = -10;
      wind.head = -8;
      wind.frontArm = {196, 24};
      wind.weapon = 60;
      wind.backArm = {170, 40};
      wind.root.y = 0.04f;
      hit = Lunge();
      hit.torso = 34;
      hit.frontArm = {74, 0};
      hit.weapon = 2;
      hit.backArm = {60, 20};
      hit.root.y = -0.1f;
      follow = hit;
      follow.frontArm = {46, 8};
      follow.weapon = 8;
      settle = follow;
      settle.torso = 24;
      settle.frontArm = {56, 30};
      settle.weapon = 40;
      slashKind = 2;
      break;
    }
    default: {  // lunging thrust
      wind = ready;
      wind.torso = -4;
      wind.frontArm = {-40, 118};
      wind.weapon = 36;
      wind.backArm = {70, 30};
      wind.frontLeg = {26, 40};
      hit = Lunge();
      hit.torso = 30;
      hit.frontLeg = {66, 70};
      hit.backLeg = {-58, 2};
      hit.frontArm = {88, 0};
      hit.weapon = 0;
      hit.backArm = {-70, 10};
      hit.root = {0.16f, -0.06f};
      // With follow equal to hit, the thrust stays fully extended from the blow at 0.3 until 0.55.
      follow = hit;
      settle = hit;
      settle.frontArm = {80, 20};
      settle.weapon = 20;
      settle.torso = 20;
      slashKind = 3;
      break;
    }
  }
  for (FigurePose* pose : {&wind, &hit, &follow, &settle}) pose->scarfWave = 0.8f;
  // The wind-up is reached at 0.18 and the blow at 0.3, so the cut itself takes only 0.12 of
  // authored time and speeds up into the hit. The last key is settle, not ready: the clip does not
  // return to the stance by itself.
  keys = {{0, ready},
          {b * 0.6f, wind, Ease::kOut},
          {b, hit, Ease::kIn},
          {0.55f, follow, Ease::kOut},
          {1, settle}};
  FigurePose p = Sample(keys, u);
  // The arc shows from just before the blow until a little after it.
  const float arcStart = b - 0.06f, arcEnd = b + 0.32f;
  // In authored time the arc runs from 0.24 to 0.62, so at the blow slash is about 0.16. With the
  // blow placed at 0.5, the arc shows from clip progress 0.4 to about 0.73.
  if (u >= arcStart && u <= arcEnd) {
    p.slash = (u - arcStart) / (arcEnd - arcStart);
    p.slashKind = slashKind;
  }
  return p;
}

FigurePose Die(float u) {
  FigurePose hit;
  hit.grounded = false;
  hit.torso = -22;
  hit.head = -20;
  hit.frontArm = {120, 20};
  hit.backArm = {150, 30};
  hit.frontLeg = {24, 10};
  hit.backLeg = {-8, 20};
  hit.weapon = 60;
  FigurePose falling = hit;
  falling.bodyTurn = 48;
  falling.root = {-0.2f, -0.3f};
  falling.frontArm = {160, 10};
  falling.backArm = {190, 20};
  falling.frontLeg = {40, 30};
  FigurePose lying;
  lying.grounded = false;
  lying.bodyTurn = 90;
  lying.root = {-0.42f, -0.72f};
  lying.torso = 0;
  lying.head = 8;
  lying.frontArm = {172, 12};
  lying.backArm = {200, 20};
  lying.frontLeg = {30, 60};
  lying.backLeg = {12, 20};
  lying.weapon = -20;
  FigurePose bounce = lying;
  bounce.root.y += 0.06f;
  bounce.bodyTurn = 86;
  // The body lands at 0.62, lifts by 0.06 at 0.72 and is down again at 0.82. Sample holds the last
  // key, so it stays lying for the rest of the clip.
  std::vector<Key> keys = {{0, Stance()},
                           {0.12f, hit, Ease::kOut},
                           {0.42f, falling},
                           {0.62f, lying, Ease::kIn},
                           {0.72f, bounce, Ease::kOut},
                           {0.82f, lying, Ease::kIn}};
  FigurePose p = Sample(keys, u);
  // The dust starts just before the landing key and runs from 0 to 1 by 0.95.
  if (u > 0.6f && u < 0.95f) p.dust = (u - 0.6f) / 0.35f;
  return p;
}

FigurePose Throw(float u, float blow) {
  const float b = 0.4f;
  u = Warp(u, blow, b);
  FigurePose ready = Stance();
  ready.kunaiInBackHand = true;
  FigurePose wind = ready;
  wind.torso = -12;
  wind.backArm = {-150, 30};
  wind.frontArm = {70, 40};
  wind.frontLeg = {34, 30};
  FigurePose release = Lunge();
  release.torso = 24;
  release.backArm = {100, 0};
  release.frontArm = {-30, 30};
  release.weapon = 90;
  release.kunaiInBackHand = false;
  FigurePose follow = release;
  follow.backArm = {64, 10};
  follow.torso = 18;
  std::vector<Key> keys = {
      {0, ready}, {b * 0.75f, wind, Ease::kOut}, {b, release, Ease::kIn}, {1, follow}};
  FigurePose p = Sample(keys, u);
  // Set outright from warped time, whatever the blend made of the flag, so the kunai leaves the
  // hand at the release key. With blow 0.6, that is clip progress 0.6.
  p.kunaiInBackHand = u < b;
  p.scarfWave = 0.6f;
  return p;
}

FigurePose Defend(float u) {
  FigurePose guard;
  guard.torso = -8;
  guard.head = 6;
  guard.frontArm = {78, 92};
  guard.weapon = 10;
  guard.backArm = {64, 108};
  guard.frontLeg = {28, 40};
  guard.backLeg = {-30, 30};
  guard.root.y = -0.06f;
  std::vector<Key> keys = {{0, Stance()}, {0.3f, guard, Ease::kOut}, {1, guard}};
  FigurePose p = Sample(keys, u);
  // The guard is complete at 0.3 and then held, while this arc plays over the middle of the clip:
  // slash is 0.5 at u 0.5.
  if (u >= 0.15f && u <= 0.85f) {
    p.slash = (u - 0.15f) / 0.7f;
    p.slashKind = 5;
  }
  return p;
}

// ---- Walkers ----

FigurePose Run(float u) {
  FigurePose p;
  float s = Wave(u);
  // A quarter cycle ahead of s, so c is positive just while the front leg swings forward. That
  // knee then bends from 28 up to 72, and the back knee does the same in the other half.
  float c = Wave(u, 0.25f);
  p.torso = 20;
  p.head = -12;
  p.frontLeg = {42 * s, 28 + 44 * std::max(0.0f, c)};
  p.backLeg = {-42 * s, 28 + 44 * std::max(0.0f, -c)};
  p.frontArm = {-38 * s + 20, 60};
  p.backArm = {38 * s - 10, 70};
  p.weapon = 50;
  // The absolute value gives two rises per cycle, one for each step: highest as the legs pass at u
  // 0 and 0.5, lowest at full stride.
  p.root.y = 0.04f * std::abs(c);
  p.scarfWave = 0.7f;
  p.phase = u;
  return p;
}

FigurePose Guard(float u) {
  // Strike, Recoil and Vanish use Guard(0) as a base posture, so changes here move them too. At u
  // 0 the breath is half way: b is 0.5 and the torso 13.
  FigurePose p = Stance();
  float b = 0.5f + 0.5f * Wave(u);
  p.torso = 12 + 2 * b;
  p.frontArm = {52 + 4 * b, 40};
  p.weapon = 30;
  p.root.y = -0.03f - 0.02f * b;
  p.breathe = b;
  p.phase = u;
  p.scarfWave = 0.2f;
  return p;
}

FigurePose Strike(float u, float blow, bool windOnly) {
  const float b = 0.5f;
  u = Warp(u, blow, b);
  FigurePose ready = Guard(0);
  FigurePose wind = ready;
  wind.torso = -8;
  wind.head = -6;
  wind.frontArm = {188, 30};
  wind.weapon = 50;
  wind.backArm = {60, 60};
  wind.frontLeg = {30, 36};
  wind.root.y = 0.02f;
  // The wind-up alone ends sunk in a crouch, with no hit and no arc. The progress is already
  // warped, so a given blow shifts its 0.4 key as well.
  if (windOnly) {
    FigurePose crouch = wind;
    crouch.torso = 18;
    crouch.frontLeg = {40, 70};
    crouch.backLeg = {-34, 50};
    crouch.root.y = -0.1f;
    return Sample({{0, ready}, {0.4f, wind, Ease::kOut}, {1, crouch}}, u);
  }
  FigurePose hit = Lunge();
  hit.torso = 30;
  hit.frontArm = {82, 0};
  hit.weapon = 4;
  hit.backArm = {-40, 30};
  hit.root.y = -0.06f;
  FigurePose recover = Guard(0);
  // The hit is repeated at 0.72 to hold the blow for a moment. Ending on Guard(0), the posture it
  // began with, lets the walker go back to its guard without a jump.
  std::vector<Key> keys = {
      {0, ready}, {b * 0.7f, wind, Ease::kOut}, {b, hit, Ease::kIn}, {0.72f, hit}, {1, recover}};
  FigurePose p = Sample(keys, u);
  const float arcStart = b - 0.06f, arcEnd = b + 0.24f;
  if (u >= arcStart && u <= arcEnd) {
    p.slash = (u - arcStart) / (arcEnd - arcStart);
    p.slashKind = 2;
  }
  return p;
}

FigurePose Recoil(float u) {
  FigurePose hit;
  hit.torso = -26;
  hit.head = -24;
  hit.frontArm = {110, 40};
  hit.backArm = {140, 30};
  hit.frontLeg = {34, 20};
  hit.backLeg = {-20, 30};
  hit.weapon = 90;
  FigurePose hold = hit;
  hold.torso = -14;
  hold.head = -10;
  hold.frontArm = {70, 60};
  // Eases from the full recoil into a milder lean and stops there, without returning to the guard.
  return Sample({{0, Guard(0)}, {0.2f, hit, Ease::kOut}, {1, hold}}, u);
}

FigurePose Dying(float u) {
  FigurePose thrown;
  thrown.grounded = false;
  thrown.bodyTurn = 34;
  thrown.root = {0, 0.18f};
  thrown.torso = -24;
  thrown.head = -26;
  thrown.frontArm = {150, 20};
  thrown.backArm = {190, 10};
  thrown.frontLeg = {40, 50};
  thrown.backLeg = {10, 60};
  thrown.weapon = 100;
  FigurePose lying;
  lying.grounded = false;
  lying.bodyTurn = 90;
  lying.root = {-0.4f, -0.72f};
  lying.head = 10;
  lying.frontArm = {172, 12};
  lying.backArm = {200, 10};
  lying.frontLeg = {36, 60};
  lying.backLeg = {14, 16};
  lying.weapon = -20;
  // Starts from Recoil(0.3), just past the peak of the knock-back, so the throw carries on from a
  // body already bent backwards.
  FigurePose p = Sample(
      {{0, Recoil(0.3f)}, {0.2f, thrown, Ease::kOut}, {0.5f, lying, Ease::kIn}, {1, lying}}, u);
  if (u > 0.5f && u < 0.8f) p.dust = (u - 0.5f) / 0.3f;
  // Blinks out over the last part; gone on the last frame.
  if (u >= 0.7f) p.visible = u < 0.999f && static_cast<int>((u - 0.7f) * 40) % 2 == 0;
  return p;
}

FigurePose Stun(float u) {
  FigurePose p;
  float s = Wave(u);
  p.torso = 4 + 8 * s;
  // The head's wave runs 0.2 of a cycle ahead of the torso's, so the two sway out of step.
  p.head = 18 * Wave(u, 0.2f);
  p.frontArm = {6 + 6 * s, 10};
  p.backArm = {-4 + 6 * s, 12};
  p.frontLeg = {14, 30};
  p.backLeg = {-10, 26};
  p.weapon = -10;
  p.root = {0.04f * s, -0.06f};
  p.dizzy = u;
  p.phase = u;
  return p;
}

FigurePose Vanish(float u, bool appearing) {
  float t = appearing ? 1 - u : u;  // 0 whole, 1 gone
  FigurePose p = Guard(0);
  p.frontArm = {70, 100};  // hand seal
  p.backArm = {60, 110};
  p.weapon = 150;
  // Full height until t 0.15, half at 0.4, flat at 0.65. When appearing, t runs backwards, so the
  // figure grows between u 0.35 and 0.85.
  p.squash = std::clamp(1 - (t - 0.15f) / 0.5f, 0.0f, 1.0f);
  p.visible = p.squash > 0.02f;
  // Smoke follows u and not t, so it plays forwards in both directions. When appearing it starts
  // at once and is half way through as the figure begins to show.
  p.smoke =
      appearing ? std::clamp(u / 0.7f, 0.0f, 1.0f) : std::clamp((u - 0.1f) / 0.9f, 0.0f, 1.0f);
  return p;
}

FigurePose Cast(float u) {
  FigurePose seal = Stance();
  seal.torso = 4;
  seal.frontArm = {72, 96};
  seal.backArm = {66, 104};
  seal.weapon = 150;
  FigurePose push = Lunge();
  push.frontArm = {92, 0};
  push.backArm = {86, 10};
  push.weapon = 170;
  // The seal is held from 0.25 to 0.6 and the push lands at 0.72. These times are fixed, as this
  // movement takes no blow.
  FigurePose p = Sample(
      {{0, Stance()}, {0.25f, seal, Ease::kOut}, {0.6f, seal}, {0.72f, push, Ease::kIn}, {1, push}},
      u);
  // The glow is full at 0.7, just before the arms are out.
  p.glow = std::clamp(u / 0.7f, 0.0f, 1.0f);
  p.scarfWave = 0.5f + 0.5f * std::clamp(u, 0.0f, 1.0f);
  return p;
}

}  // namespace

// Pose wraps the progress of the motions listed here and clamps the others. A motion added to the
// list has to look the same at u 0 and u 1, or it will jump at each turn.
bool PoseLibrary::Loops(Motion motion) {
  switch (motion) {
    case Motion::kIdle:
    case Motion::kMove:
    case Motion::kFastMove:
    case Motion::kRun:
    case Motion::kGuard:
    case Motion::kStun:
    case Motion::kRush:
    case Motion::kHesitate:
    case Motion::kCharge:
    case Motion::kPalmFlurry:
    case Motion::kPalmRing:
    case Motion::kSpinTop:
      return true;
    default:
      return false;
  }
}

// The first three numbers repeat the constant b in Attack, Throw and Strike and must change with
// them. Pose does not consult this function: a negative blow there leaves these three at their
// authored timing. The -1 marks a motion with no blow listed.
float PoseLibrary::DefaultBlow(Motion motion) {
  switch (motion) {
    case Motion::kAttack:
      return 0.3f;
    case Motion::kThrow:
      return 0.4f;
    case Motion::kStrike:
      return 0.5f;
    case Motion::kSpinStrike:
      return TechniquePoses::kSpinStrikeBlow;
    case Motion::kFlyingKick:
      return TechniquePoses::kFlyingKickBlow;
    case Motion::kBossSkill:
      return EnemyPoses::kBossSkillBlow;
    case Motion::kAimDown:
      return EnemyPoses::kAimDownBlow;
    case Motion::kBlowDart:
      return EnemyPoses::kBlowDartBlow;
    case Motion::kRelease:
      return EnemyPoses::kReleaseBlow;
    default:
      return -1;
  }
}

FigurePose PoseLibrary::Pose(Motion motion, float u, int variant, float blow) {
  // Infinity or NaN would pass through the next line as NaN or a wrong end of the clip, so such
  // input starts the clip at 0.
  if (!std::isfinite(u)) u = 0;
  // A loop takes 1.25 to 0.25 and -0.25 to 0.75, while a single play holds its last pose at 1.
  u = Loops(motion) ? u - std::floor(u) : std::clamp(u, 0.0f, 1.0f);
  switch (motion) {
    case Motion::kIdle:
      return Idle(u);
    case Motion::kMove:
      return Dash(u, false);
    case Motion::kFastMove:
      return Dash(u, true);
    case Motion::kAttack:
      return Attack(variant, u, blow);
    case Motion::kDie:
      return Die(u);
    case Motion::kThrow:
      return Throw(u, blow);
    case Motion::kDefend:
      return Defend(u);
    case Motion::kRun:
      return Run(u);
    case Motion::kGuard:
      return Guard(u);
    case Motion::kStrike:
      // Only variant 1 selects the wind-up without a blow. Other variants give the full strike.
      return Strike(u, blow, variant == 1);
    case Motion::kRecoil:
      return Recoil(u);
    case Motion::kDying:
      return Dying(u);
    case Motion::kStun:
      return Stun(u);
    case Motion::kVanish:
      return Vanish(u, false);
    case Motion::kAppear:
      return Vanish(u, true);
    case Motion::kCast:
      return Cast(u);
    case Motion::kSpinStrike:
      return TechniquePoses::SpinStrike(u, blow);
    case Motion::kFlyingKick:
      return TechniquePoses::FlyingKick(u, blow);
    case Motion::kJumpOut:
      return TechniquePoses::JumpOut(u);
    case Motion::kSpread:
      return TechniquePoses::Spread(u);
    case Motion::kSeal:
      return TechniquePoses::Seal(u);
    case Motion::kCharge:
      return SweepPoses::Charge(u);
    case Motion::kSweepCut:
      return SweepPoses::SweepCut(u);
    case Motion::kPalmFlurry:
      return SweepPoses::PalmFlurry(u);
    case Motion::kPalmRing:
      return SweepPoses::PalmRing(u);
    case Motion::kPalmBlast:
      return SweepPoses::PalmBlast(u);
    case Motion::kBarrage:
      return SweepPoses::Barrage(u);
    case Motion::kSpinTop:
      return SweepPoses::SpinTop(u);
    case Motion::kBossSkill:
      return EnemyPoses::BossSkill(variant, u, blow);
    case Motion::kEnter:
      return EnemyPoses::Enter(u);
    case Motion::kDrop:
      return EnemyPoses::Drop(u);
    case Motion::kLeap:
      return EnemyPoses::Leap(u);
    case Motion::kAimDown:
      return EnemyPoses::AimDown(u, blow);
    case Motion::kRush:
      return EnemyPoses::Rush(variant, u);
    case Motion::kRushWindUp:
      return EnemyPoses::RushWindUp(u);
    case Motion::kDashStrike:
      return EnemyPoses::DashStrike(u);
    case Motion::kHesitate:
      return EnemyPoses::Hesitate(u);
    case Motion::kBlowDart:
      return EnemyPoses::BlowDart(u, blow);
    case Motion::kRelease:
      return EnemyPoses::Release(u, blow);
    // Breaks to the idle pose below, as does a value outside the enum.
    case Motion::kCount:
      break;
  }
  return Idle(u);
}

FigurePose PoseLibrary::ForWeapon(FigurePose p, Motion motion, WeaponKind weapon) {
  const bool standing = motion == Motion::kIdle || motion == Motion::kGuard;
  // The upper arms are shifted rather than replaced, so the breathing of the standing pose still
  // shows: an idle front arm at 38 goes to 60. The bends are fixed.
  if (weapon == WeaponKind::kFists && standing) {
    // A boxer's guard: both fists up before the face.
    p.frontArm = {p.frontArm.upper + 22, 96};
    p.backArm = {p.backArm.upper + 55, 110};
  }
  if ((weapon == WeaponKind::kStaff || weapon == WeaponKind::kSpear) && standing) {
    p.backArm = {40, 40};  // both hands on the shaft
  }
  const bool longWeapon = weapon == WeaponKind::kStaff || weapon == WeaponKind::kSpear ||
                          weapon == WeaponKind::kGreatSword;
  if (longWeapon && motion == Motion::kSpread) p.weapon -= 45;  // slanted, off the ground
  // Subtracting both arm angles cancels the arm's own movement, so the bow keeps its direction as
  // the arm sways. In the stance, 38 and 52 give 15; at Guard(0), 54 and 40 give 11.
  if (weapon == WeaponKind::kBow && motion != Motion::kAimDown) {
    // A bow is carried aimed a little below the torso's forward line, its limbs upright.
    p.weapon = 90 - (p.frontArm.upper + p.frontArm.bend) + 15;
  }
  return p;
}

}  // namespace dash::game::art
