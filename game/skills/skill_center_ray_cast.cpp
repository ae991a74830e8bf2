/*
 * Adds a beam to a two-sided technique. Clip messages switch isUsingSkill, and Update reads it
 * each frame to decide whether to cast the kill ray from the current origin and facing.
 */
#include "game/skills/skill_center_ray_cast.h"

#include "engine/core/transform.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& SkillCenterRayCast::Messages() {
  static const MessageTable table = MessageTable::Of<SkillCenterRayCast>(
      &SkillTwoSide::Messages(), {{"EnableRayCast", &SkillCenterRayCast::EnableRayCast},
                                  {"DisableRayCast", &SkillCenterRayCast::DisableRayCast}});
  return table;
}

void SkillCenterRayCast::Update() {
  if (!isUsingSkill) return;
  const Transform& from = rayOrigion ? *rayOrigion : transform();
  SkillKill{.killer = &gameObject(), .how = "ray", .stopWalking = true}.AlongRay(
      from.position().xy(), GetRayDirection(), skillLength, hits);
}

void SkillCenterRayCast::EnableRayCast() { isUsingSkill = true; }

void SkillCenterRayCast::DisableRayCast() { isUsingSkill = false; }

Vec2 SkillCenterRayCast::GetRayDirection() const {
  // The cast drops the fraction: 180.6 becomes 180 and points left, but 179.9 becomes 179 and
  // points right.
  return static_cast<int>(transform().eulerAngles().y) == 180 ? Vec2{-1, 0} : Vec2{1, 0};
}

void SkillCenterRayCast::FinishSkillAttack2SideWhenMissBoss() {
  // Without this the beam would go on killing each frame, as the cut clip may never send
  // DisableRayCast.
  isUsingSkill = false;
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
}

}  // namespace dash::game
