#pragma once

#include "game/art/figure_pose.h"

namespace dash::game::art {

// The fighter's technique movements (PoseLibrary's kSpinStrike to kSeal), each a function of
// the clip's progress u in 0..1; `blow` moves the moment a blow lands (negative: as authored).
class TechniquePoses {
 public:
  static constexpr float kSpinStrikeBlow = 0.55f;
  static constexpr float kFlyingKickBlow = 0.45f;

  static FigurePose SpinStrike(float u, float blow);
  static FigurePose FlyingKick(float u, float blow);
  static FigurePose JumpOut(float u);
  static FigurePose Spread(float u);
  static FigurePose Seal(float u);
};

}  // namespace dash::game::art
