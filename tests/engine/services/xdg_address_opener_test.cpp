#include "engine/services/xdg_address_opener.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace dash {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Children of this process, zombies included.
int ChildCount() {
  const std::string self = std::to_string(getpid());
  int children = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // Processes come and go while we look; a vanished one reads as empty.
    const std::string stat = ReadFile(entry.path() / "stat");
    // "pid (name) state ppid ...": the name may hold spaces, so start after the last ')'.
    const size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) continue;
    char state = 0;
    char parent[32] = {};
    if (sscanf(stat.c_str() + name_end + 1, " %c %31s", &state, parent) == 2 && self == parent) {
      ++children;
    }
  }
  return children;
}

// Polls `done` for up to ten seconds; the opener runs its program in the background.
template <typename Condition>
bool Eventually(Condition done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

class XdgAddressOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dash-opener-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    script_ = folder_ / "fake-opener";
    record_ = folder_ / "arguments";
    // Writes the argument count and each argument on its own line, then renames the record
    // into place so the test never reads half of it.
    std::ofstream(script_) << "#!/bin/sh\n"
                           << "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                              "done; } > '"
                           << record_.string() << ".part'\n"
                           << "mv '" << record_.string() << ".part' '" << record_.string() << "'\n";
    fs::permissions(script_, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  fs::path script_;
  fs::path record_;
};

TEST_F(XdgAddressOpenerTest, PassesTheUrlAsOneUntouchedArgument) {
  const fs::path marker = folder_ / "marker";
  const std::string url = "https://example.com/a b;touch " + marker.string() +
                          ";'q' \"dq\" $(touch " + marker.string() + ") `touch " + marker.string() +
                          "` &x=1|y>z";
  XdgAddressOpener opener(script_.string());

  ASSERT_TRUE(opener.Open(url));

  ASSERT_TRUE(Eventually([&] { return fs::exists(record_); }));
  EXPECT_EQ(ReadFile(record_), "1\n" + url + "\n");
  EXPECT_TRUE(Eventually([] { return ChildCount() == 0; })) << "the opener was not reaped";
  EXPECT_FALSE(fs::exists(marker));
}

TEST_F(XdgAddressOpenerTest, StartsNothingForAnAddressThatIsNotHttp) {
  XdgAddressOpener opener(script_.string());
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_FALSE(opener.Open("--help"));
  // Once every child is gone, anything started would have written its record.
  ASSERT_TRUE(Eventually([] { return ChildCount() == 0; }));
  EXPECT_FALSE(fs::exists(record_));
}

TEST_F(XdgAddressOpenerTest, ReportsAProgramThatCannotStart) {
  XdgAddressOpener missing((folder_ / "no-such-opener").string());
  EXPECT_FALSE(missing.Open("https://example.com/"));
  XdgAddressOpener not_in_path("dash-no-such-opener-program");
  EXPECT_FALSE(not_in_path.Open("https://example.com/"));
}

}  // namespace
}  // namespace dash
