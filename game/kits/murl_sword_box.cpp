/*
 * Passes each collider that enters its trigger to a SkillKill, with the box itself as killer.
 */
#include "game/kits/murl_sword_box.h"

#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

void MurlSwordBox::OnTriggerEnter2D(Collider2D& other) {
  SkillKill{.killer = &gameObject(), .how = "MurlSwordBox", .sound = SkillKill::Sound::Kunai}.Apply(
      other.gameObject());
}

}  // namespace dash::game
