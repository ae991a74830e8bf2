/*
 * Checks how a damaged save file is set aside: it is renamed with a time stamp, its side files go
 * with it, and a name already in use is never chosen. The fixture fixes the time zone and supplies
 * a temporary folder, so the constant kWhen leads to one predictable name.
 */
#include "engine/store/file_aside.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <string>

#include "tests/engine/store/file_bytes.h"
#include "tests/engine/store/temp_folder.h"

namespace dash {
namespace {

namespace fs = std::filesystem;

// 2026-12-23 10:15:00 UTC.
constexpr std::time_t kWhen = 1798020900;

class FileAsideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* zone = getenv("TZ");
    // The value is copied before setenv can invalidate the pointer, and hadZone_ keeps an unset TZ
    // apart from an empty one.
    if (zone) savedZone_ = zone;
    hadZone_ = zone != nullptr;
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ; with UTC in force, kWhen reads as 10:15:00 local
    // time.
    tzset();
  }
  void TearDown() override {
    if (hadZone_) {
      setenv("TZ", savedZone_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  fs::path file() const { return folder_ / "save.db"; }
  test::TempFolder folder_;

 private:
  std::string savedZone_;
  bool hadZone_ = false;
};

TEST_F(FileAsideTest, NamesTheFileAfterTheLocalTime) {
  EXPECT_EQ(FileAside::ChooseName(file(), kWhen), folder_ / "save.db.corrupt-20261223-101500");
}

TEST_F(FileAsideTest, CountsUpWhileANameOrItsSideFilesAreTaken) {
  const std::string base = (folder_ / "save.db.corrupt-20261223-101500").string();
  test::WriteBytes(base, "first");
  EXPECT_EQ(FileAside::ChooseName(file(), kWhen).string(), base + "-1");
  // Only the side file of "-1" exists, not "-1" itself. That is enough to rule the name out, since
  // a moved database would otherwise end up beside a stranger's wal.
  test::WriteBytes(base + "-1-wal", "a leftover wal");
  EXPECT_EQ(FileAside::ChooseName(file(), kWhen).string(), base + "-2");
}

TEST_F(FileAsideTest, MovesTheFileWithItsSideFiles) {
  test::WriteBytes(file(), "main");
  test::WriteBytes(folder_ / "save.db-wal", "wal");

  const FileAside::Result result = FileAside::Move(file(), kWhen);

  ASSERT_TRUE(result.moved) << result.error;
  EXPECT_EQ(result.aside, folder_ / "save.db.corrupt-20261223-101500");
  EXPECT_EQ(test::ReadBytes(result.aside), "main");
  EXPECT_EQ(test::ReadBytes(result.aside.string() + "-wal"), "wal");
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_FALSE(fs::exists(folder_ / "save.db-wal"));
  // There was no -shm file to begin with, so its absence is no error and none may appear.
  EXPECT_FALSE(fs::exists(result.aside.string() + "-shm"));
}

TEST_F(FileAsideTest, ReportsAFileThatIsNotThere) {
  const FileAside::Result result = FileAside::Move(file(), kWhen);
  EXPECT_FALSE(result.moved);
  EXPECT_FALSE(result.error.empty());
}

}  // namespace
}  // namespace dash
