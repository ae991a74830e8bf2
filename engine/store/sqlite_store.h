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

namespace dash {

// The save file: one SQLite database in WAL mode. Each write is its own transaction, so it
// survives a crash of the process as soon as the call returns; commits never sync to disk (a
// process crash cannot lose a committed WAL frame), and the log is folded into the file only at
// quiet moments (Checkpoint), so play never waits on the disk.
//
// Every value is also kept in memory, so reads never touch the disk. A write the disk refuses
// (full, locked by another program) is not dropped: it waits in memory, in order, reads keep
// seeing it, and it is retried once a frame (Retry) without holding the frame for more than a few
// milliseconds. When the file could not be opened at all, the store starts from what could be
// read of it, keeps the game's writes, and tries the file again about once a second.
class SqliteStore final : public KeyValueStore {
 public:
  // Never fails: a damaged file is moved aside for a fresh one, and when no file can be used the
  // store plays on from memory. Either way `warning` says what happened in one line.
  static OpenResult Open(const std::filesystem::path& file);

  // Frames between two attempts at opening a save file that could not be used.
  static constexpr int kReopenEveryFrames = 60;
  // Pages the log may hold before a quiet moment folds it into the file.
  static constexpr int kCheckpointPages = 1000;

  ~SqliteStore() override;

  bool HasKey(std::string_view key) const override;
  int32_t GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int32_t value) override;
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void WriteAtomically(const std::function<void()>& writes) override;
  void Save() override;
  void Retry() override;
  void Checkpoint() override;
  SaveStatus status() const override { return status_; }

  const std::filesystem::path& file() const { return file_; }
  // Writes that are only in memory so far because the disk refused them.
  bool has_unsaved_writes() const { return deleteAllPending_ || !pending_.empty(); }
  // The disk's last refusal; "" once everything is stored.
  const std::string& last_error() const { return lastError_; }
  // Pages in the write-ahead log that no checkpoint has folded into the file yet.
  int log_pages() const { return logPages_; }

 private:
  using Value = std::variant<int32_t, std::string>;
  // Empty for a present value of a type this class never writes.
  using StoredValue = std::optional<Value>;
  // nullopt marks a deleted key.
  using PendingValue = std::optional<Value>;
  struct Connection;
  enum class Reopen { kNever, kRetry };

  SqliteStore(std::filesystem::path file, std::unique_ptr<Connection> connection,
              std::map<std::string, StoredValue, std::less<>> values);
  static OpenResult Detached(const std::filesystem::path& file, std::string warning, Reopen reopen,
                             SaveStatus status,
                             std::map<std::string, StoredValue, std::less<>> values = {});

  void Write(std::string_view key, PendingValue value);
  // Stores all pending writes in one transaction; false when the disk refused.
  bool Flush();
  bool ApplyPending();
  bool TryReopen();
  void Attach(std::unique_ptr<SqliteDatabase> database);
  void StartLogAfresh();
  void Refused(int code, const std::string& reason, const char* consequence);

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;  // null while the file cannot be used
  std::map<std::string, StoredValue, std::less<>> values_;
  std::map<std::string, PendingValue, std::less<>> pending_;
  bool deleteAllPending_ = false;
  int atomicDepth_ = 0;
  // After a refusal, writes wait for the next frame's Retry instead of each waiting again.
  bool refusedThisFrame_ = false;
  Reopen reopen_ = Reopen::kNever;
  int framesDetached_ = 0;
  int logPages_ = 0;
  SaveStatus status_ = SaveStatus::kSaved;
  std::string lastError_;
};

}  // namespace dash
