/*
 * Declares a key-value store backed by a single map with no file behind it, so Save has nothing to
 * do and Retry, Checkpoint and status keep the defaults of the base class.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/key_value_store.h"

namespace dash {

// A store that lives only as long as the process: for tests and benchmarks.
class MemoryStore final : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override;
  int32_t GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int32_t value) override;
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void WriteAtomically(const std::function<void()>& writes) override;
  void Save() override {}

 private:
  using Value = std::variant<int32_t, std::string>;
  // std::less<> lets find compare a string_view with the keys directly, without building a
  // std::string per lookup.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace dash
