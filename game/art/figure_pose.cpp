/*
 * Blends two postures by a fraction, number by number, so one can pass smoothly into the other.
 * The fraction is used as given: a `t` outside 0..1 carries the numbers past either pose.
 */
#include "game/art/figure_pose.h"

namespace dash::game::art {
namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }
LimbPose Mix(const LimbPose& a, const LimbPose& b, float t) {
  return {Mix(a.upper, b.upper, t), Mix(a.bend, b.bend, t)};
}

}  // namespace

FigurePose FigurePose::Lerp(const FigurePose& a, const FigurePose& b, float t) {
  // Decorations such as `slash` or `smoke` stay whole too. Mixing -1 (none) with 1 would give 0
  // half way, which means one just starting.
  FigurePose p = t < 0.5f ? a : b;  // flags and kinds switch half way
  p.root = a.root + (b.root - a.root) * t;
  p.bodyTurn = Mix(a.bodyTurn, b.bodyTurn, t);
  p.torso = Mix(a.torso, b.torso, t);
  p.head = Mix(a.head, b.head, t);
  p.breathe = Mix(a.breathe, b.breathe, t);
  p.frontArm = Mix(a.frontArm, b.frontArm, t);
  p.backArm = Mix(a.backArm, b.backArm, t);
  p.frontLeg = Mix(a.frontLeg, b.frontLeg, t);
  p.backLeg = Mix(a.backLeg, b.backLeg, t);
  p.weapon = Mix(a.weapon, b.weapon, t);
  p.squash = Mix(a.squash, b.squash, t);
  p.speedLines = Mix(a.speedLines, b.speedLines, t);
  p.scarfWave = Mix(a.scarfWave, b.scarfWave, t);
  return p;
}

}  // namespace dash::game::art
