#include "engine/store/sqlite_store.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

#include "engine/store/file_aside.h"
#include "engine/store/memory_store.h"
#include "engine/store/save_file.h"

namespace dash {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotKept = "progress will not be kept after the game closes";

OpenResult InMemory(std::string warning,
                    std::unique_ptr<MemoryStore> store = std::make_unique<MemoryStore>()) {
  OpenResult result;
  result.store = std::move(store);
  result.warning = std::move(warning);
  result.persistent = false;
  return result;
}

// The warning is one line for a log or a dialog, whatever SQLite or the OS put in the reason.
std::string Because(const std::string& reason) {
  std::string line;
  for (char c : reason) {
    const bool blank = static_cast<unsigned char>(c) < 0x20 || c == ' ';
    if (blank && (line.empty() || line.back() == ' ')) continue;
    line += blank ? ' ' : c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return " (" + line + ")";
}

bool FitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

// When the file can be read but not written, the player still sees their progress this session.
std::unique_ptr<MemoryStore> ReadOnlyCopy(const fs::path& file) {
  auto copy = std::make_unique<MemoryStore>();
  SqliteDatabase::Opening opened =
      SqliteDatabase::Open(file, SQLITE_OPEN_READONLY, SaveFile::kBusyTimeoutMs);
  if (!opened.database) return copy;
  SqliteStatement rows(opened.database->handle(), "SELECT k, v FROM kv");
  while (rows.Step() == SQLITE_ROW) {
    const std::string key = rows.ColumnText(0);
    if (rows.ColumnType(1) == SQLITE_TEXT) {
      copy->SetString(key, rows.ColumnText(1));
    } else if (rows.ColumnType(1) == SQLITE_INTEGER && FitsInt32(rows.ColumnInt(1))) {
      copy->SetInt(key, static_cast<int32_t>(rows.ColumnInt(1)));
    }
  }
  return copy;
}

}  // namespace

OpenResult SqliteStore::Open(const fs::path& file) {
  std::error_code error;
  const fs::path folder = file.parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, error);
    if (error) {
      return InMemory("could not create save folder " + folder.string() + Because(error.message()) +
                      "; " + std::string(kNotKept));
    }
  }

  const bool exists = fs::exists(file, error);
  if (error) {
    return InMemory("could not check save file " + file.string() + Because(error.message()) + "; " +
                    std::string(kNotKept));
  }
  if (!exists) {
    const std::string reason = SaveFile::Create(file);
    if (!reason.empty()) {
      return InMemory("could not create save file " + file.string() + Because(reason) + "; " +
                      std::string(kNotKept));
    }
  }

  SaveFile::Opening opening = SaveFile::OpenExisting(file);
  if (opening.state == SaveFile::State::kUnavailable) {
    return InMemory("could not open save file " + file.string() + Because(opening.reason) +
                        "; left it untouched, and " + std::string(kNotKept),
                    ReadOnlyCopy(file));
  }

  std::string warning;
  if (opening.state == SaveFile::State::kCorrupt) {
    const std::string unreadable =
        "save file " + file.string() + " was unreadable" + Because(opening.reason);
    const FileAside::Result aside = FileAside::Move(file, std::time(nullptr));
    if (!aside.moved) {
      return InMemory(unreadable + " and could not be moved aside" + Because(aside.error) +
                      "; left it as it is, and " + std::string(kNotKept));
    }
    const std::string kept = "; kept it as " + aside.aside.string();
    std::string reason = SaveFile::Create(file);
    if (reason.empty()) {
      opening = SaveFile::OpenExisting(file);
      reason = opening.reason;
    }
    if (opening.state != SaveFile::State::kReady) {
      return InMemory(unreadable + kept + " but could not start a new save" + Because(reason) +
                      "; " + std::string(kNotKept));
    }
    warning = unreadable + kept + " and started a new save";
  }

  OpenResult result;
  result.store.reset(new SqliteStore(std::move(opening.database), file));
  result.warning = std::move(warning);
  result.persistent = true;
  return result;
}

SqliteStore::SqliteStore(std::unique_ptr<SqliteDatabase> database, fs::path file)
    : database_(std::move(database)),
      file_(std::move(file)),
      select_(database_->handle(), "SELECT v FROM kv WHERE k = ?1"),
      upsert_(database_->handle(),
              "INSERT INTO kv(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v"),
      delete_(database_->handle(), "DELETE FROM kv WHERE k = ?1"),
      deleteAll_(database_->handle(), "DELETE FROM kv"),
      begin_(database_->handle(), "BEGIN IMMEDIATE"),
      commit_(database_->handle(), "COMMIT"),
      rollback_(database_->handle(), "ROLLBACK"),
      checkpoint_(database_->handle(), "PRAGMA wal_checkpoint(PASSIVE)") {}

SqliteStore::~SqliteStore() {
  if (!Flush()) {
    std::fprintf(stderr, "save file %s: %zu change(s) could not be written: %s\n", file_.c_str(),
                 pending_.size() + (deleteAllPending_ ? 1 : 0), lastError_.c_str());
  }
}

SqliteStore::Found SqliteStore::Find(std::string_view key) const {
  if (!pending_.empty()) {
    auto waiting = pending_.find(key);
    if (waiting != pending_.end()) return Found{waiting->second.has_value(), waiting->second};
  }
  if (deleteAllPending_) return {};

  Found found;
  int code = select_.BindText(1, key);
  if (code == SQLITE_OK) code = select_.Step();
  if (code == SQLITE_ROW) {
    found.present = true;
    const int type = select_.ColumnType(0);
    if (type == SQLITE_INTEGER && FitsInt32(select_.ColumnInt(0))) {
      found.value = static_cast<int32_t>(select_.ColumnInt(0));
    } else if (type == SQLITE_TEXT) {
      found.value = select_.ColumnText(0);
    }
  } else if (code != SQLITE_DONE) {
    NoteError(database_->error_message(), "reading it as missing");
  }
  select_.Reset();
  return found;
}

bool SqliteStore::HasKey(std::string_view key) const { return Find(key).present; }

int32_t SqliteStore::GetInt(std::string_view key) const {
  const Found found = Find(key);
  const int32_t* value = found.value ? std::get_if<int32_t>(&*found.value) : nullptr;
  return value ? *value : 0;
}

std::string SqliteStore::GetString(std::string_view key) const {
  Found found = Find(key);
  std::string* value = found.value ? std::get_if<std::string>(&*found.value) : nullptr;
  return value ? std::move(*value) : std::string();
}

void SqliteStore::SetInt(std::string_view key, int32_t value) { Write(key, Value(value)); }

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  Write(key, Value(std::string(value)));
}

void SqliteStore::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void SqliteStore::DeleteAll() {
  pending_.clear();
  deleteAllPending_ = true;
  Flush();
}

void SqliteStore::WriteAtomically(const std::function<void()>& writes) {
  struct Depth {
    SqliteStore& store;
    ~Depth() {
      if (--store.atomicDepth_ == 0) store.Flush();
    }
  };
  ++atomicDepth_;
  Depth depth{*this};
  writes();
}

void SqliteStore::Save() {
  Flush();
  // PASSIVE never waits on readers, so this cannot stall a frame.
  checkpoint_.Run();
}

void SqliteStore::Write(std::string_view key, PendingValue value) {
  pending_.insert_or_assign(std::string(key), std::move(value));
  Flush();
}

bool SqliteStore::Flush() {
  if (atomicDepth_ > 0 || !has_unsaved_writes()) return true;
  if (!ApplyPending()) return false;
  pending_.clear();
  deleteAllPending_ = false;
  if (!lastError_.empty()) {
    std::fprintf(stderr, "save file %s: writing works again\n", file_.c_str());
    lastError_.clear();
  }
  return true;
}

bool SqliteStore::ApplyPending() {
  int code = begin_.Run();
  if (code == SQLITE_DONE && deleteAllPending_) code = deleteAll_.Run();
  for (const auto& [key, value] : pending_) {
    if (code != SQLITE_DONE) break;
    SqliteStatement& statement = value ? upsert_ : delete_;
    code = statement.BindText(1, key);
    if (code == SQLITE_OK && value) {
      if (const int32_t* number = std::get_if<int32_t>(&*value)) {
        code = statement.BindInt(2, *number);
      } else {
        code = statement.BindText(2, std::get<std::string>(*value));
      }
    }
    if (code == SQLITE_OK) {
      code = statement.Run();
    } else {
      statement.Reset();
    }
  }
  if (code == SQLITE_DONE) code = commit_.Run();
  if (code == SQLITE_DONE) return true;

  NoteError(sqlite3_errstr(code), "keeping changes in memory until they can be written");
  if (sqlite3_get_autocommit(database_->handle()) == 0) rollback_.Run();
  return false;
}

void SqliteStore::NoteError(const std::string& reason, const char* consequence) const {
  // One line per new problem, not one per frame that retries.
  if (reason != lastError_) {
    std::fprintf(stderr, "save file %s: %s; %s\n", file_.c_str(), reason.c_str(), consequence);
  }
  lastError_ = reason;
}

}  // namespace dash
