/*
 * Turns each trigger contact into a kill attempt credited to the hand's own object.
 */
#include "game/kits/big_hand_box.h"

#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

void BigHandBox::OnTriggerEnter2D(Collider2D& other) {
  SkillKill{.killer = &gameObject(), .how = "BigHandBox"}.Apply(other.gameObject());
}

}  // namespace dash::game
