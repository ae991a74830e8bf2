/*
 * Checks what the SQLite store leaves on disk and how opening copes with a path it cannot use as a
 * save. The tests work in a temporary folder: they open a store, change it, then look at a
 * reopened store, at the file's bytes or at its rows through a separate connection. Where a value
 * must be proven to come from the file, the first store is closed before the reopen, by leaving a
 * scope or by reset(). Damaged and foreign files come from a table of functions that each put one
 * in place for the same test. The last tests cover places that cannot be written and locks held by
 * another connection.
 */
#include "engine/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tests/engine/store/file_bytes.h"
#include "tests/engine/store/raw_database.h"
#include "tests/engine/store/temp_folder.h"

namespace dash {
namespace {

namespace fs = std::filesystem;

// Opens a store that is expected to give no trouble and hands over its ownership. ASSERT macros
// need a function returning void, so a failed check is recorded here and the store is returned all
// the same.
std::unique_ptr<KeyValueStore> OpenCleanly(const fs::path& file) {
  OpenResult opened = SqliteStore::Open(file);
  EXPECT_TRUE(opened.persistent) << opened.warning;
  EXPECT_EQ(opened.warning, "");
  return std::move(opened.store);
}

// Every file in `folder` whose name starts with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // With position 0, rfind compares only at the start of the name, which makes it a prefix test.
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  // Directory order is unspecified, so callers must not take the first entry to be a particular
  // file.
  return found;
}

// GoogleTest builds a new fixture for each test, so every test gets its own folder object and no
// save carries over.
class SqliteStoreTest : public ::testing::Test {
 protected:
  fs::path save_file() const { return folder_ / "save.db"; }
  test::TempFolder folder_;
};

TEST_F(SqliteStoreTest, CreatesMissingFoldersAndKeepsValuesAcrossReopen) {
  const fs::path file = folder_ / "deep" / "er" / "save.db";
  {
    // The inner scope closes this store before the second one opens, so the values checked below
    // have been through the file.
    auto store = OpenCleanly(file);
    store->SetInt("coins", 250);
    store->SetString("name", "Ria");
    store->SetInt("gone", 1);
    // The key is stored before it is deleted, so the reopened store shows whether the deletion
    // reached the file as well.
    store->DeleteKey("gone");
  }
  auto store = OpenCleanly(file);
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetString("name"), "Ria");
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(SqliteStoreTest, DeleteAllReachesTheFile) {
  {
    auto store = OpenCleanly(save_file());
    store->SetInt("a", 1);
    // One key is written before the clearing and one after it. Replayed in another order, the file
    // would keep "a" or lose "b".
    store->DeleteAll();
    store->SetInt("b", 2);
  }
  auto store = OpenCleanly(save_file());
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("b"), 2);
}

TEST_F(SqliteStoreTest, QuotesAndSqlInKeysAndValuesAreStoredAsPlainText) {
  // Pasted into a quoted SQL string, this key would close the string and drop the table. The value
  // below adds a parameter marker and a format code, which must also stay plain text.
  const std::string key = "x'); DROP TABLE kv; --";
  const std::string value = "'; DELETE FROM kv WHERE '1'='1 \"?1\" %s 🗡️";
  {
    auto store = OpenCleanly(save_file());
    store->SetInt("coins", 5);
    store->SetString(key, value);
    store->SetString(value, key);
    // As part of a WHERE clause this text would match every row; as a plain key it matches none.
    store->DeleteKey("' OR '1'='1");
  }
  test::RawDatabase raw(save_file());
  // The three rows are coins, `key` and `value`: nothing was dropped, and the odd deletion removed
  // nothing.
  EXPECT_EQ(raw.QueryText("SELECT count(*) FROM kv"), "3");
  EXPECT_EQ(raw.QueryText("SELECT v FROM kv WHERE k = 'coins'"), "5");
  // The number has to be stored as an SQL integer and not as the text "5".
  EXPECT_EQ(raw.QueryText("SELECT typeof(v) FROM kv WHERE k = 'coins'"), "integer");

  auto store = OpenCleanly(save_file());
  EXPECT_EQ(store->GetString(key), value);
  EXPECT_EQ(store->GetString(value), key);
}

TEST_F(SqliteStoreTest, UsesWalAndCheckpointsItOnlyAtQuietMomentsOnceItGrew) {
  OpenResult opened = SqliteStore::Open(save_file());
  ASSERT_TRUE(opened.persistent) << opened.warning;
  auto& store = static_cast<SqliteStore&>(*opened.store);
  // In WAL mode commits go to the -wal file and a checkpoint copies them into the main file, so
  // the main file's size shows whether one has run.
  const auto size_before = fs::file_size(save_file());
  for (int i = 0; i < 100; ++i) store.SetInt("n", i);
  ASSERT_TRUE(fs::exists(folder_ / "save.db-wal"));
  store.Save();
  store.Checkpoint();
  EXPECT_EQ(fs::file_size(save_file()), size_before) << "a small log waits for a later moment";
  // Writes until the log reaches the checkpoint threshold. The keys repeat after 50, so the live
  // data stays near 50 * 2000 bytes while each rewrite still adds to the log.
  for (int i = 0; store.log_pages() < SqliteStore::kCheckpointPages; ++i) {
    store.SetString("k" + std::to_string(i % 50), std::string(2000, 'a' + i % 26));
  }
  EXPECT_EQ(fs::file_size(save_file()), size_before) << "writes never checkpoint";
  store.Checkpoint();
  EXPECT_GT(fs::file_size(save_file()), size_before);
  // The count must drop after the checkpoint, or later quiet moments would still see a log over
  // the threshold.
  EXPECT_LT(store.log_pages(), 5);
  test::RawDatabase raw(save_file());
  EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
}

// -- Files that are not a save we can read --------------------------------------------------------

void MakeSave(const fs::path& file, int keys) {
  // The store closes on return, so the callers that read or damage the file next work on a closed
  // save.
  OpenResult opened = SqliteStore::Open(file);
  for (int i = 0; i < keys; ++i) {
    // Each value is one letter repeated 400 times, chosen by the key's number: key0 holds a's,
    // key2 holds c's, and key26 starts again with a's.
    opened.store->SetString("key" + std::to_string(i), std::string(400, 'a' + i % 26));
  }
}

struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* reason;  // how the reason in the warning's brackets starts
  // Also puts junk where the log and the index belong, to check that they are moved along with the
  // main file.
  bool with_side_files = false;
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

// WithParamInterface adds the parameter without a second Test base class, so the fixture can still
// inherit save_file() and folder_ from SqliteStoreTest.
class SqliteStoreBadFileTest : public SqliteStoreTest,
                               public ::testing::WithParamInterface<BadFile> {};

TEST_P(SqliteStoreBadFileTest, MovesItAsideUnchangedAndStartsAnEmptySave) {
  const BadFile& bad = GetParam();
  bad.make(save_file());
  if (bad.with_side_files) {
    test::WriteBytes(folder_ / "save.db-wal", "not a wal");
    test::WriteBytes(folder_ / "save.db-shm", "not a shm");
  }
  // Read before Open, because afterwards save.db is the new save and these bytes should be found
  // under the other name.
  const std::string original = test::ReadBytes(save_file());

  OpenResult opened = SqliteStore::Open(save_file());

  ASSERT_TRUE(opened.persistent) << opened.warning;
  // The truncated and damaged saves and the foreign kv table were all made with a key1, so finding
  // it here would mean old data had been carried over.
  EXPECT_FALSE(opened.store->HasKey("key1"));
  const std::vector<fs::path> kept = FilesStartingWith(folder_.path(), "save.db.corrupt-");
  ASSERT_FALSE(kept.empty());
  // The main file sorts before its "-shm" and "-wal".
  const fs::path main_aside = *std::min_element(kept.begin(), kept.end());
  for (const fs::path& side : kept) {
    EXPECT_TRUE(side == main_aside || side.string() == main_aside.string() + "-wal" ||
                side.string() == main_aside.string() + "-shm")
        << side;
  }
  // The whole name must match: the prefix, eight digits, a dash and six digits. If only a side
  // file had been kept, its "-wal" or "-shm" ending would fail here.
  EXPECT_TRUE(std::regex_match(main_aside.filename().string(),
                               std::regex(R"(save\.db\.corrupt-\d{8}-\d{6})")));
  // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of the failure message, which
  // EXPECT_EQ would print.
  EXPECT_TRUE(test::ReadBytes(main_aside) == original) << "the kept file differs";
  if (bad.with_side_files) {
    EXPECT_EQ(test::ReadBytes(main_aside.string() + "-wal"), "not a wal");
    // The -shm is only an index that SQLite rebuilds; it just has to go with the file.
    EXPECT_TRUE(fs::exists(main_aside.string() + "-shm"));
  }
  // The new save may have a log of its own by now, so only one that still holds the old junk
  // counts as a failure.
  EXPECT_FALSE(fs::exists(folder_ / "save.db-wal") &&
               test::ReadBytes(folder_ / "save.db-wal") == "not a wal");

  // The bracket is left open because `reason` is only how the reason starts; SQLite may add
  // details such as a page number. The end of the message is compared separately.
  const std::string opening =
      "save file " + save_file().string() + " was unreadable (" + bad.reason;
  const std::string ending = "); kept it as " + main_aside.string() + " and started a new save";
  EXPECT_EQ(opened.warning.rfind(opening, 0), 0u) << opened.warning;
  EXPECT_TRUE(
      opened.warning.size() > ending.size() &&
      opened.warning.compare(opened.warning.size() - ending.size(), ending.size(), ending) == 0)
      << opened.warning;
  EXPECT_EQ(opened.warning.find('\n'), std::string::npos) << opened.warning;

  // The replacement has to work as a normal save: it takes a write, closes, and opens again
  // without a warning.
  opened.store->SetInt("coins", 3);
  opened.store.reset();
  auto reopened = OpenCleanly(save_file());
  EXPECT_EQ(reopened->GetInt("coins"), 3);
}

void WriteRandomBytes(const fs::path& file) {
  // A fixed seed gives the same bytes in every run, so a failure can be repeated.
  std::mt19937 bytes(7);
  std::string data(8192, '\0');
  for (char& byte : data) byte = static_cast<char>(bytes() & 0xff);
  test::WriteBytes(file, data);
}

void WriteTruncatedSave(const fs::path& file) {
  MakeSave(file, 300);
  const std::string whole = test::ReadBytes(file);
  // The first half keeps the database header, so the file still passes for a database but lacks
  // pages it refers to.
  test::WriteBytes(file, whole.substr(0, whole.size() / 2));
}

void WriteDamagedSave(const fs::path& file) {
  MakeSave(file, 300);
  std::string bytes = test::ReadBytes(file);
  // The damage starts at byte 8192, well past the header, and replaces as many bytes as it
  // removes. The file keeps its size and still opens, so the fault shows up only in the integrity
  // check.
  bytes.replace(8192, 2000, std::string(2000, 'Z'));
  test::WriteBytes(file, bytes);
}

void WriteDatabase(const fs::path& file, const std::string& sql) {
  test::RawDatabase raw(file);
  EXPECT_EQ(raw.Execute(sql), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreBadFileTest,
    ::testing::Values(
        BadFile{"RandomBytes", WriteRandomBytes, "file is not a database"},
        BadFile{"Truncated", WriteTruncatedSave, "database disk image is malformed"},
        BadFile{"DamagedPages", WriteDamagedSave, "integrity check failed: Page "},
        BadFile{"Empty", [](const fs::path& file) { test::WriteBytes(file, ""); }, "file is empty"},
        BadFile{"Text",
                [](const fs::path& file) { test::WriteBytes(file, "coins=100\nlevel=3\n"); },
                "file is not a database"},
        BadFile{"TextWithSideFiles",
                [](const fs::path& file) { test::WriteBytes(file, "coins=100\n"); },
                "file is not a database", true},
        BadFile{"OtherSchema",
                [](const fs::path& file) {
                  // A sound database without a kv table: it opens without error and has to be told
                  // apart by its contents.
                  WriteDatabase(file,
                                "CREATE TABLE scores(name TEXT, points INT);"
                                "INSERT INTO scores VALUES('ria', 10);");
                },
                "it holds other data, not a save"},
        BadFile{"OtherKvLayout",
                [](const fs::path& file) {
                  // The table has the right name and column names but no declared types or key, so
                  // looking for a table called kv is not enough.
                  WriteDatabase(file, "CREATE TABLE kv(k, v); INSERT INTO kv VALUES('key1', 1);");
                },
                "its kv table has another layout"}),
    [](const auto& p) { return std::string(p.param.name); });

// -- Places where no save can be written --------------------------------------------------------

TEST_F(SqliteStoreTest, FallsBackToMemoryWhenTheFolderCannotBeCreated) {
  // A plain file stands where the folder should be, so creating the folder fails even for root.
  test::WriteBytes(folder_ / "plain", "a file, not a folder");
  const fs::path file = folder_ / "plain" / "save.db";

  OpenResult opened = SqliteStore::Open(file);

  EXPECT_FALSE(opened.persistent);
  EXPECT_EQ(opened.warning.rfind("could not create save folder " + (folder_ / "plain").string(), 0),
            0u)
      << opened.warning;
  EXPECT_NE(opened.warning.find("progress will not be kept"), std::string::npos);
  opened.store->SetInt("coins", 4);
  EXPECT_EQ(opened.store->GetInt("coins"), 4);
  EXPECT_EQ(test::ReadBytes(folder_ / "plain"), "a file, not a folder");
}

TEST_F(SqliteStoreTest, FallsBackToMemoryInAReadOnlyFolder) {
  fs::path read_only = folder_ / "locked";
  fs::create_directory(read_only);
  // The owner may list and enter the folder but not create files in it.
  fs::permissions(read_only, fs::perms::owner_read | fs::perms::owner_exec);
  // Root writes through permission bits; /proc refuses new files even to root.
  if (access(read_only.c_str(), W_OK) == 0) read_only = "/proc";
  const fs::path file = read_only / "dash-store-test-save.db";

  OpenResult opened = SqliteStore::Open(file);

  EXPECT_FALSE(opened.persistent);
  EXPECT_EQ(opened.warning.rfind("could not create save file " + file.string() + " (", 0), 0u)
      << opened.warning;
  EXPECT_NE(opened.warning.find("progress will not be kept after the game closes"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(file));
  opened.store->SetString("name", "Ria");
  EXPECT_EQ(opened.store->GetString("name"), "Ria");
}

TEST_F(SqliteStoreTest, LeavesAFolderInTheWayAlone) {
  fs::create_directory(save_file());
  // The file inside shows whether the folder was emptied, replaced or moved.
  test::WriteBytes(save_file() / "inside", "keep me");

  OpenResult opened = SqliteStore::Open(save_file());

  EXPECT_FALSE(opened.persistent);
  EXPECT_EQ(opened.warning.rfind("could not open save file " + save_file().string(), 0), 0u)
      << opened.warning;
  EXPECT_EQ(test::ReadBytes(save_file() / "inside"), "keep me");
  // A folder is left where it is, unlike an unreadable file, which is renamed to make room for a
  // new save.
  EXPECT_TRUE(FilesStartingWith(folder_.path(), "save.db.corrupt-").empty());
}

// Another program reading the file in rollback mode blocks the switch to WAL: the file is fine,
// so it must not be moved, and the player still sees its values this session.
TEST_F(SqliteStoreTest, ShowsAReadableFileItCannotWriteAndLeavesItUntouched) {
  MakeSave(save_file(), 3);
  test::RawDatabase reader(save_file());
  ASSERT_EQ(reader.Execute("PRAGMA journal_mode=DELETE"), "");
  // Taken after the journal mode was changed, because that change itself rewrites part of the
  // file.
  const std::string original = test::ReadBytes(save_file());
  // The SELECT inside an open transaction takes a shared lock that lasts until the transaction
  // ends, so it is still held while the store opens below.
  ASSERT_EQ(reader.Execute("BEGIN; SELECT count(*) FROM kv;"), "");
  ASSERT_EQ(reader.QueryText("SELECT count(*) FROM kv"), "3");

  OpenResult opened = SqliteStore::Open(save_file());

  EXPECT_FALSE(opened.persistent);
  EXPECT_EQ(opened.warning.rfind("could not open save file " + save_file().string(), 0), 0u)
      << opened.warning;
  EXPECT_NE(opened.warning.find("left it untouched"), std::string::npos);
  // key2 was filled with the letter two after 'a', so 400 c's show that the value came from the
  // file.
  EXPECT_EQ(opened.store->GetString("key2"), std::string(400, 'c'));
  EXPECT_EQ(test::ReadBytes(save_file()), original);
  EXPECT_TRUE(FilesStartingWith(folder_.path(), "save.db.corrupt-").empty());
}

// A write the disk refuses must not vanish: reads keep seeing it and it lands once possible.
TEST_F(SqliteStoreTest, KeepsRefusedWritesAndStoresThemLater) {
  OpenResult opened = SqliteStore::Open(save_file());
  ASSERT_TRUE(opened.persistent);
  auto& store = static_cast<SqliteStore&>(*opened.store);
  store.SetInt("coins", 1);

  {
    test::RawDatabase writer(save_file());
    // Holds the write lock so that the store's next commit is refused, while reads stay possible.
    ASSERT_EQ(writer.Execute("BEGIN IMMEDIATE"), "");
    store.WriteAtomically([&] {
      store.SetInt("coins", 2);
      store.SetString("owned", "hook");
    });
    EXPECT_TRUE(store.has_unsaved_writes());
    EXPECT_EQ(store.last_error(), "database is locked");
    // The file still says 1; the 2 comes from the write the store is holding on to.
    EXPECT_EQ(store.GetInt("coins"), 2);
    EXPECT_EQ(store.GetString("owned"), "hook");
    ASSERT_EQ(writer.Execute("COMMIT"), "");
  }

  // The lock was released by the COMMIT above, so this one call must store both values and clear
  // the error.
  store.Retry();
  EXPECT_FALSE(store.has_unsaved_writes());
  EXPECT_EQ(store.last_error(), "");
  // Closes the store before the reopen, so the final values can only come from the file.
  opened.store.reset();
  auto reopened = OpenCleanly(save_file());
  EXPECT_EQ(reopened->GetInt("coins"), 2);
  EXPECT_EQ(reopened->GetString("owned"), "hook");
}

}  // namespace
}  // namespace dash
