#pragma once

#include <string>
#include <vector>

#include "game/skills/skill_script.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class SkillButton;

// The third technique, served by its own SkillButton: four fires rise at their anchors round the
// fighter. The button's tap calls UseSumonSkill and, when it was accepted, plays `nameState`,
// whose clip calls the rest.
class SorvatSkill3 : public SkillScript {
 public:
  std::vector<GameObject*> fires;
  std::vector<Transform*> firesPoint;
  std::string side;
  SkillButton* skillButton = nullptr;
  int numFire = 4;
  std::string nameState;

  void Update() override;

  // True when the technique was accepted (the button then plays its state).
  bool UseSumonSkill();
  void StartSumonSkill();
  void FinishSumonSkill();
  void ActiveSumonSkillButton();
  void Sumon();
  void MakeFennickSkillSound();

  DASH_MESSAGES()

 private:
  // Whatever took the fighter's clip away mid-cast (a boss, a fall): the fires go out and
  // strike, throw and button come back.
  void CutShort();

  bool running_ = false;
};

}  // namespace dash::game
