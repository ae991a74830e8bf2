/*
 * Passes each object that enters its trigger to the shared kill, naming this box as the killer.
 */
#include "game/kits/gorvash_box.h"

#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

void GorvashBox::OnTriggerEnter2D(Collider2D& other) {
  SkillKill{.killer = &gameObject(), .how = "GorvashBox"}.Apply(other.gameObject());
}

}  // namespace dash::game
