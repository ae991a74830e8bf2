/*
 * While active, this casts a killing ray every frame toward the side it faces; Hide only
 * deactivates the object, so it can be shown again.
 */
#include "game/kits/pupet_fire_ball.h"

#include "engine/core/game_object.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& PupetFireBall::Messages() {
  static const MessageTable table =
      MessageTable::Of<PupetFireBall>(&Behaviour::Messages(), {{"Hide", &PupetFireBall::Hide}});
  return table;
}

void PupetFireBall::Update() {
  // The anchor supplies only the starting point; the direction comes from this object's own yaw.
  const Transform& from = origion ? *origion : transform();
  const float d = static_cast<int>(transform().eulerAngles().y) == 180 ? -1.0f : 1.0f;
  SkillKill{.killer = &gameObject(), .how = "fire", .stopWalking = true}.AlongRay(
      from.position().xy(), {d, 0}, length, hits);
}

void PupetFireBall::Hide() { gameObject().SetActive(false); }

}  // namespace dash::game
