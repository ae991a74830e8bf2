#pragma once

#include <string>

#include "game/skills/skill1.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A first technique that leaves a lingering object before the fighter: the fire field, which
// burns every enemy that walks into it for a while. The cast ends with the clip, but the buttons
// stay frozen until the object itself is gone (it re-activates them), so the cooldown counts from
// then.
class UmbrixSkill : public Skill1 {
 public:
  GameObject* umbrixFire = nullptr;
  Transform* umbrixPointLeft = nullptr;
  Transform* umbrixPointRight = nullptr;
  std::string side = "right";

  bool UseSkillLeft() override;
  bool UseSkillRight() override;

  void InitUmbrix();
  void StarUmbrixSkill();
  // The clip's end: strike, throw and reach back, the buttons left frozen for the object.
  void FinishSkillAttack1() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "UmbrixSkill"; }
  // Puts the object at the front anchor, turned as the fighter is.
  void PlaceAtFront(GameObject& object);
};

}  // namespace dash::game
