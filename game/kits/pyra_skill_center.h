#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash::game {

// The fighter's side of the paper technique: its clip makes the fighter unhittable and hides the
// score while the paper flies, and after `timeSkill` plays the closing state, whose clip brings
// both back and finishes the cast.
class PyraSkillCenter : public Behaviour {
 public:
  float timeSkill = 3;
  std::string endState = "PyraPaperEnd";
  GameObject* scoreTxt = nullptr;

  void Update() override;

  void ChangeToEndSkill();
  void SetBattuPyra();
  void SetNormalPyra();
  void HideScore();
  void ShowScore();
  void MakeStartJutsuSound();

  DASH_MESSAGES()

 private:
  Routine EndAfter(float seconds);
  // The score or the guard is off for the running cast (SetNormalPyra, always the last step of
  // an end, gives both back).
  bool holding_ = false;
};

}  // namespace dash::game
