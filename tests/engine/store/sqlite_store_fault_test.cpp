// The save file under hostile conditions: odd files in its place, no write permission, a full
// disk, another program holding it. The player's progress must never vanish or hang the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/engine/store/faulty_disk.h"
#include "tests/engine/store/file_bytes.h"
#include "tests/engine/store/raw_database.h"
#include "tests/engine/store/temp_folder.h"

namespace dash {
namespace {

namespace fs = std::filesystem;

// The cast is not checked at run time, so use it only where Open is known to have made a
// SqliteStore.
SqliteStore& AsSqlite(OpenResult& opened) { return static_cast<SqliteStore&>(*opened.store); }

// Plays the part of the game loop with one Retry() per frame. Tests pass multiples of
// kReopenEveryFrames to run past that interval.
void Frames(KeyValueStore& store, int frames) {
  for (int i = 0; i < frames; ++i) store.Retry();
}

// The store closes when `opened` goes out of scope, so callers start from a closed save. A failed
// ASSERT here ends this helper, not the test that called it.
void MakeProgress(const fs::path& file) {
  OpenResult opened = SqliteStore::Open(file);
  ASSERT_TRUE(opened.persistent) << opened.warning;
  opened.store->SetInt("coin", 48250);
  opened.store->SetInt("kunai", 37);
  opened.store->SetString("5", "Unlocked");
}

// -- Something other than a file where the save goes ---------------------------------------------

struct OddFile {
  const char* name;
  const char* where;  // "save.db", "save.db-wal", ...
  // Receives the full path of `where` inside the test's folder, whereas the test opens save.db in
  // every case.
  std::function<void(const fs::path&)> make;
};

// GoogleTest finds this overload by argument type and prints the case's name; without it, a
// failure would show the struct as raw bytes.
void PrintTo(const OddFile& odd, std::ostream* out) { *out << odd.name; }

class SqliteStoreOddFileTest : public ::testing::TestWithParam<OddFile> {};

TEST_P(SqliteStoreOddFileTest, IsRefusedAtOnceAndTheGamePlaysOnInMemory) {
  test::TempFolder folder;
  const OddFile& odd = GetParam();
  const fs::path file = folder / "save.db";
  const fs::path odd_path = folder / odd.where;
  odd.make(odd_path);
  // symlink_status looks at a link itself, not its target, so a link replaced by something else
  // would be noticed in the comparison at the end.
  const fs::file_type type_before = fs::symlink_status(odd_path).type();
  // Opening a fifo waits for a writer that never comes: fail instead of hanging the suite.
  alarm(20);

  OpenResult opened = SqliteStore::Open(file);

  // Cancels the pending alarm, whose signal would otherwise end the whole test process during a
  // later test.
  alarm(0);
  EXPECT_FALSE(opened.persistent);
  EXPECT_EQ(opened.store->status(), SaveStatus::kInMemory);
  // rfind with position 0 tests for a prefix. The message names the save file first and then the
  // path that is odd, and these differ when the fifo stands in for the log or the index.
  EXPECT_EQ(opened.warning.rfind(
                "could not open save file " + file.string() + " (" + odd_path.string() + " is ", 0),
            0u)
      << opened.warning;
  EXPECT_NE(opened.warning.find("not a regular file"), std::string::npos) << opened.warning;
  EXPECT_EQ(opened.warning.find('\n'), std::string::npos);
  opened.store->SetInt("coin", 10);
  // Runs through two reopen intervals, so the value set above has to outlast them and the odd file
  // has to stay as it is throughout.
  Frames(*opened.store, SqliteStore::kReopenEveryFrames * 2);
  EXPECT_EQ(opened.store->GetInt("coin"), 10);
  // Closing the store first means the type check also covers whatever happens on close.
  opened.store.reset();
  EXPECT_EQ(fs::symlink_status(odd_path).type(), type_before) << "the odd file was touched";
}

void MakeFifo(const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreOddFileTest,
    ::testing::Values(OddFile{"Fifo", "save.db", MakeFifo},
                      OddFile{"FifoAsTheLog", "save.db-wal", MakeFifo},
                      OddFile{"FifoAsTheIndex", "save.db-shm", MakeFifo},
                      OddFile{"LinkToAFifo", "save.db",
                              [](const fs::path& path) {
                                // The fifo sits beside the save under another name, so save.db is
                                // a link and only following it leads to the fifo.
                                MakeFifo(path.parent_path() / "pipe");
                                fs::create_symlink(path.parent_path() / "pipe", path);
                              }},
                      OddFile{"LinkToADevice", "save.db",
                              [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
                      OddFile{"Socket", "save.db",
                              [](const fs::path& path) {
                                const int s = socket(AF_UNIX, SOCK_STREAM, 0);
                                sockaddr_un address{};
                                address.sun_family = AF_UNIX;
                                // The address starts zeroed and at most its size minus one bytes
                                // are copied, so the path keeps a terminating zero.
                                path.string().copy(address.sun_path, sizeof address.sun_path - 1);
                                ASSERT_EQ(
                                    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address),
                                    0);
                                // The socket file made by bind stays in the folder after its
                                // descriptor is closed.
                                close(s);
                              }}),
    [](const auto& p) { return std::string(p.param.name); });

// -- A save the game may read but not write ------------------------------------------------------

// Runs `check` where file permissions hold: in a child that gave up root when we are root.
// Returns what `check` returned ("" when all was well).
std::string WithoutRoot(const std::function<std::string()>& check) {
  // An ordinary user is already bound by permission bits, so the check runs in this process
  // without a fork.
  if (geteuid() != 0) return check();
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    // The group is changed first, because once setuid has given up root the process may no longer
    // change its group. The check runs only if both calls succeed.
    std::string result =
        (setgid(65534) == 0 && setuid(65534) == 0) ? check() : "could not drop root";
    if (result.empty()) result = "ok";
    (void)!write(report[1], result.data(), result.size());
    // _exit skips destructors and exit handlers inherited from the parent, so the child does not
    // clean up objects, such as the temporary folder, that the parent still uses.
    _exit(0);
  }
  // The parent has to close its copy of the write end, or the read loop would never see the end of
  // the pipe after the child exits.
  close(report[1]);
  std::string result;
  char buffer[512];
  for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) result.append(buffer, got);
  close(report[0]);
  waitpid(child, nullptr, 0);
  return result == "ok" ? "" : result;
}

TEST(SqliteStoreReadOnlyTest, ShowsTheRealProgressAndSaysItCannotBeSaved) {
  test::TempFolder folder;
  const fs::path file = folder / "save.db";
  MakeProgress(file);
  // A cleanly closed save has no log and no index beside it; a read-only folder cannot make one.
  fs::remove(folder / "save.db-shm");
  ASSERT_FALSE(fs::exists(folder / "save.db-wal"));
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  const std::string original = test::ReadBytes(file);

  // The check reports by returning text because it may run in a forked child, where a failed
  // EXPECT would be recorded in the child's memory and not reach this process.
  const std::string problem = WithoutRoot([&]() -> std::string {
    OpenResult opened = SqliteStore::Open(file);
    if (opened.persistent) return "opened for writing";
    if (opened.store->status() != SaveStatus::kReadOnly) return "status is not read-only";
    if (opened.warning.find("progress will not be kept") == std::string::npos) {
      return "warning: " + opened.warning;
    }
    if (opened.store->GetInt("coin") != 48250 || opened.store->GetInt("kunai") != 37 ||
        opened.store->GetString("5") != "Unlocked") {
      return "coins " + std::to_string(opened.store->GetInt("coin")) + ", kunai " +
             std::to_string(opened.store->GetInt("kunai"));
    }
    opened.store->SetInt("coin", 50000);
    // The new amount must outlast the frames and not fall back to the 48250 that is still in the
    // file.
    Frames(*opened.store, SqliteStore::kReopenEveryFrames * 2);
    if (opened.store->GetInt("coin") != 50000) return "the session's coins were lost";
    return "";
  });

  EXPECT_EQ(problem, "");
  // Comparing the bytes shows that neither opening nor the session's write altered the file.
  EXPECT_EQ(test::ReadBytes(file), original);
}

// -- A full disk ---------------------------------------------------------------------------------

struct FullAtLaunch {
  const char* name;
  bool existingSave;
};

void PrintTo(const FullAtLaunch& c, std::ostream* out) { *out << c.name; }

class SqliteStoreFullDiskTest : public ::testing::TestWithParam<FullAtLaunch> {};

TEST_P(SqliteStoreFullDiskTest, KeepsTheGamesWritesAndSavesThemWhenSpaceReturns) {
  test::TempFolder folder;
  const fs::path file = folder / "save.db";
  // The earlier save is made before the disk is full, so it is complete when the store opens it.
  if (GetParam().existingSave) MakeProgress(file);
  test::FaultyDisk disk;
  disk.SetFull(true);

  OpenResult opened = SqliteStore::Open(file);
  KeyValueStore& store = *opened.store;
  // These writes are made with no space left: one on its own, then two in one atomic block. The
  // file check at the end looks for all three.
  store.SetInt("kunai", 38);
  store.WriteAtomically([&] {
    store.SetInt("coin", 47250);
    store.SetString("6", "Unlocked");
  });
  // Three reopen intervals pass with the disk still full. The status must keep saying so while
  // reads return the new values.
  Frames(store, SqliteStore::kReopenEveryFrames * 3);
  EXPECT_EQ(store.status(), SaveStatus::kDiskFull);
  EXPECT_EQ(store.GetInt("coin"), 47250);

  disk.SetFull(false);
  // One interval plus a frame leaves room for a reopen turn wherever the store's count stood when
  // space came back.
  Frames(store, SqliteStore::kReopenEveryFrames + 1);
  EXPECT_EQ(store.status(), SaveStatus::kSaved);
  EXPECT_FALSE(AsSqlite(opened).has_unsaved_writes());

  // What reached the file, read behind the store's back while it is still open.
  test::RawDatabase raw(file);
  EXPECT_EQ(raw.QueryText("SELECT v FROM kv WHERE k = 'kunai'"), "38");
  EXPECT_EQ(raw.QueryText("SELECT v FROM kv WHERE k = 'coin'"), "47250");
  EXPECT_EQ(raw.QueryText("SELECT v FROM kv WHERE k = '6'"), "Unlocked");
  if (GetParam().existingSave) {
    // Key "5" was written only by the earlier save, so finding it shows that the late writes were
    // added to that save and did not replace it.
    EXPECT_EQ(raw.QueryText("SELECT v FROM kv WHERE k = '5'"), "Unlocked");
  }
}

INSTANTIATE_TEST_SUITE_P(Launches, SqliteStoreFullDiskTest,
                         ::testing::Values(FullAtLaunch{"FirstLaunch", false},
                                           FullAtLaunch{"WithASave", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// -- Another program holding the save ------------------------------------------------------------

TEST(SqliteStoreLockedTest, AFrameNeverWaitsAndWritesLandInOrderOnceFree) {
  test::TempFolder folder;
  const fs::path file = folder / "save.db";
  OpenResult opened = SqliteStore::Open(file);
  ASSERT_TRUE(opened.persistent);
  KeyValueStore& store = *opened.store;
  store.SetInt("coin", 100);

  test::RawDatabase other(file);
  // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until COMMIT, so the store
  // cannot write during the loop.
  ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), "");
  const auto begin = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 5; ++frame) {
    // A busy frame: a throw, a pickup and a purchase, each saved at once.
    store.SetInt("kunai", 10 - frame);
    store.Save();
    store.WriteAtomically([&] {
      // Reads must include writes still waiting to be stored. Read from the file, the coins would
      // be 100 each time and the sum would not add up.
      store.SetInt("coin", store.GetInt("coin") - 10);
      store.SetInt("itemHealth", frame + 1);
    });
    store.Save();
    store.SetInt("coin", store.GetInt("coin") + 1);
    store.Save();
    store.Retry();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  // Each write used to wait out a 2 s timeout; a few milliseconds a frame is the budget.
  EXPECT_LT(seconds, 0.5);
  EXPECT_EQ(store.status(), SaveStatus::kWaiting);
  // Each frame takes 10 and gives back 1, a net loss of 9, so five frames leave 100 - 45 = 55.
  EXPECT_EQ(store.GetInt("coin"), 100 - 5 * 9);
  // The file still holds the amount from before the lock, so the 55 seen above exists only in the
  // store's pending writes.
  EXPECT_EQ(other.QueryText("SELECT v FROM kv WHERE k = 'coin'"), "100");
  ASSERT_EQ(other.Execute("COMMIT"), "");

  // A single call after the lock is released has to store everything. The last frame gives kunai
  // 10 - 4 = 6 and itemHealth 4 + 1 = 5.
  store.Retry();
  EXPECT_EQ(store.status(), SaveStatus::kSaved);
  EXPECT_EQ(other.QueryText("SELECT v FROM kv WHERE k = 'coin'"), "55");
  EXPECT_EQ(other.QueryText("SELECT v FROM kv WHERE k = 'kunai'"), "6");
  EXPECT_EQ(other.QueryText("SELECT v FROM kv WHERE k = 'itemHealth'"), "5");
}

// -- Quiet saves ---------------------------------------------------------------------------------

TEST(SqliteStoreQuietTest, WritesNeverSyncTheDiskUntilAQuietMoment) {
  test::TempFolder folder;
  const fs::path file = folder / "save.db";
  MakeProgress(file);
  test::FaultyDisk disk;
  OpenResult opened = SqliteStore::Open(file);
  ASSERT_TRUE(opened.persistent);
  KeyValueStore& store = *opened.store;
  // Opening may sync by itself, so the count is taken afterwards and only the rounds below are
  // measured.
  const int after_open = disk.syncs();
  // Every round saves twice and retries once, and none of that may sync. The last round has i =
  // 299, which leaves coin at 1000 + 299 = 1299.
  for (int i = 0; i < 300; ++i) {
    store.SetInt("kunai", i);
    store.Save();
    store.WriteAtomically([&] {
      store.SetInt("coin", 1000 + i);
      store.SetString("7", i % 2 ? "Unlocked" : "Lock");
    });
    store.Save();
    store.Retry();
  }
  EXPECT_EQ(disk.syncs(), after_open);
  // The sync count is checked before this line, so syncs caused by closing are not held against
  // the writes.
  opened.store.reset();
  // Closing folds the log into the file: that may sync, once the game is done.
  test::RawDatabase raw(file);
  EXPECT_EQ(raw.QueryText("SELECT v FROM kv WHERE k = 'coin'"), "1299");
}

}  // namespace
}  // namespace dash
