/*
 * Forwards two runtime moments to the key-value store, looked up afresh each time and skipped when
 * null.
 */
#include "engine/host/save_upkeep.h"

#include "engine/core/runtime.h"
#include "engine/store/key_value_store.h"

namespace dash {

void SaveUpkeep::AfterRender() {
  if (auto* store = runtime_.Service<KeyValueStore>()) store->Retry();
}

void SaveUpkeep::OnSceneUnloaded() {
  if (auto* store = runtime_.Service<KeyValueStore>()) store->Checkpoint();
}

}  // namespace dash
