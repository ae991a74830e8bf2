/*
 * Keeps the current and the longest streak; End traces and clears a running one and stays silent
 * when nothing was counted.
 */
#include "game/feel/combo_counter.h"

#include <algorithm>

#include "game/services/event_trace.h"

namespace dash::game {

void ComboCounter::Awake() { instance = this; }

void ComboCounter::Hit() {
  ++count;
  best = std::max(best, count);
}

void ComboCounter::End(const char* why) {
  if (count == 0) return;
  EventTrace::Emit("combo_ended", {{"count", count}, {"why", why}});
  count = 0;
}

}  // namespace dash::game
