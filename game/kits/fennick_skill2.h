#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "game/skills/skill1.h"

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game {

class DirectionControl;

// A first technique, a charge that throws enemies away: the fighter rushes `deltaXMoveSkill`
// toward the cast side in a cloud of dust at `fastSpeed`, and every enemy its lengthened ray meets
// on the way is flung off the street. Refused during the fast stance ("FastMove").
class FennickSkill2 : public Skill1 {
 public:
  // The throw every enemy on the line receives.
  static constexpr float kThrowX = 1000;
  static constexpr float kThrowY = 200;

  float skillLength = 1.8f;
  float deltaXMoveSkill = 4;
  std::vector<RaycastHit2D> hits;
  bool isUsingSkill = false;
  DirectionControl* directionControl = nullptr;
  Vec3 targetPoint{};
  float speedMoveSkill = 0;
  float slowSpeed = 2;
  float fastSpeed = 10;
  GameObject* dustEffect = nullptr;
  Transform* dustTransform = nullptr;

  void Start() override;
  void Update() override;

  bool UseSkillLeft() override;
  bool UseSkillRight() override;
  // The boss arrived: the charge stops where it is and its dust goes.
  void FinishSkillAttackWhenMissBoss1() override;

  void ChangeToSkillMove();
  void StopSkillMove();
  void SetNormal();
  void ShowDustEffect();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "FennickSkill2"; }

 private:
  bool InFastStance() const;
};

}  // namespace dash::game
