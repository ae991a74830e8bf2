#include "game/kits/tessik_auto_def_object.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/services/event_trace.h"

namespace dash::game {

const MessageTable& TessikAutoDefObject::Messages() {
  static const MessageTable table = MessageTable::Of<TessikAutoDefObject>(
      &Behaviour::Messages(), {{"Hide", &TessikAutoDefObject::Hide}});
  return table;
}

void TessikAutoDefObject::Awake() { animator_ = GetComponent<Animator>(); }

void TessikAutoDefObject::Update() {
  if (currentDelay <= 0) return;
  currentDelay -= Time::deltaTime();
  if (currentDelay < 0) {
    canDef = true;
    EventTrace::Emit("defence_ready", {{"by", "TessikAutoDefObject"}});
  }
}

void TessikAutoDefObject::Def() {
  // A blow while it shows is absorbed without raising it anew, or a stream of blows would hold the
  // guard up for good.
  if (animator_ && animator_->CurrentState() != "TessikDef") animator_->Play("TessikDef");
}

void TessikAutoDefObject::Hide() {
  canDef = false;
  currentDelay = DELAY;
  if (animator_) animator_->Play("Hide");
}

}  // namespace dash::game
