/*
 * During spawning, a tap on either half flips the centre's yaw between 0 and 180, and SpawnObject
 * messages release objects.
 */
#include "game/kits/pyra_center_object.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/kits/tap_steered.h"
#include "game/services/event_trace.h"

namespace dash::game {

const MessageTable& PyraCenterObject::Messages() {
  static const MessageTable table = MessageTable::Of<PyraCenterObject>(
      &SpawningCentre::Messages(), {{"SpawnObject", &PyraCenterObject::SpawnObject}});
  return table;
}

void PyraCenterObject::WhileSpawning() {
  // Either half reverses it: a half-turn either way is the same turn.
  if (*TapSteered::TapSide(runtime().input()) == '\0') return;
  // A centre at yaw 180 goes to 0 and reports "right"; from 0 it goes to 180 and reports "left".
  const bool facesLeft = static_cast<int>(transform().eulerAngles().y) == 180;
  transform().SetEulerAngles({0, facesLeft ? 0.0f : 180.0f, 0});
  EventTrace::Emit("paper_centre_turned", {{"side", facesLeft ? "right" : "left"}});
}

void PyraCenterObject::SpawnObject(int i) {
  // A beat that arrives outside the spawning phase is dropped.
  if (isSpawming) Release(i);
}

}  // namespace dash::game
