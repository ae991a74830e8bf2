/*
 * Looks services up by type on the current runtime at every call, so a newly installed one takes
 * effect at once. Accessors returning references have a fallback; those returning pointers give
 * null, which callers must check.
 */
#include "game/services/platform.h"

#include "engine/core/runtime.h"
#include "engine/services/system_clock.h"
#include "engine/store/memory_store.h"

namespace dash::game {
namespace {
template <class T>
T* Installed() {
  Runtime* r = Runtime::Current();
  return r ? r->Service<T>() : nullptr;
}
}  // namespace

Random& GameRandom() {
  // Seed 1 and static lifetime: the sequence repeats between processes but continues across calls.
  static Random fallback(1);
  Random* r = Installed<Random>();
  return r ? *r : fallback;
}

KeyValueStore& GameStore() {
  static MemoryStore fallback;
  KeyValueStore* s = Installed<KeyValueStore>();
  return s ? *s : fallback;
}

Clock& GameClock() {
  static SystemClock fallback;
  Clock* c = Installed<Clock>();
  return c ? *c : fallback;
}

AudioDevice* GameAudio() { return Installed<AudioDevice>(); }
AdService* GameAds() { return Installed<AdService>(); }
WebRequest* GameWeb() { return Installed<WebRequest>(); }
AddressOpener* GameOpener() { return Installed<AddressOpener>(); }

}  // namespace dash::game
