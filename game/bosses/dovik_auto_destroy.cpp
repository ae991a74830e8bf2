/*
 * Removes a Dovik that leaves the view after its teleport and reports it as a kill. The dead
 * marks, the spawner's count, the trace event and the destruction follow in that order within one
 * callback.
 */
#include "game/bosses/dovik_auto_destroy.h"

#include "engine/core/runtime.h"
#include "game/bosses/dovik_health.h"
#include "game/enemies/abstract_enemy.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"

namespace dash::game {

void DovikAutoDestroy::OnBecameInvisible() {
  auto* health = GetComponent<DovikHealth>();
  // Testing isDie also keeps a second callback for the same body from counting it twice.
  if (!health || health->isDie || !health->isTeleport) return;
  // Marked dead first: nothing else may count this body again before it goes.
  health->isDie = true;
  if (auto* enemy = GetComponent<AbstractEnemy>()) enemy->isDie = true;
  gameObject().set_tag("Dissapear");
  if (Spawner::instance) Spawner::instance->KillEnemy();
  // The event reads the object's name, id and position, so it goes out before Destroy.
  EventTrace::Emit("enemy_died", {{"how", "offscreen"},
                                  {"kind", gameObject().name()},
                                  {"id", static_cast<int>(gameObject().id())},
                                  {"x", transform().position().x}});
  runtime().Destroy(gameObject());
}

}  // namespace dash::game
