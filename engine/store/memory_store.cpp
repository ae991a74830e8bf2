/*
 * Keeps each key in one map entry whose variant is either an int or a string, so a write replaces
 * value and type together, and a read of the other type falls back to 0 or an empty string.
 */
#include "engine/store/memory_store.h"

namespace dash {

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t MemoryStore::GetInt(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return 0;
  // get_if gives null for a string value where std::get would throw.
  const int32_t* value = std::get_if<int32_t>(&found->second);
  return value ? *value : 0;
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
  values_.insert_or_assign(std::string(key), value);
}

std::string MemoryStore::GetString(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return {};
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string();
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryStore::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  // Erasing goes through the iterator because map::erase accepts a string_view only from C++23 on.
  if (found != values_.end()) values_.erase(found);
}

void MemoryStore::DeleteAll() { values_.clear(); }

// Nothing here outlives the process, so every group of writes is already all-or-nothing.
void MemoryStore::WriteAtomically(const std::function<void()>& writes) { writes(); }

}  // namespace dash
