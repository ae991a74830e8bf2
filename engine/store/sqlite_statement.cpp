/*
 * Owns one prepared statement through binding, stepping and reading columns. If preparing fails,
 * the statement stays null and the bind and step calls return the prepare code, so a caller may
 * check just the last result.
 */
#include "engine/store/sqlite_statement.h"

namespace dash {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
  prepareCode_ =
      sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  // SQL that is empty or only a comment prepares as SQLITE_OK with no statement; recording an
  // error keeps later calls from reporting success.
  if (prepareCode_ == SQLITE_OK && statement_ == nullptr) prepareCode_ = SQLITE_MISUSE;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

int SqliteStatement::BindText(int index, std::string_view text) {
  if (statement_ == nullptr) return prepareCode_;
  // An empty view may carry a null pointer, which SQLite would store as NULL instead of "".
  const char* data = text.empty() ? "" : text.data();
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
  return sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::BindInt(int index, int64_t value) {
  if (statement_ == nullptr) return prepareCode_;
  return sqlite3_bind_int64(statement_, index, value);
}

int SqliteStatement::Step() {
  if (statement_ == nullptr) return prepareCode_;
  return sqlite3_step(statement_);
}

void SqliteStatement::Reset() {
  if (statement_ == nullptr) return;
  sqlite3_reset(statement_);
  // sqlite3_reset keeps bound values, so they are cleared separately and a parameter left unbound
  // next time is NULL.
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::Run() {
  int code = Step();
  while (code == SQLITE_ROW) code = Step();
  // The code was taken from the last step, so resetting does not disturb it, and the statement is
  // ready to be bound again.
  Reset();
  return code;
}

int SqliteStatement::ColumnType(int column) const {
  return statement_ ? sqlite3_column_type(statement_, column) : SQLITE_NULL;
}

int64_t SqliteStatement::ColumnInt(int column) const {
  return statement_ ? sqlite3_column_int64(statement_, column) : 0;
}

std::string SqliteStatement::ColumnText(int column) const {
  if (statement_ == nullptr) return {};
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) return {};
  // The byte count is asked for after sqlite3_column_text, which may convert the value, and it
  // preserves zero bytes inside the text.
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace dash
