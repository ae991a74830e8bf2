#pragma once

#include "game/skills/skill_two_side.h"

namespace dash::game {

// A two-sided technique made of its clip's hooks: the world at half speed from PauseTime to
// ResumeTime, the lightning sound; what it shows (through the fighter's SkillHelper) does the
// killing. A clip cut by the fighter's fall gives the time back at once; a boss's cut keeps it
// until the clip would have ended, as every cast does.
class VortelDef : public SkillTwoSide {
 public:
  static constexpr float kPausedTimeScale = 0.5f;

  void Update() override;

  void PauseTime();
  void ResumeTime();
  void MakeLightingSound();
  // The boss arrived: the cast's base keeps the slowed time until the clip would have ended.
  void FinishSkillAttack2SideWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "VortelDef"; }

 private:
  bool pausedTime_ = false;
};

}  // namespace dash::game
