#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "game/skills/skill_two_side.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A two-sided technique with a beam: while the clip holds the beam on (EnableRayCast ...
// DisableRayCast) a ray of `skillLength` from `rayOrigion` to the fighter's side kills every
// live enemy on it each frame, stopping an assembled enemy's walk first.
class SkillCenterRayCast : public SkillTwoSide {
 public:
  // The beam starts here; without it, at the fighter itself.
  Transform* rayOrigion = nullptr;
  float skillLength = 0;
  bool isUsingSkill = false;
  std::vector<RaycastHit2D> hits;

  void Update() override;

  void EnableRayCast();
  void DisableRayCast();
  // Left (-1, 0) when the whole-degree turn about y is 180, right (1, 0) otherwise.
  Vec2 GetRayDirection() const;
  // A boss cut the clip before it could switch the beam off: the beam goes off with the cast.
  void FinishSkillAttack2SideWhenMissBoss() override;

  DASH_MESSAGES()
};

}  // namespace dash::game
