#pragma once

#include "game/kits/water_dragon_skill.h"

namespace dash::game {

// A thrown sword: the world slows to a fifth while the fighter winds up, and at the throw he has
// his strike and throw back at once (the sword flies on by itself) and the second technique's
// buttons start counting down.
class SwordSkill : public WaterDragonSkill {
 public:
  static constexpr float kPauseTimeScale = 0.2f;

  // A slowdown whose clip was cut (a death, a cancel) ends at once.
  void Update() override;
  void StartWaterDragon();
  void PauseTime();
  void ResumeTime();
  void FinishWaterDragon();
  void ActiveSkillButton();
  // Hands the fighter back, then releases the sword (no water sound).
  void GenDragon() override;
  void FinishSKill();
  void MakeSwordThrowSound();

  DASH_MESSAGES()

 private:
  bool slowed_ = false;

 protected:
  std::string TechniqueName() const override { return "SwordSkill"; }
};

}  // namespace dash::game
