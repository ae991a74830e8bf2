/*
 * Feeds argument lists, without a program name, to the command-line parser. One long list must
 * fill the matching fields, and each malformed list must give no result but a reason in the error
 * string.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace dash::test {
namespace {

TEST(CommandLine, ParsesEveryFlag) {
  std::string error;
  auto cl = CommandLine::Parse(
      {"--headless", "--seconds", "120", "--seed", "7", "--data-dir", "/tmp/x", "--scene", "3",
       "--screenshot", "a.png", "--frames", "5", "--fullscreen", "--level", "31", "--crowd", "20"},
      &error);
  // Stops the test on failure, since the lines below dereference the result.
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->host.headless);
  EXPECT_DOUBLE_EQ(cl->host.seconds, 120);
  EXPECT_EQ(cl->host.seed, 7u);
  EXPECT_EQ(cl->host.dataDir, "/tmp/x");
  EXPECT_EQ(cl->host.startScene, 3);
  EXPECT_EQ(cl->host.screenshotPath, "a.png");
  EXPECT_EQ(cl->host.screenshotFrames, 5);
  EXPECT_TRUE(cl->host.fullscreen);
  EXPECT_EQ(cl->level, 31);
  EXPECT_EQ(cl->crowd, 20);
}

TEST(CommandLine, RejectsBadFlagsWithAReason) {
  // "nan" deserves its own case because it compares false with any bound, so a plain check for
  // negative values lets it through.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--seconds"},    {"--seconds", "abc"}, {"--seconds", "-1"},
      {"--seconds", "nan"}, {"--seed", "-3"}, {"--scene", "x"},     {"--scene", "-1"},
      {"--frames", "0"},    {"--data-dir"},   {"--screenshot"},     {"--seconds", "5s"},
      {"--level", "0"},     {"--level"},      {"--level", "1001"},  {"--crowd", "0"},
      {"--crowd", "501"}};
  for (const auto& args : bad) {
    // A fresh string per case keeps an earlier reason from passing for this one.
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(args, &error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
}  // namespace dash::test
