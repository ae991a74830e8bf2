#pragma once

#include <memory>
#include <string>

#include "engine/store/key_value_store.h"

namespace dash {

// What opening the save gave: always a usable store, and a line for the player when something
// went wrong on the way.
struct OpenResult {
  std::unique_ptr<KeyValueStore> store;
  std::string warning;      // "" when the save file opened as expected
  bool persistent = false;  // false: the save file is not in use (yet); see the store's status
};

}  // namespace dash
