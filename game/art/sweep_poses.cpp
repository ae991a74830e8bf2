/*
 * Computes the fighter's body poses for the sweeps, combos and charges from the clip's progress
 * alone. No state is kept between calls, so the same u gives the same pose and moments can be
 * sampled in any order. Some moves set the joints directly from sines and cosines; others blend
 * key poses with PoseKeys::Sample and then lay effect fields such as slash, glow and impact over
 * the result.
 */
#include "game/art/sweep_poses.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/pose_keys.h"

namespace dash::game::art {
namespace {

using Ease = PoseKeys::Ease;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

FigurePose SweepPoses::Charge(float u) {
  FigurePose p;
  const float s = std::sin(kTau * u);
  p.torso = 38;
  p.head = -24;
  p.frontArm = {84, 4};
  p.weapon = 4;
  p.backArm = {-70, 30};
  // The legs swing in opposition, and a knee bends further only while its leg is forward. At u =
  // 0.25 the front leg is at {70, 70} and the back leg at {-60, 40}; at u = 0.75 they are at {10,
  // 40} and {0, 70}.
  p.frontLeg = {40 + 30 * s, 40 + 30 * std::max(0.0f, s)};
  p.backLeg = {-30 - 30 * s, 40 + 30 * std::max(0.0f, -s)};
  p.root.y = 0.04f * std::abs(s);
  p.speedLines = 1;
  p.dust = u;
  p.scarfWave = 1;
  p.glow = 0.7f + 0.3f * PoseKeys::Wave(u * 2);
  p.phase = u;
  return p;
}

FigurePose SweepPoses::SweepCut(float u) {
  FigurePose wide = PoseKeys::Stance();
  wide.frontLeg = {44, 40};
  wide.backLeg = {-44, 30};
  wide.torso = 14;
  FigurePose back = wide;
  back.frontArm = {-60, 40};
  back.backArm = {-90, 20};
  back.weapon = 80;
  back.torso = -6;
  FigurePose cut = wide;
  cut.frontArm = {96, 0};
  cut.backArm = {-40, 30};
  cut.weapon = 0;
  cut.torso = 24;
  // Three cuts: back, across, back again.
  const float phase = u * 3;
  // Progress within the current cut: u = 0.5 gives phase 1.5 and c = 0.5, halfway through the
  // second. At u = 1 it falls back to 0, so the clip ends drawn back.
  const float c = phase - std::floor(phase);
  FigurePose p = PoseKeys::Sample({{0, back}, {0.45f, cut, Ease::kOut}, {1, back, Ease::kIn}}, c);
  // The slash runs from c = 0.1 to 0.6, so it is 0.7 of the way along when the arm reaches the cut
  // pose at 0.45.
  p.slash = Clamp01((c - 0.1f) / 0.5f);
  p.slashKind = 0;
  p.speedLines = 0.4f;
  p.scarfWave = 1;
  p.dust = u;
  p.phase = u;
  return p;
}

FigurePose SweepPoses::PalmFlurry(float u) {
  FigurePose p = PoseKeys::Stance();
  p.frontLeg = {40, 30};
  p.backLeg = {-36, 24};
  p.torso = 18;
  p.head = -8;
  // Four palms a pass, the arms alternating.
  const float beat = u * 4 - std::floor(u * 4);
  const bool front = static_cast<int>(std::floor(u * 4)) % 2 == 0;
  // Out and back within one beat: the arm is drawn in again when the other takes over, so the
  // change of arms causes no jump.
  const float out = std::sin(std::numbers::pi_v<float> * beat);
  LimbPose strike{90, 6};
  LimbPose drawn{30, 110};
  // References into p, so the assignments below write straight to whichever arm has its turn.
  LimbPose& hitting = front ? p.frontArm : p.backArm;
  LimbPose& resting = front ? p.backArm : p.frontArm;
  hitting = {drawn.upper + (strike.upper - drawn.upper) * out,
             drawn.bend + (strike.bend - drawn.bend) * out};
  resting = drawn;
  p.weapon = 160;
  p.glow = front ? out : 0.3f;
  p.backGlow = front ? 0.3f : out;
  p.impact = out > 0.85f ? (out - 0.85f) / 0.15f : -1;
  p.speedLines = 0.5f;
  p.scarfWave = 0.8f;
  p.phase = u;
  return p;
}

FigurePose SweepPoses::PalmRing(float u) {
  FigurePose p;
  p.torso = 0;
  p.frontArm = {92, 0};
  p.backArm = {-92, 0};
  p.weapon = 270;
  p.frontLeg = {30, 30};
  p.backLeg = {-30, 30};
  const float c = std::cos(kTau * 2 * u);
  // The cosine narrows and mirrors the figure as it turns, twice a clip. The floor of 0.35 keeps
  // it from collapsing to a line edge-on, and copysign keeps the facing: -0.2 becomes -0.35.
  p.squash = std::copysign(std::max(std::abs(c), 0.35f), c);
  p.glow = 0.9f;
  p.backGlow = 0.9f;
  p.slash = u * 2 - std::floor(u * 2);
  p.slashKind = 4;
  p.dust = u;
  p.scarfWave = 1;
  p.phase = u;
  return p;
}

FigurePose SweepPoses::PalmBlast(float u) {
  FigurePose ready = PoseKeys::Stance();
  FigurePose gather = ready;
  gather.frontArm = {40, 110};
  gather.backArm = {50, 104};
  gather.torso = -6;
  gather.weapon = 160;
  FigurePose thrust = PoseKeys::Lunge();
  thrust.frontArm = {94, 0};
  thrust.backArm = {88, 4};
  thrust.weapon = 160;
  FigurePose p = PoseKeys::Sample({{0, ready},
                                   {0.3f, gather, Ease::kOut},
                                   {0.42f, thrust, Ease::kIn},
                                   {0.85f, thrust},
                                   {1, ready, Ease::kOut}},
                                  u);
  // The glow is full when the thrust lands at 0.42, holds until 0.6 and fades to nothing at 1; at
  // u = 0.8 it is at half.
  p.glow = u < 0.42f ? Clamp01(u / 0.42f) : 1 - Clamp01((u - 0.6f) / 0.4f);
  p.backGlow = p.glow;
  if (u >= 0.4f && u < 0.7f) p.impact = (u - 0.4f) / 0.3f;
  if (u < 0.3f) p.sealRing = u / 0.3f;
  p.scarfWave = 0.7f;
  return p;
}

FigurePose SweepPoses::Barrage(float u) {
  FigurePose seal = PoseKeys::Stance();
  seal.torso = 2;
  seal.frontArm = {150, 30};
  seal.backArm = {160, 24};
  seal.weapon = 160;
  seal.frontLeg = {30, 30};
  seal.backLeg = {-28, 26};
  // The seal is keyed again at 1 so that the raised hands hold from 0.12 to the end.
  FigurePose p =
      PoseKeys::Sample({{0, PoseKeys::Stance()}, {0.12f, seal, Ease::kOut}, {1, seal}}, u);
  const float shake = PoseKeys::Wave(u * 14);
  p.frontArm.upper += 3 * shake;
  p.backArm.upper -= 3 * shake;
  p.glow = u < 0.12f ? -1 : 0.8f + 0.2f * PoseKeys::Wave(u * 8);
  p.backGlow = p.glow;
  p.sealRing = Clamp01(u / 0.2f);
  p.scarfWave = 0.9f;
  p.phase = u;
  return p;
}

FigurePose SweepPoses::SpinTop(float u) {
  FigurePose p;
  p.torso = 10;
  p.frontArm = {96, 0};
  p.weapon = 0;
  p.backArm = {-96, 0};
  p.frontLeg = {14, 20};
  p.backLeg = {-14, 20};
  p.root.y = 0.12f;
  const float c = std::cos(kTau * 3 * u);
  // As in PalmRing, but three turns and a thinner edge-on view. Whole turns make the last moment
  // match the first, so the loop closes.
  p.squash = std::copysign(std::max(std::abs(c), 0.25f), c);
  p.slash = u * 3 - std::floor(u * 3);
  p.slashKind = 4;
  p.speedLines = 1;
  p.dust = u;
  p.scarfWave = 1;
  p.phase = u;
  return p;
}

}  // namespace dash::game::art
