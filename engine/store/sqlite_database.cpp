/*
 * Wraps one SQLite connection from open to close. Open hands out either a configured connection or
 * a code and message; Execute and QueryText each prepare a temporary SqliteStatement, run it and
 * finalize it before returning.
 */
#include "engine/store/sqlite_database.h"

#include "engine/store/sqlite_statement.h"

namespace dash {

SqliteDatabase::Opening SqliteDatabase::Open(const std::filesystem::path& file, int flags,
                                             int busy_timeout_ms) {
  sqlite3* handle = nullptr;
  Opening opening;
  opening.code = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  if (opening.code != SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails, and it holds the detailed message,
    // so the text is copied before the close. Without a handle only the generic text for the code
    // is left.
    opening.error = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(opening.code);
    sqlite3_close_v2(handle);
    return opening;
  }
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_busy_timeout(handle, busy_timeout_ms);
  // The constructor is private, which rules out make_unique.
  opening.database.reset(new SqliteDatabase(handle));
  return opening;
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(handle_); }

int SqliteDatabase::Execute(std::string_view sql) {
  SqliteStatement statement(handle_, sql);
  if (statement.prepare_code() != SQLITE_OK) return statement.prepare_code();
  int code = statement.Run();
  // A finished statement reports SQLITE_DONE, turned into SQLITE_OK so callers have one success
  // value.
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string SqliteDatabase::QueryText(std::string_view sql, int* code) {
  SqliteStatement statement(handle_, sql);
  int result = statement.prepare_code();
  std::string text;
  if (result == SQLITE_OK) {
    result = statement.Step();
    if (result == SQLITE_ROW) {
      text = statement.ColumnText(0);
      result = SQLITE_OK;
    } else if (result == SQLITE_DONE) {
      // No row is not an error: the text stays empty and the code is SQLITE_OK.
      result = SQLITE_OK;
    }
  }
  if (code) *code = result;
  return text;
}

std::string SqliteDatabase::error_message() const { return sqlite3_errmsg(handle_); }

}  // namespace dash
