#pragma once

#include "game/kits/water_dragon_skill.h"

namespace dash::game {

// A released sword during a full stop of time: the world stands still (time scale 0) while the
// fighter throws; only his own clip goes on, on unscaled time, to the moment that lets the world
// move again.
class QuillonSwordSkill : public WaterDragonSkill {
 public:
  // A stop whose clip was cut (a death, a cancel) ends at once.
  void Update() override;
  void StartWaterDragon();
  void PauseTime();
  void ResumeTime();
  // The release only.
  void GenDragon() override;
  void MakeSwordThrowSound();
  // A cut clip never leaves the world stopped or the fighter's clip on unscaled time.
  void FinishSkillAttackWhenMissBoss1() override;
  void FinishSkillAttack1() override;

  // Between PauseTime and ResumeTime.
  bool stoppedTime() const { return stoppedTime_; }

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "QuillonSwordSkill"; }

 private:
  void EndStop();
  bool stoppedTime_ = false;
};

}  // namespace dash::game
