#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"
#include "engine/store/open_result.h"

namespace dash {

// The save of the page in a browser: the same keys and values as the desktop save file, kept in
// the site's IndexedDB. The page reads the whole save before the program starts (web/page.js),
// so reads are answered from memory; every write goes to IndexedDB at once, in a transaction of
// its own, and WriteAtomically's writes share one transaction.
class WebStore final : public KeyValueStore {
 public:
  // Never fails: a save the page could not read was kept aside by the page and the game starts
  // afresh; with no IndexedDB at all the store lives in memory only. `warning` says which.
  static OpenResult Open();

  bool HasKey(std::string_view key) const override { return memory_.HasKey(key); }
  int32_t GetInt(std::string_view key) const override { return memory_.GetInt(key); }
  void SetInt(std::string_view key, int32_t value) override;
  std::string GetString(std::string_view key) const override { return memory_.GetString(key); }
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void WriteAtomically(const std::function<void()>& writes) override;
  // Every write is already on its way to IndexedDB.
  void Save() override {}
  // In memory when the browser gave no IndexedDB; disk full once the browser refused a write for
  // want of space, until a write goes through again (a refused write is kept in memory only).
  SaveStatus status() const override;

 private:
  WebStore() = default;

  MemoryStore memory_;
  bool persistent_ = false;
};

}  // namespace dash
