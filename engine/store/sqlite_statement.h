#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace dash {

// One prepared statement. Values only ever reach SQL through Bind*, never through the text.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* database, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // SQLITE_OK when the statement compiled; every other call fails with this code otherwise.
  int prepare_code() const { return prepareCode_; }

  int BindText(int index, std::string_view text);
  int BindInt(int index, int64_t value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Makes the statement ready to run again and drops its bindings.
  void Reset();
  // Steps to completion and resets: for statements whose rows are not needed.
  int Run();

  int ColumnType(int column) const;
  int64_t ColumnInt(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepareCode_ = SQLITE_MISUSE;
};

}  // namespace dash
