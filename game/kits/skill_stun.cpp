/*
 * Filters a touched object by tag and component, then stuns it and traces a fresh hold.
 */
#include "game/kits/skill_stun.h"

#include "engine/core/game_object.h"
#include "game/enemies/abstract_enemy.h"
#include "game/services/event_trace.h"

namespace dash::game {

bool SkillStun(GameObject& target, const GameObject& holder) {
  if (!target.CompareTag("Enemy")) return false;
  auto* enemy = target.GetComponent<AbstractEnemy>();
  if (!enemy) return false;
  // Read before Stun(), or a first hold could look like a repeat.
  const bool first = !enemy->isStun;
  enemy->Stun();
  if (first) EventTrace::Emit("technique_stun", {{"object", holder.name()}});
  return true;
}

}  // namespace dash::game
