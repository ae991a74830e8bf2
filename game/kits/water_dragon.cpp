/*
 * Passes whatever enters the dragon's trigger to SkillKill while `isActive` holds, and answers two
 * messages that end it.
 */
#include "game/kits/water_dragon.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& WaterDragon::Messages() {
  static const MessageTable table = MessageTable::Of<WaterDragon>(
      &Behaviour::Messages(), {{"Remove", &WaterDragon::Remove}, {"DeActive", &WaterDragon::DeActive}});
  return table;
}

void WaterDragon::OnTriggerEnter2D(Collider2D& other) {
  if (!isActive) return;
  SkillKill{.killer = &gameObject(), .how = "contact"}.Apply(other.gameObject());
}

void WaterDragon::Remove() { runtime().Destroy(gameObject()); }

// Keeps the object for later and leaves `isActive` as it was, so a dragon shown again kills if it
// did before.
void WaterDragon::DeActive() { gameObject().SetActive(false); }

}  // namespace dash::game
