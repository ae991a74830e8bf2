#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace dash::test {

// A plain SQLite connection for looking at (or tampering with) a save file behind the store's
// back.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  }
  ~RawDatabase() { sqlite3_close_v2(handle_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // Runs `sql`; returns "" or SQLite's error message.
  std::string Execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return "";
    std::string error = message ? message : sqlite3_errmsg(handle_);
    sqlite3_free(message);
    return error;
  }

  // The first column of the first row, "" when there is none, "error: ..." on failure.
  std::string QueryText(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      return std::string("error: ") + sqlite3_errmsg(handle_);
    }
    std::string text;
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
      const unsigned char* value = sqlite3_column_text(statement, 0);
      if (value) text = reinterpret_cast<const char*>(value);
    } else if (code != SQLITE_DONE) {
      text = std::string("error: ") + sqlite3_errmsg(handle_);
    }
    sqlite3_finalize(statement);
    return text;
  }

 private:
  sqlite3* handle_ = nullptr;
};

}  // namespace dash::test
