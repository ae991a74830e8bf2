#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/sqlite_database.h"

namespace dash {

// Opening, checking and creating the SQLite file behind SqliteStore.
class SaveFile {
 public:
  enum class State {
    kReady,        // sound, holds our table (or nothing yet), set up for writing
    kCorrupt,      // not a database, damaged, or someone else's data: safe to move aside
    kUnavailable,  // could not be used right now (locked, no permission...): leave it alone
  };

  struct Opening {
    State state = State::kUnavailable;
    std::string reason;                        // why it is not ready, for the player's message
    int code = SQLITE_OK;                      // SQLite's code for it, when it came from SQLite
    std::unique_ptr<SqliteDatabase> database;  // set only when ready
  };

  static constexpr std::string_view kTableSql =
      "CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID";
  // At launch the game may wait a moment for another program to let go of the file; once it
  // plays, a frame never waits on the disk for more than a few milliseconds.
  static constexpr int kLaunchBusyTimeoutMs = 250;
  static constexpr int kFrameBusyTimeoutMs = 2;

  // Opens a file that exists: checks it without writing to it, then switches it to WAL.
  static Opening OpenExisting(const std::filesystem::path& file, int busy_timeout_ms);

  // Makes a new empty save file at `file` (which must not exist). It is built under another name
  // and renamed into place, so a crash never leaves a half-made file that would later look
  // corrupt. Returns "" on success, else the reason (and SQLite's code in `code`).
  static std::string Create(const std::filesystem::path& file, int busy_timeout_ms,
                            int* code = nullptr);
};

}  // namespace dash
