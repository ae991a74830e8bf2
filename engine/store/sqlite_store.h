#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/key_value_store.h"
#include "engine/store/open_result.h"
#include "engine/store/sqlite_database.h"
#include "engine/store/sqlite_statement.h"

namespace dash {

// The save file: one SQLite database in WAL mode. Each write is its own transaction, so it
// survives a crash of the process as soon as the call returns.
//
// A write the disk refuses (full, locked by another process) is not dropped: it stays in memory,
// reads keep seeing it, and it is retried with the next write, Save() and on destruction.
class SqliteStore final : public KeyValueStore {
 public:
  // Never fails: a damaged file is moved aside for a fresh one, and when no file can be written
  // the result holds a MemoryStore. Either way `warning` says what happened in one line.
  static OpenResult Open(const std::filesystem::path& file);

  ~SqliteStore() override;

  bool HasKey(std::string_view key) const override;
  int32_t GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int32_t value) override;
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void WriteAtomically(const std::function<void()>& writes) override;
  // Stores anything still waiting, then checkpoints the WAL if no reader is in the way.
  void Save() override;

  const std::filesystem::path& file() const { return file_; }
  // Writes that are only in memory so far because the disk refused them.
  bool has_unsaved_writes() const { return deleteAllPending_ || !pending_.empty(); }
  // The disk's last refusal; "" once everything is stored.
  const std::string& last_error() const { return lastError_; }

 private:
  using Value = std::variant<int32_t, std::string>;
  // nullopt marks a deleted key.
  using PendingValue = std::optional<Value>;

  SqliteStore(std::unique_ptr<SqliteDatabase> database, std::filesystem::path file);

  struct Found {
    bool present = false;
    // Empty also for a present value of a type this class never writes.
    std::optional<Value> value;
  };

  // Looks in the writes still waiting first, then in the file.
  Found Find(std::string_view key) const;
  void Write(std::string_view key, PendingValue value);
  // Stores all pending writes in one transaction; false when the disk refused.
  bool Flush();
  bool ApplyPending();
  // Keeps `reason` for last_error() and logs it with what the store does about it.
  void NoteError(const std::string& reason, const char* consequence) const;

  std::unique_ptr<SqliteDatabase> database_;
  std::filesystem::path file_;
  mutable SqliteStatement select_;
  SqliteStatement upsert_;
  SqliteStatement delete_;
  SqliteStatement deleteAll_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement checkpoint_;

  std::map<std::string, PendingValue, std::less<>> pending_;
  bool deleteAllPending_ = false;
  int atomicDepth_ = 0;
  mutable std::string lastError_;
};

}  // namespace dash
