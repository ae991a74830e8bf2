/*
 * Blends keyed postures into one pose for a given clip progress, and bends that progress so that a
 * blow can fall at another moment than the one it was authored for.
 */
#include "game/art/pose_keys.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dash::game::art {

float PoseKeys::Apply(Ease e, float t) {
  switch (e) {
    case Ease::kSmooth:
      return t * t * (3 - 2 * t);
    case Ease::kIn:
      return t * t * t;
    case Ease::kOut:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::kLinear:
      return t;
  }
  return t;
}

// Keys must be in rising order of u, since the first key at or past u ends the search. An empty
// list gives a default pose.
FigurePose PoseKeys::Sample(const std::vector<Key>& keys, float u) {
  if (keys.empty()) return {};
  if (u <= keys.front().u) return keys.front().pose;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (u <= keys[i].u) {
      float span = keys[i].u - keys[i - 1].u;
      float t = span > 0 ? (u - keys[i - 1].u) / span : 1;
      return FigurePose::Lerp(keys[i - 1].pose, keys[i].pose, Apply(keys[i].ease, t));
    }
  }
  return keys.back().pose;
}

float PoseKeys::Warp(float u, float blow, float authored) {
  if (blow < 0 || blow == authored) return u;
  // The clamp keeps both divisors below above zero. With blow 0.5 and authored 0.3, u 0.25 becomes
  // 0.15 and u 0.75 becomes 0.65.
  blow = std::clamp(blow, 0.02f, 0.98f);
  if (u <= blow) return authored * u / blow;
  return authored + (1 - authored) * (u - blow) / (1 - blow);
}

float PoseKeys::Wave(float u, float phase) {
  return std::sin(2 * std::numbers::pi_v<float> * (u + phase));
}

FigurePose PoseKeys::Stance() {
  FigurePose p;
  p.torso = 6;
  p.frontArm = {38, 52};
  p.backArm = {-18, 76};
  p.frontLeg = {20, 24};
  p.backLeg = {-18, 16};
  p.weapon = 42;
  return p;
}

// Arms and weapon keep the FigurePose defaults, so callers set them.
FigurePose PoseKeys::Lunge() {
  FigurePose p;
  p.torso = 22;
  p.frontLeg = {58, 62};
  p.backLeg = {-48, 6};
  p.root = {0.06f, 0};
  return p;
}

}  // namespace dash::game::art
