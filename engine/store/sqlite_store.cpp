/*
 * Keeps a key-value map in memory and mirrors its changes into a SQLite table. Open probes the
 * path and returns either a store with a connection or a detached one with a warning. Setters
 * update values_ and pending_ together, then call Flush, which has ApplyPending write the queue
 * and clears it only after COMMIT succeeds. A failure goes through Refused, whose
 * refusedThisFrame_ flag makes later writes merely queue until Retry or Checkpoint clears it. A
 * detached store that may retry goes through TryReopen, which attaches the file and flushes the
 * queue.
 */
#include "engine/store/sqlite_store.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

#include "engine/core/file_kind.h"
#include "engine/core/log.h"
#include "engine/store/file_aside.h"
#include "engine/store/save_file.h"
#include "engine/store/sqlite_statement.h"

namespace dash {
namespace {

namespace fs = std::filesystem;

using Values =
    std::map<std::string, std::optional<std::variant<int32_t, std::string>>, std::less<>>;

constexpr std::string_view kNotKept = "progress will not be kept after the game closes";
constexpr std::string_view kKeptForLater = "keeping progress in memory until it can be saved";
// Below this much free space a failed write is the disk being full, whatever error it gave.
constexpr uintmax_t kFullBelowBytes = 256 * 1024;
// The last write of a closing game may wait a little longer for another program.
constexpr int kClosingBusyTimeoutMs = 1000;

// The warning is one line for a log or a dialog, whatever SQLite or the OS put in the reason.
std::string Because(const std::string& reason) {
  // Runs of spaces and control characters shrink to one space and those at either end vanish:
  // "disk\n  full\n" becomes " (disk full)".
  std::string line;
  for (char c : reason) {
    // The cast keeps UTF-8 bytes of 0x80 and above, negative in a signed char, from counting as
    // control characters.
    const bool blank = static_cast<unsigned char>(c) < 0x20 || c == ' ';
    if (blank && (line.empty() || line.back() == ' ')) continue;
    line += blank ? ' ' : c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return " (" + line + ")";
}

// A bare name such as "save.db" has an empty parent path, which space() and access() cannot look
// up.
fs::path Folder(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// += appends to the path's text without a separator: "save.db" and "-wal" give "save.db-wal",
// where /= would give "save.db/-wal".
fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// What a refusal means for the player's progress.
SaveStatus Classify(int code, const fs::path& file) {
  // Extended codes keep the primary one in their low byte: SQLITE_IOERR_SHMSIZE is 4874, and 4874
  // & 0xff is 10, SQLITE_IOERR.
  const int primary = code & 0xff;
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN) {
    return SaveStatus::kReadOnly;
  }
  // This overload does not throw; when the query fails, the free-space figure is ignored and only
  // the code can report a full disk.
  std::error_code error;
  const fs::space_info space = fs::space(Folder(file), error);
  // The shared-memory index grows by writing to its file: only a full disk refuses that.
  if (primary == SQLITE_FULL || code == SQLITE_IOERR_SHMSIZE ||
      (!error && space.available < kFullBelowBytes)) {
    return SaveStatus::kDiskFull;
  }
  // The folder must be writable too, because SQLite creates its -wal and -shm files there. A file
  // that does not exist yet is judged by its folder alone.
  if (access(Folder(file).c_str(), W_OK) != 0 ||
      (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0)) {
    return SaveStatus::kReadOnly;
  }
  // What is left, such as another program's lock, counts as temporary.
  return SaveStatus::kWaiting;
}

// A read-only location gets kNotKept even where Open pairs it with kRetry and the store goes on
// trying.
std::string_view Consequence(SaveStatus status) {
  return status == SaveStatus::kDiskFull || status == SaveStatus::kWaiting ? kKeptForLater
                                                                           : kNotKept;
}

// A save never holds integers beyond 32 bits, but a hand-edited one may; they read as the
// nearest value the game can hold.
int32_t Clamped(int64_t value, const std::string& key, const fs::path& file) {
  // The limits are 64-bit so that the comparison comes before any narrowing: 3000000000 reads as
  // 2147483647 instead of wrapping to a negative number.
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  if (value >= kMin && value <= kMax) return static_cast<int32_t>(value);
  const int32_t clamped = static_cast<int32_t>(value < kMin ? kMin : kMax);
  LogLine("save file " + file.string() + ": " + key + " held " + std::to_string(value) +
          ", out of range; reading it as " + std::to_string(clamped));
  return clamped;
}

// False means stepping ended in an error, a failed prepare included. Rows read before the error
// remain in values, so callers must discard the map.
bool LoadValues(SqliteDatabase& database, const fs::path& file, Values& values) {
  SqliteStatement rows(database.handle(), "SELECT k, v FROM kv");
  int code = rows.Step();
  for (; code == SQLITE_ROW; code = rows.Step()) {
    const std::string key = rows.ColumnText(0);
    // The entry is created before the type is checked, so a blob, real or NULL leaves an empty
    // optional: HasKey finds the key, while GetInt gives 0 and GetString an empty string.
    auto& value = values[key];
    if (rows.ColumnType(1) == SQLITE_TEXT) {
      value = rows.ColumnText(1);
    } else if (rows.ColumnType(1) == SQLITE_INTEGER) {
      value = Clamped(rows.ColumnInt(1), key, file);
    }
  }
  return code == SQLITE_DONE;
}

// SQLite's URI form of a path: only the characters the URI itself uses need escaping.
std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  // Bytes must be unsigned here: 0xC3 then prints as %C3, whereas a negative char would widen to
  // FFFFFFC3 and be cut to %FF by the four-byte buffer.
  for (unsigned char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?immutable=1";
}

// What can be read of a file the store cannot use for writing. A WAL save read-only needs its
// -shm, which a read-only folder cannot make; immutable=1 reads the main file without it (a log
// left by a crash is then missed, which only a crash and a lost write permission together do).
std::optional<Values> ReadValues(const fs::path& file) {
  // The ordinary open goes first because it also sees the log. Failing to open or to read every
  // row leads to the immutable attempt, which fills a new map so that partial rows are never
  // returned.
  for (bool immutable : {false, true}) {
    SqliteDatabase::Opening opened =
        immutable
            ? SqliteDatabase::Open(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                   SaveFile::kLaunchBusyTimeoutMs)
            : SqliteDatabase::Open(file, SQLITE_OPEN_READONLY, SaveFile::kLaunchBusyTimeoutMs);
    if (!opened.database) continue;
    Values values;
    if (LoadValues(*opened.database, file, values)) return values;
  }
  return std::nullopt;
}

}  // namespace

// Holds the statements that each flush reuses. The database must stay the first member: handle()
// is needed to prepare the statements, and reverse destruction order then removes them before
// their connection.
struct SqliteStore::Connection {
  explicit Connection(std::unique_ptr<SqliteDatabase> opened)
      : database(std::move(opened)),
        upsert(handle(),
               "INSERT INTO kv(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v"),
        remove(handle(), "DELETE FROM kv WHERE k = ?1"),
        removeAll(handle(), "DELETE FROM kv"),
        begin(handle(), "BEGIN IMMEDIATE"),
        commit(handle(), "COMMIT"),
        rollback(handle(), "ROLLBACK"),
        userVersion(handle(), "PRAGMA user_version") {}

  sqlite3* handle() const { return database->handle(); }

  std::unique_ptr<SqliteDatabase> database;
  SqliteStatement upsert;
  SqliteStatement remove;
  SqliteStatement removeAll;
  // IMMEDIATE takes the write lock at once, so another writer's lock shows up here, before any
  // change has been made.
  SqliteStatement begin;
  SqliteStatement commit;
  SqliteStatement rollback;
  SqliteStatement userVersion;
};

OpenResult SqliteStore::Detached(const fs::path& file, std::string warning, Reopen reopen,
                                 SaveStatus status, Values values) {
  // The constructor is private, which puts it out of reach of std::make_unique.
  auto* store = new SqliteStore(file, nullptr, std::move(values));
  store->reopen_ = reopen;
  store->status_ = status;
  OpenResult result;
  result.store.reset(store);
  result.warning = std::move(warning);
  result.persistent = false;
  return result;
}

OpenResult SqliteStore::Open(const fs::path& file) {
  std::error_code error;
  const fs::path folder = file.parent_path();
  if (!folder.empty()) {
    // A folder that already exists leaves error clear, so this is also the normal path of later
    // launches.
    fs::create_directories(folder, error);
    if (error) {
      return Detached(file,
                      "could not create save folder " + folder.string() + Because(error.message()) +
                          "; playing on an in-memory save: " + std::string(kNotKept),
                      Reopen::kNever, SaveStatus::kInMemory);
    }
  }

  // Opening a fifo waits forever, and a device is no place for a save: refuse before SQLite
  // opens anything.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path path = WithSuffix(file, suffix);
    const std::string what = NotARegularFile(path, true);
    if (!what.empty()) {
      return Detached(file,
                      "could not open save file " + file.string() + " (" + path.string() + " is " +
                          what + ", not a regular file); left it alone, playing on an in-memory " +
                          "save: " + std::string(kNotKept),
                      Reopen::kNever, SaveStatus::kInMemory);
    }
  }

  const bool exists = fs::exists(file, error);
  if (error) {
    return Detached(file,
                    "could not check save file " + file.string() + Because(error.message()) +
                        "; playing on an in-memory save: " + std::string(kNotKept),
                    Reopen::kNever, SaveStatus::kInMemory);
  }
  if (!exists) {
    // Starts as SQLITE_OK so that a failure which sets no code is still classified, by free space
    // and access rights.
    int code = SQLITE_OK;
    const std::string reason = SaveFile::Create(file, SaveFile::kLaunchBusyTimeoutMs, &code);
    if (!reason.empty()) {
      const SaveStatus status = Classify(code, file);
      return Detached(file,
                      "could not create save file " + file.string() + Because(reason) + "; " +
                          std::string(Consequence(status)),
                      Reopen::kRetry, status);
    }
  }

  SaveFile::Opening opening = SaveFile::OpenExisting(file, SaveFile::kLaunchBusyTimeoutMs);
  if (opening.state == SaveFile::State::kUnavailable) {
    const std::string unusable = "could not open save file " + file.string() +
                                 Because(opening.reason) + "; left it untouched";
    // A retry is allowed only when the old values could be read, so that later writes build on
    // them. Otherwise kNever keeps a game that started empty from being written into the existing
    // save.
    std::optional<Values> values = ReadValues(file);
    if (!values) {
      return Detached(file, unusable + ", could not read it either, and " + std::string(kNotKept),
                      Reopen::kNever, SaveStatus::kInMemory);
    }
    const SaveStatus status = Classify(opening.code, file);
    return Detached(file, unusable + ", and " + std::string(Consequence(status)), Reopen::kRetry,
                    status, std::move(*values));
  }

  std::string warning;
  if (opening.state == SaveFile::State::kCorrupt) {
    const std::string unreadable =
        "save file " + file.string() + " was unreadable" + Because(opening.reason);
    // The damaged file has to give up its name first, because the new save is created under the
    // same path.
    const FileAside::Result aside = FileAside::Move(file, std::time(nullptr));
    if (!aside.moved) {
      return Detached(file,
                      unreadable + " and could not be moved aside" + Because(aside.error) +
                          "; left it as it is, and " + std::string(kNotKept),
                      Reopen::kNever, SaveStatus::kInMemory);
    }
    const std::string kept = "; kept it as " + aside.aside.string();
    std::string reason = SaveFile::Create(file, SaveFile::kLaunchBusyTimeoutMs);
    // If Create fails, opening still holds kCorrupt, so the state check below catches that failure
    // as well as a failed open.
    if (reason.empty()) {
      opening = SaveFile::OpenExisting(file, SaveFile::kLaunchBusyTimeoutMs);
      reason = opening.reason;
    }
    if (opening.state != SaveFile::State::kReady) {
      const SaveStatus status = Classify(opening.code, file);
      return Detached(file,
                      unreadable + kept + " but could not start a new save" + Because(reason) +
                          "; " + std::string(Consequence(status)),
                      Reopen::kRetry, status);
    }
    warning = unreadable + kept + " and started a new save";
  }

  Values values;
  if (!LoadValues(*opening.database, file, values)) {
    return Detached(file,
                    "could not read save file " + file.string() +
                        Because(opening.database->error_message()) + "; left it untouched, and " +
                        std::string(kNotKept),
                    Reopen::kNever, SaveStatus::kInMemory);
  }
  // The store is built without a connection and Attach adds it, because the log hook needs the
  // store's address.
  auto* store = new SqliteStore(file, nullptr, std::move(values));
  store->Attach(std::move(opening.database));
  // The hook sees only commits made through this connection, so logPages_ stays 0 until
  // StartLogAfresh makes the first one.
  if (store->logPages_ == 0) store->StartLogAfresh();
  OpenResult result;
  result.store.reset(store);
  result.warning = std::move(warning);
  result.persistent = true;
  return result;
}

SqliteStore::SqliteStore(fs::path file, std::unique_ptr<Connection> connection, Values values)
    : file_(std::move(file)), connection_(std::move(connection)), values_(std::move(values)) {}

SqliteStore::~SqliteStore() {
  // A closing store does not wait for the frame count, but it tries the file only if something is
  // queued.
  if (!connection_ && reopen_ == Reopen::kRetry && has_unsaved_writes()) TryReopen();
  if (connection_) sqlite3_busy_timeout(connection_->handle(), kClosingBusyTimeoutMs);
  // With nothing queued Flush returns true even without a connection, so such a quit logs nothing.
  // A kNever store also stays silent; its opening warning already told of the loss.
  if (!Flush() && reopen_ == Reopen::kRetry) {
    // A pending DeleteAll counts as one change: with three keys set after it, the line reports 4.
    LogLine("save file " + file_.string() + ": " +
            std::to_string(pending_.size() + (deleteAllPending_ ? 1 : 0)) +
            " change(s) could not be written: " + lastError_);
  }
  // Closing the last connection folds the log into the file: the one checkpoint of a quit.
}

void SqliteStore::Attach(std::unique_ptr<SqliteDatabase> database) {
  // Commits now happen during play, so this replaces the timeout the file was opened with.
  sqlite3_busy_timeout(database->handle(), SaveFile::kFrameBusyTimeoutMs);
  // Our hook replaces SQLite's automatic checkpoint, which would sync the disk in the middle of
  // a frame; the log is folded in at quiet moments instead (Checkpoint, and closing).
  sqlite3_wal_hook(
      database->handle(),
      [](void* self, sqlite3*, const char*, int pages) {
        // SQLite passes the log's total page count, not its growth, hence the plain assignment.
        // The pointer stays valid because the store owns the connection.
        static_cast<SqliteStore*>(self)->logPages_ = pages;
        return SQLITE_OK;
      },
      this);
  // Moving the unique_ptr does not change the sqlite3 handle, so the timeout and hook set above
  // still apply.
  connection_ = std::make_unique<Connection>(std::move(database));
  status_ = SaveStatus::kSaved;
}

bool SqliteStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t SqliteStore::GetInt(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end() || !found->second) return 0;
  // get_if gives null for the other type, so a key holding the text "12" reads as 0; nothing is
  // converted.
  const int32_t* value = std::get_if<int32_t>(&*found->second);
  return value ? *value : 0;
}

std::string SqliteStore::GetString(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end() || !found->second) return {};
  const std::string* value = std::get_if<std::string>(&*found->second);
  return value ? *value : std::string();
}

void SqliteStore::SetInt(std::string_view key, int32_t value) { Write(key, Value(value)); }

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  Write(key, Value(std::string(value)));
}

void SqliteStore::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void SqliteStore::DeleteAll() {
  values_.clear();
  // Older queued writes would be wiped anyway. ApplyPending runs the wipe before the queue, so
  // keys set after this call survive it.
  pending_.clear();
  deleteAllPending_ = true;
  if (!refusedThisFrame_) Flush();
}

void SqliteStore::WriteAtomically(const std::function<void()>& writes) {
  // The destructor runs even if writes throws, and whatever was queued by then is still flushed.
  // With one nested call the depth goes 1, 2, 1, 0, and only the step to 0 flushes, in a single
  // transaction.
  struct Depth {
    SqliteStore& store;
    ~Depth() {
      if (--store.atomicDepth_ == 0 && !store.refusedThisFrame_) store.Flush();
    }
  };
  ++atomicDepth_;
  Depth depth{*this};
  writes();
}

void SqliteStore::Save() {
  if (!refusedThisFrame_) Flush();
}

void SqliteStore::Retry() {
  // Allows one new attempt; if it fails, Refused sets the flag again and the frame's other writes
  // only queue.
  refusedThisFrame_ = false;
  if (connection_) {
    Flush();
  } else if (reopen_ == Reopen::kRetry && ++framesDetached_ >= kReopenEveryFrames) {
    framesDetached_ = 0;
    TryReopen();
  }
}

void SqliteStore::Checkpoint() {
  refusedThisFrame_ = false;
  if (!connection_) {
    if (reopen_ == Reopen::kRetry) TryReopen();
    return;
  }
  // Queued writes go first so that the checkpoint can include them. A refusal, or a log of 999
  // pages, ends the call here.
  if (!Flush() || logPages_ < kCheckpointPages) return;
  int logged = 0, folded = 0;
  // PASSIVE does not wait for readers or writers, so it can return SQLITE_OK with work left: 900
  // of 1200 pages folded keeps logPages_ as it is, and the next call tries again.
  const int code = sqlite3_wal_checkpoint_v2(connection_->handle(), nullptr,
                                             SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
  if (code != SQLITE_OK || folded < logged) return;  // a reader was in the way: next time
  // Must come before StartLogAfresh, whose commit sets the new count through the hook; zeroing
  // afterwards would erase it.
  logPages_ = 0;
  StartLogAfresh();
}

// The first commit into an empty log writes the log's header and syncs it: make that commit now,
// at a quiet moment, rather than in the next frame. Flipping the header's user version is the
// smallest change SQLite does not skip as a no-op.
void SqliteStore::StartLogAfresh() {
  Connection& c = *connection_;
  int version = 0;
  if (c.userVersion.Step() == SQLITE_ROW) version = static_cast<int>(c.userVersion.ColumnInt(0));
  // Without the reset, the row just read would keep a read transaction open across the write
  // below.
  c.userVersion.Reset();
  c.database->Execute("PRAGMA user_version=" + std::to_string(version ^ 1));
}

void SqliteStore::Write(std::string_view key, PendingValue value) {
  if (value) {
    values_.insert_or_assign(std::string(key), StoredValue(*value));
  } else if (auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
  }
  // One entry per key: setting 5 and then 7 while the disk refuses stores only 7. The move comes
  // last because values_ needed its copy first.
  pending_.insert_or_assign(std::string(key), std::move(value));
  if (!refusedThisFrame_) Flush();
}

bool SqliteStore::Flush() {
  // True here means "not refused", not "stored": inside WriteAtomically the queue waits for the
  // outermost call to end.
  if (atomicDepth_ > 0 || !has_unsaved_writes()) return true;
  // On failure the queue stays whole; the transaction was not committed, so the next attempt
  // replays all of it.
  if (!connection_ || !ApplyPending()) return false;
  pending_.clear();
  deleteAllPending_ = false;
  // A non-empty lastError_ means a refusal came before, so recovery is logged once and not on each
  // flush.
  if (!lastError_.empty()) {
    LogLine("save file " + file_.string() + ": writing works again");
    lastError_.clear();
  }
  status_ = SaveStatus::kSaved;
  return true;
}

bool SqliteStore::ApplyPending() {
  Connection& c = *connection_;
  // code carries the result from step to step: anything but SQLITE_DONE skips the remaining writes
  // and the COMMIT.
  int code = c.begin.Run();
  if (code == SQLITE_DONE && deleteAllPending_) code = c.removeAll.Run();
  for (const auto& [key, value] : pending_) {
    if (code != SQLITE_DONE) break;
    SqliteStatement& statement = value ? c.upsert : c.remove;
    code = statement.BindText(1, key);
    // Binding succeeds with SQLITE_OK but running with SQLITE_DONE, so the two checks differ. A
    // delete has no second parameter.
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
      // Run resets by itself; after a failed bind this must be done here, or old bindings would
      // carry over to the next use.
      statement.Reset();
    }
  }
  if (code == SQLITE_DONE) code = c.commit.Run();
  if (code == SQLITE_DONE) return true;

  Refused(code, sqlite3_errstr(code), "keeping changes in memory until they can be written");
  // Autocommit is 0 only while a transaction is open. If BEGIN failed, or SQLite already rolled
  // back by itself, a ROLLBACK would be an error.
  if (sqlite3_get_autocommit(c.handle()) == 0) c.rollback.Run();
  return false;
}

bool SqliteStore::TryReopen() {
  // The path may have changed since launch, so the file type is checked again before SQLite opens
  // it.
  if (!NotARegularFile(file_, true).empty()) return false;
  std::error_code error;
  if (!fs::exists(file_, error)) {
    if (error) return false;
    int code = SQLITE_OK;
    const std::string reason = SaveFile::Create(file_, SaveFile::kFrameBusyTimeoutMs, &code);
    if (!reason.empty()) {
      Refused(code, reason, std::string(kKeptForLater).c_str());
      return false;
    }
  }
  SaveFile::Opening opening = SaveFile::OpenExisting(file_, SaveFile::kFrameBusyTimeoutMs);
  // Unlike Open, a corrupt file is not moved aside here; it is refused and the queue stays in
  // memory.
  if (opening.state != SaveFile::State::kReady) {
    Refused(opening.code, opening.reason, std::string(kKeptForLater).c_str());
    return false;
  }
  Attach(std::move(opening.database));
  LogLine("save file " + file_.string() + ": opened it at last; storing the progress kept so far");
  // The file's rows are not loaded again: values_ stays as it is and only queued changes are
  // written.
  return Flush();
}

void SqliteStore::Refused(int code, const std::string& reason, const char* consequence) {
  refusedThisFrame_ = true;
  status_ = Classify(code, file_);
  // One line per new problem, not one per frame that retries.
  if (reason != lastError_)
    LogLine("save file " + file_.string() + ": " + reason + "; " + consequence);
  // Set after the comparison, so the same reason stays quiet on later frames until a successful
  // Flush clears it.
  lastError_ = reason;
}

}  // namespace dash
