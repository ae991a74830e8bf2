#pragma once

#include "game/art/figure_pose.h"

namespace dash::game::art {

// The movements of the named enemy kinds and bosses (PoseLibrary's kBossSkill to kRelease), each a
// function of the clip's progress u in 0..1; `blow` moves the moment the blow lands or the thing
// leaves the hand (negative: as authored).
class EnemyPoses {
 public:
  static constexpr float kBossSkillBlow = 0.6f;
  static constexpr float kAimDownBlow = 0.55f;
  static constexpr float kBlowDartBlow = 0.55f;
  static constexpr float kReleaseBlow = 0.5f;

  static FigurePose BossSkill(int variant, float u, float blow);
  static FigurePose Enter(float u);
  static FigurePose Drop(float u);
  static FigurePose Leap(float u);
  static FigurePose AimDown(float u, float blow);
  static FigurePose Rush(int variant, float u);
  static FigurePose RushWindUp(float u);
  static FigurePose DashStrike(float u);
  static FigurePose Hesitate(float u);
  static FigurePose BlowDart(float u, float blow);
  static FigurePose Release(float u, float blow);
};

}  // namespace dash::game::art
