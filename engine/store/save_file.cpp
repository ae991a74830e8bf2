#include "engine/store/save_file.h"

#include "engine/store/sqlite_statement.h"

namespace dash {
namespace {

namespace fs = std::filesystem;

SaveFile::State StateForError(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return SaveFile::State::kCorrupt;
    default:
      return SaveFile::State::kUnavailable;
  }
}

SaveFile::Opening Failed(SaveFile::State state, std::string reason, int code = SQLITE_OK) {
  SaveFile::Opening opening;
  opening.state = state;
  opening.reason = std::move(reason);
  opening.code = code;
  return opening;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

}  // namespace

SaveFile::Opening SaveFile::OpenExisting(const fs::path& file, int busy_timeout_ms) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return Failed(State::kUnavailable, error.message());
  // SQLite would take an empty file for a new database, but ours are never empty (Create
  // renames a finished file into place), so this is a save that got wiped.
  if (size == 0) return Failed(State::kCorrupt, "file is empty");

  SqliteDatabase::Opening opened =
      SqliteDatabase::Open(file, SQLITE_OPEN_READWRITE, busy_timeout_ms);
  if (!opened.database) return Failed(StateForError(opened.code), opened.error, opened.code);
  // A file we may read but not write opens read-only without a word; say so now rather than at
  // the first write.
  if (sqlite3_db_readonly(opened.database->handle(), "main") == 1) {
    return Failed(State::kUnavailable, "attempt to write a readonly database", SQLITE_READONLY);
  }
  SqliteDatabase& database = *opened.database;

  // Look without touching: a file we may move aside must stay exactly as we found it, with its
  // -wal untouched by the checkpoint SQLite would otherwise run on close.
  sqlite3_db_config(database.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.Execute("PRAGMA query_only=1");

  int code = SQLITE_OK;
  const std::string integrity = database.QueryText("PRAGMA integrity_check", &code);
  if (code != SQLITE_OK) return Failed(StateForError(code), database.error_message(), code);
  if (integrity != "ok") {
    constexpr std::string_view kBanner = "*** in database main ***";
    std::string_view problem = integrity;
    if (problem.substr(0, kBanner.size()) == kBanner) problem.remove_prefix(kBanner.size());
    return Failed(State::kCorrupt, "integrity check failed: " + std::string(problem));
  }

  bool needs_table = false;
  {
    SqliteStatement table(database.handle(),
                          "SELECT sql FROM sqlite_master WHERE type='table' AND name='kv'");
    code = table.Step();
    if (code == SQLITE_ROW) {
      if (table.ColumnText(0) != kTableSql) {
        return Failed(State::kCorrupt, "its kv table has another layout");
      }
    } else if (code == SQLITE_DONE) {
      const std::string objects = database.QueryText("SELECT count(*) FROM sqlite_master", &code);
      if (code != SQLITE_OK) return Failed(StateForError(code), database.error_message(), code);
      if (objects != "0") return Failed(State::kCorrupt, "it holds other data, not a save");
      needs_table = true;
    } else {
      return Failed(StateForError(code), database.error_message(), code);
    }
  }

  database.Execute("PRAGMA query_only=0");
  sqlite3_db_config(database.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  // A process crash cannot lose a committed WAL frame, so NORMAL keeps every finished write
  // while sparing an fsync per write.
  const std::string mode = database.QueryText("PRAGMA journal_mode=WAL", &code);
  if (code == SQLITE_OK && mode != "wal") {
    return Failed(State::kUnavailable, "could not switch it to WAL (" + mode + ")", SQLITE_BUSY);
  }
  if (code == SQLITE_OK) code = database.Execute("PRAGMA synchronous=NORMAL");
  if (code == SQLITE_OK && needs_table) code = database.Execute(kTableSql);
  if (code != SQLITE_OK) return Failed(StateForError(code), database.error_message(), code);

  Opening ready;
  ready.state = State::kReady;
  ready.database = std::move(opened.database);
  return ready;
}

std::string SaveFile::Create(const fs::path& file, int busy_timeout_ms, int* code_out) {
  int ignored_code = SQLITE_OK;
  int& failure = code_out ? *code_out : ignored_code;
  failure = SQLITE_OK;
  const fs::path draft = WithSuffix(file, ".new");
  std::error_code ignored;
  // A draft left by a crash during an earlier Create is ours and holds nothing.
  fs::remove(draft, ignored);
  fs::remove(WithSuffix(draft, "-journal"), ignored);
  fs::remove(WithSuffix(draft, "-wal"), ignored);
  fs::remove(WithSuffix(draft, "-shm"), ignored);

  {
    SqliteDatabase::Opening opened =
        SqliteDatabase::Open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busy_timeout_ms);
    if (!opened.database) {
      failure = opened.code;
      return opened.error;
    }
    // An empty draft needs no sync: lost to a power cut, it reads as an empty file, which is
    // moved aside for another fresh save. Made in WAL mode, it needs no switch (and no sync)
    // when it is opened.
    int code = opened.database->Execute("PRAGMA synchronous=OFF");
    if (code == SQLITE_OK) opened.database->QueryText("PRAGMA journal_mode=WAL", &code);
    if (code == SQLITE_OK) code = opened.database->Execute(kTableSql);
    if (code != SQLITE_OK) {
      failure = code;
      std::string reason = opened.database->error_message();
      opened.database.reset();
      fs::remove(draft, ignored);
      return reason;
    }
  }

  // A -wal without its database is unreadable on its own, and SQLite would replay it into the
  // new file as if it belonged there.
  fs::remove(WithSuffix(file, "-wal"), ignored);
  fs::remove(WithSuffix(file, "-shm"), ignored);

  std::error_code error;
  fs::rename(draft, file, error);
  if (error) {
    fs::remove(draft, ignored);
    failure = SQLITE_IOERR;
    return error.message();
  }
  return {};
}

}  // namespace dash
