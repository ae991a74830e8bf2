#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace dash {

// Owns one SQLite connection.
class SqliteDatabase {
 public:
  struct Opening {
    std::unique_ptr<SqliteDatabase> database;  // null when the open failed
    int code = SQLITE_OK;
    std::string error;
  };

  // `flags` are SQLITE_OPEN_* flags; the busy timeout is set before anything else runs.
  static Opening Open(const std::filesystem::path& file, int flags, int busy_timeout_ms);

  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* handle() const { return handle_; }
  // Runs SQL whose rows are not needed; returns the SQLite result code.
  int Execute(std::string_view sql);
  // Runs SQL that yields one text value (PRAGMA journal_mode...); empty on error.
  std::string QueryText(std::string_view sql, int* code = nullptr);
  std::string error_message() const;

 private:
  explicit SqliteDatabase(sqlite3* handle) : handle_(handle) {}
  sqlite3* handle_;
};

}  // namespace dash
