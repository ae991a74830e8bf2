/*
 * Puts a ready guard between a sided blow and the base health: the guard is moved to defPoint and
 * raised, and the blow goes no further.
 */
#include "game/kits/tessik_health.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/kits/defence_hold.h"
#include "game/kits/tessik_auto_def_object.h"
#include "game/services/event_trace.h"

namespace dash::game {

const MessageTable& TessikHealth::Messages() {
  static const MessageTable table = MessageTable::Of<TessikHealth>(
      &Health::Messages(), {{"FinishDefend", &TessikHealth::FinishDefend}});
  return table;
}

void TessikHealth::Dying(const std::string& direction) {
  // Tested before the guard, so a blow that could not hurt him does not raise it.
  if (isDie || !canGetHit) return;
  if (autoDefObject && autoDefObject->canDef) {
    if (defPoint) {
      autoDefObject->transform().SetPosition(defPoint->position());
      autoDefObject->transform().SetRotation(defPoint->rotation());
    }
    // canDef is left set here, so the guard keeps absorbing blows until its Hide clears it.
    autoDefObject->Def();
    EventTrace::Emit("defence", {{"by", "TessikHealth"}, {"from", direction}});
    return;
  }
  Health::Dying(direction);
}

void TessikHealth::FinishDefend() {
  // Only a defence that held the fighter has anything to give back.
  if (!isDie) return;
  ReleaseFighterAfterDefence();
  if (animator) animator->Play("Idle");
  isDie = false;
}

}  // namespace dash::game
