/*
 * Times the mirror's releases with a frame timer that restarts at zero after a full interval.
 */
#include "game/kits/silme_mirror.h"

#include "engine/core/time.h"
#include "game/services/event_trace.h"

namespace dash::game {

void SilmeMirror::WhileSpawning() {
  currentTime += Time::deltaTime();
  if (currentTime < coolDownSpawn) return;
  if (Release(currentIndex)) EventTrace::Emit("mirror_copy_released", {{"index", currentIndex}});
  // Advances even when Release fails; with maxIndex 2 the order is 0, 1, 2, 0.
  currentIndex = currentIndex + 1 > maxIndex ? 0 : currentIndex + 1;
  currentTime = 0;
}

}  // namespace dash::game
