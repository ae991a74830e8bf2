#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Image;
}  // namespace dash

namespace dash::game {

class SkillScript;

// The cooldown button of a script-style technique. It has no tap of its own: the technique it
// serves (`skillScript`) tests and drives it, and re-activating it always restarts the full
// cooldown.
class SkillButton : public Behaviour {
 public:
  float coolTimeMax = 2;
  float coolTime = 0;
  Image* foreGround = nullptr;
  bool isActive = true;
  SkillScript* skillScript = nullptr;

  void Start() override;
  void Update() override;

  bool CanUseSkill() const { return coolTime <= 0; }
  // Always puts the button on its full cooldown.
  bool Fire();
  void SetCooldownAcive(bool ck);
  void Refresh();

  DASH_MESSAGES()

 protected:
  // A button serving no technique yet starts ready.
  virtual bool StartsCooling() const { return skillScript != nullptr; }
};

}  // namespace dash::game
