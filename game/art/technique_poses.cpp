/*
 * Works out a fighter's pose at one moment of a technique clip. A movement sets up a few full
 * poses, most of them copied from an earlier one and then altered, and PoseKeys::Sample blends
 * between them by time. Effect values such as slash, dust, glow and speed lines are then written
 * onto the blended pose straight from the clip's progress, so they follow their own windows and
 * not the keys. The two striking moves first warp that progress, which lets their keys and effect
 * windows share one authored blow time. Nothing is kept between calls.
 */
#include "game/art/technique_poses.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/pose_keys.h"

namespace dash::game::art {
namespace {

using Ease = PoseKeys::Ease;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Both hands pressed together before the chest, fingers up.
FigurePose HandSeal() {
  // Starts from the stance, so whatever is not set here keeps the stance's value. Spread alters
  // the legs of its own copy, while Seal uses the pose as it is.
  FigurePose p = PoseKeys::Stance();
  p.torso = 4;
  p.head = 10;
  p.frontArm = {42, 112};
  p.backArm = {52, 106};
  p.weapon = 160;
  p.frontLeg = {24, 32};
  p.backLeg = {-20, 28};
  return p;
}

}  // namespace

FigurePose TechniquePoses::SpinStrike(float u, float blow) {
  const float b = kSpinStrikeBlow;
  // The warp must come first: the keys and windows below are written for a blow at 0.55, and
  // reading the unwarped u anywhere would pull the effects away from the body.
  u = PoseKeys::Warp(u, blow, b);
  // With b at 0.55 the whirl runs from 0.12 to 0.5, which leaves 0.05 of the clip to swing from
  // the spin into the hit.
  const float spinStart = 0.12f, spinEnd = b - 0.05f;
  FigurePose ready = PoseKeys::Stance();
  FigurePose wind = ready;
  wind.torso = 28;
  wind.head = -14;
  wind.frontArm = {-92, 28};
  wind.weapon = 60;
  wind.backArm = {56, 50};
  wind.frontLeg = {44, 70};
  wind.backLeg = {-36, 44};
  // Spinning: low and leaning into the dash, the blade held straight out so it draws the whirl.
  FigurePose spin = wind;
  spin.torso = 24;
  spin.head = -10;
  spin.frontArm = {66, 4};
  spin.weapon = 0;
  spin.backArm = {-112, 8};
  spin.frontLeg = {46, 58};
  spin.backLeg = {-44, 30};
  FigurePose hit = PoseKeys::Lunge();
  hit.frontArm = {94, 2};
  hit.weapon = 2;
  hit.backArm = {-60, 30};
  hit.root = {0.1f, 0};
  // The copies form a chain, hit to follow to settle, so a change to an earlier pose carries into
  // the later ones unless they set that field themselves.
  FigurePose follow = hit;
  follow.frontArm = {64, 96};
  follow.weapon = 100;
  follow.torso = 26;
  FigurePose settle = follow;
  settle.frontArm = {56, 70};
  settle.weapon = 70;
  settle.torso = 16;
  for (FigurePose* pose : {&wind, &spin, &hit, &follow, &settle}) pose->scarfWave = 1;
  // The spin pose is keyed at both 0.18 and 0.5, so the limbs hold still in between and the
  // turning comes from squash alone.
  FigurePose p = PoseKeys::Sample({{0, ready},
                                   {spinStart, wind, Ease::kOut},
                                   {spinStart + 0.06f, spin, Ease::kOut},
                                   {spinEnd, spin},
                                   {b, hit, Ease::kIn},
                                   {0.75f, follow, Ease::kOut},
                                   {1, settle}},
                                  u);
  // Both ends are left out, so at exactly 0.5 the final cut below owns the slash and the two never
  // compete.
  if (u > spinStart && u < spinEnd) {
    // Two whole turns: the figure shows its back half way through each, never quite edge-on.
    const float s = (u - spinStart) / (spinEnd - spinStart);
    // The cosine runs through two full cycles: s = 0.25 gives -1, the back view, and s = 0.5 gives
    // 1, the front again.
    const float c = std::cos(2 * std::numbers::pi_v<float> * 2 * s);
    // Near a quarter turn the cosine passes zero, which would flatten the figure to a line. Its
    // size is held at 0.3 or more while copysign keeps the side that is showing, so 0.1 becomes
    // 0.3 and -0.1 becomes -0.3.
    p.squash = std::copysign(std::max(std::abs(c), 0.3f), c);
    p.slash = s;
    p.slashKind = 4;
    p.speedLines = 0.9f;
    p.dust = s * 2;
    p.phase = s;
  }
  // The final cut sweeps from just before the blow.
  const float arcStart = b - 0.05f, arcEnd = b + 0.3f;
  // The cut runs from 0.5 to 0.85. At the blow itself slash is 0.05 / 0.35, about 0.14, and the
  // speed lines fade from 0.5 to nothing as it completes.
  if (u >= arcStart && u <= arcEnd) {
    p.slash = (u - arcStart) / (arcEnd - arcStart);
    p.slashKind = 0;
    p.speedLines = 0.5f * (1 - p.slash);
  }
  return p;
}

FigurePose TechniquePoses::FlyingKick(float u, float blow) {
  const float b = kFlyingKickBlow;
  // As in SpinStrike, everything below is timed on the authored clip, here with the blow at 0.45.
  u = PoseKeys::Warp(u, blow, b);
  FigurePose ready = PoseKeys::Stance();
  FigurePose crouch = ready;
  crouch.torso = 22;
  crouch.head = -12;
  crouch.frontLeg = {62, 118};
  crouch.backLeg = {-22, 96};
  crouch.frontArm = {-64, 40};
  crouch.backArm = {-44, 50};
  crouch.weapon = 60;
  FigurePose spring = crouch;
  spring.torso = -4;
  spring.head = -6;
  spring.frontLeg = {74, 110};
  spring.backLeg = {-12, 18};
  spring.frontArm = {-40, 60};
  spring.backArm = {120, 40};
  spring.root.y = 0.55f;
  // A fresh pose, not a copy of the stance or the spring, so fields left unset have FigurePose's
  // own defaults.
  FigurePose kick;
  kick.torso = -26;
  kick.head = 14;
  kick.frontLeg = {104, 0};
  kick.backLeg = {52, 132};
  kick.frontArm = {-96, 18};
  kick.backArm = {70, 70};
  kick.weapon = 64;
  kick.root.y = 0.95f;
  FigurePose hang = kick;
  hang.torso = -18;
  hang.frontLeg = {92, 10};
  hang.root.y = 0.9f;
  FigurePose drop = ready;
  drop.torso = 10;
  drop.frontLeg = {34, 44};
  drop.backLeg = {-22, 40};
  drop.frontArm = {60, 50};
  drop.backArm = {80, 60};
  drop.root.y = 0.2f;
  FigurePose land = ready;
  land.torso = 16;
  land.frontLeg = {40, 72};
  land.backLeg = {-30, 52};
  // Only the airborne poses get the full scarf wave. It has to be set before Sample reads them;
  // the crouch and the landing keep the stance's value.
  for (FigurePose* pose : {&spring, &kick, &hang, &drop}) pose->scarfWave = 1;
  FigurePose p = PoseKeys::Sample({{0, ready},
                                   {0.16f, crouch, Ease::kOut},
                                   {b - 0.12f, spring, Ease::kOut},
                                   {b, kick, Ease::kOut},
                                   {0.7f, hang},
                                   {0.9f, drop, Ease::kIn},
                                   {1, land, Ease::kOut}},
                                  u);
  if (u > 0.16f && u < 0.7f) p.speedLines = 0.6f;
  // The impact starts 0.03 before the blow and runs from 0 to 1 over 0.25, so it is already at
  // 0.12 when the kick lands at 0.45.
  if (u >= b - 0.03f && u <= b + 0.22f) p.impact = (u - (b - 0.03f)) / 0.25f;
  // Dust rises twice, for the take-off and for the landing. The windows do not meet, and the
  // second starts again from 0 at 0.9 and ends at 0.9.
  if (u < 0.24f) p.dust = u / 0.24f;
  if (u > 0.9f) p.dust = (u - 0.9f) / 0.1f * 0.9f;
  return p;
}

FigurePose TechniquePoses::JumpOut(float u) {
  // Dives from above the view, lands on one knee, blade held out behind.
  FigurePose dive;
  dive.torso = -8;
  dive.head = 12;
  dive.frontLeg = {34, 0};
  dive.backLeg = {72, 128};
  dive.frontArm = {-128, 26};
  dive.backArm = {150, 24};
  dive.weapon = 40;
  dive.root.y = 5.2f;
  dive.scarfWave = 0.2f;
  FigurePose low = dive;
  low.root.y = 0.5f;
  low.frontLeg = {40, 20};
  FigurePose land;
  land.torso = 40;
  land.head = -28;
  land.frontLeg = {80, 125};
  land.backLeg = {0, 100};
  land.frontArm = {-115, 15};
  land.backArm = {-20, 10};
  land.weapon = 20;
  land.scarfWave = 0.9f;
  FigurePose bounce = land;
  bounce.torso = 34;
  bounce.head = -20;
  bounce.root.y = 0.04f;
  // The moment of landing: the keys around it, the fall lines and the dust are all timed from this
  // value, so moving it shifts them together. It must stay below 0.64 to keep the bounce key ahead
  // of the one at 0.8.
  const float touch = 0.4f;
  FigurePose p = PoseKeys::Sample({{0, dive},
                                   {touch - 0.08f, low, Ease::kIn},
                                   {touch, land, Ease::kLinear},
                                   {touch + 0.16f, bounce, Ease::kOut},
                                   {0.8f, land},
                                   {1, land}},
                                  u);
  if (u < touch) p.fallLines = 1;
  // The dust reaches 0.95 at u = 0.9 and holds there; without the clamp the last tenth would carry
  // it on to 1.14.
  if (u >= touch) p.dust = Clamp01((u - touch) / 0.5f) * 0.95f;
  return p;
}

FigurePose TechniquePoses::Spread(float u) {
  FigurePose ready = PoseKeys::Stance();
  FigurePose gather = HandSeal();
  gather.frontLeg = {30, 44};
  gather.backLeg = {-26, 40};
  FigurePose thrust;
  thrust.torso = -2;
  thrust.head = -4;
  thrust.frontArm = {92, 0};
  thrust.backArm = {-88, 0};
  thrust.weapon = 270;  // hanging from the hand (long weapons slant instead)
  thrust.frontLeg = {36, 22};
  thrust.backLeg = {-36, 22};
  FigurePose p = PoseKeys::Sample(
      {{0, ready}, {0.16f, gather, Ease::kOut}, {0.3f, thrust, Ease::kIn}, {1, thrust}}, u);
  // While the hands gather, both lights climb evenly to 0.7 at u = 0.3, the moment the arms are
  // fully thrust out.
  if (u < 0.3f) {
    p.glow = Clamp01(u / 0.3f) * 0.7f;
    p.backGlow = p.glow;
  } else {
    // Held against the push of the beams: a fine tremble and a pulsing light in both hands.
    const float shake = PoseKeys::Wave(u * 9);
    // The tremble is added to the sampled angles, not assigned. Opposite signs suit arms held out
    // on opposite sides, so the two move as mirror images.
    p.frontArm.upper += 1.5f * shake;
    p.backArm.upper -= 1.5f * shake;
    p.root.x += 0.012f * PoseKeys::Wave(u * 13);
    p.glow = 0.85f + 0.15f * PoseKeys::Wave(u * 6);
    p.backGlow = 0.85f + 0.15f * PoseKeys::Wave(u * 6, 0.5f);
    // Keeps the fraction of 3u, so the phase restarts as it passes each whole number: u = 0.5
    // gives 1.5 and so 0.5.
    p.phase = u * 3 - std::floor(u * 3);
  }
  p.scarfWave = 0.5f + 0.3f * Clamp01(u / 0.3f);
  return p;
}

FigurePose TechniquePoses::Seal(float u) {
  FigurePose p = PoseKeys::Sample(
      {{0, PoseKeys::Stance()}, {0.35f, HandSeal(), Ease::kOut}, {1, HandSeal()}}, u);
  // The light gathers once the hands have met.
  p.glow = u < 0.15f ? -1 : Clamp01((u - 0.15f) / 0.6f);
  // The ring fills by u = 0.85, a little after the glow, which is -1 before 0.15 and then climbs
  // from 0 to 1 at 0.75.
  p.sealRing = Clamp01(u / 0.85f);
  p.phase = u;
  p.scarfWave = 0.3f + 0.4f * Clamp01(u);
  return p;
}

}  // namespace dash::game::art
