/*
 * Checks how the data folder is chosen: an absolute XDG_DATA_HOME first, then the home folder,
 * then a folder relative to the working directory. The table passes both values in directly, and
 * only the last test touches the real environment.
 */
#include "engine/store/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace dash {
namespace {

struct FolderCase {
  // Null stands for an unset variable and "" for one that is set but empty; both are passed over.
  const char* xdg_data_home;
  const char* home;
  const char* expected;
};

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, PicksTheFirstUsableBase) {
  const FolderCase& c = GetParam();
  EXPECT_EQ(DataFolderFor(c.xdg_data_home, c.home), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DataFolderTest,
    ::testing::Values(FolderCase{"/x/data", "/home/ria", "/x/data/dashblade"},
                      FolderCase{nullptr, "/home/ria", "/home/ria/.local/share/dashblade"},
                      FolderCase{"", "/home/ria", "/home/ria/.local/share/dashblade"},
                      FolderCase{"relative/data", "/home/ria", "/home/ria/.local/share/dashblade"},
                      FolderCase{nullptr, nullptr, "./dashblade-data"},
                      FolderCase{"", "", "./dashblade-data"}));

TEST(DefaultDataFolderTest, ReadsTheEnvironment) {
  const char* saved = getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv. Afterwards saved serves only to
  // tell an unset variable from an empty one.
  const std::string restore = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/srv/games", 1);
  EXPECT_EQ(DefaultDataFolder(), std::filesystem::path("/srv/games/dashblade"));
  if (saved) {
    setenv("XDG_DATA_HOME", restore.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace dash
