#pragma once

#include <initializer_list>
#include <vector>

#include "game/art/figure_pose.h"

namespace dash::game::art {

// Keyframed postures: the tools every movement of PoseLibrary is written with.
class PoseKeys {
 public:
  enum class Ease { kSmooth, kIn, kOut, kLinear };

  struct Key {
    float u;
    FigurePose pose;
    Ease ease = Ease::kSmooth;  // how the move *into* this key goes
  };

  static float Apply(Ease e, float t);
  // The pose at progress u between the keys (held before the first and after the last).
  static FigurePose Sample(const std::vector<Key>& keys, float u);
  // Moves clip progress so that the blow at `blow` lands on the key authored at `authored`.
  static float Warp(float u, float blow, float authored);
  // sin(2 pi (u + phase)).
  static float Wave(float u, float phase = 0);

  // Named postures shared by several movements.
  static FigurePose Stance();  // fighting stance, weapon forward
  static FigurePose Lunge();   // long front step, body forward
};

}  // namespace dash::game::art
