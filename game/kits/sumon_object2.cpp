/*
 * Kills on contact without moving, and is switched off by a clip call.
 */
#include "game/kits/sumon_object2.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& SumonObject2::Messages() {
  static const MessageTable table =
      MessageTable::Of<SumonObject2>(&Behaviour::Messages(), {{"Hide", &SumonObject2::Hide}});
  return table;
}

void SumonObject2::OnTriggerEnter2D(Collider2D& other) {
  // The result is unused: the summon stays up after a kill and can take further enemies.
  SkillKill{.killer = &gameObject(), .how = "contact"}.Apply(other.gameObject());
}

// Keeps the object for another showing.
void SumonObject2::Hide() { gameObject().SetActive(false); }

}  // namespace dash::game
