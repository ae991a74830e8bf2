#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/key_value_store.h"

namespace dash {

// Reads through to another store and keeps every write in memory, so a session that must leave
// the save as it found it (a demo played on the player's own progress) sees its own writes and
// nothing of them ever reaches the store below.
class OverlayStore final : public KeyValueStore {
 public:
  explicit OverlayStore(std::shared_ptr<const KeyValueStore> below) : below_(std::move(below)) {}

  bool HasKey(std::string_view key) const override;
  int32_t GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int32_t value) override;
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void WriteAtomically(const std::function<void()>& writes) override { writes(); }
  void Save() override {}

 private:
  // A key written or deleted here; monostate: deleted.
  using Value = std::variant<std::monostate, int32_t, std::string>;
  const Value* Written(std::string_view key) const;

  std::shared_ptr<const KeyValueStore> below_;
  std::map<std::string, Value, std::less<>> written_;
  // After DeleteAll nothing below shows through.
  bool cleared_ = false;
};

}  // namespace dash
