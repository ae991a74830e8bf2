// Runs the real program the way a player does, and checks what it says and how it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace dash::test {
namespace {

struct Result {
  int exitCode;
  std::string output;
};

Result RunGame(const std::string& env, const std::string& args) {
  std::string cmd = env + " " DASHBLADE_PATH " " + args + " 2>&1";
  Result r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string TempDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / (std::string("dashblade-test-") + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

TEST(Program, HelpAndBadFlags) {
  Result help = RunGame("", "--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
  Result bad = RunGame("", "--frobnicate");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("unknown option --frobnicate"), std::string::npos);
  EXPECT_NE(bad.output.find("usage:"), std::string::npos);
}

TEST(Program, NoDisplaySaysSoAndPointsToHeadless) {
  Result r = RunGame("SDL_VIDEODRIVER=nosuchdriver DISPLAY=", "--demo --data-dir " + TempDir("nodisplay"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST(Program, RunsHeadlessAndWritesAScreenshot) {
  std::string dir = TempDir("run");
  Result r = RunGame("", "--demo --headless --seconds 2 --data-dir " + dir);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::string png = dir + "/shot.png";
  Result s = RunGame("", "--demo --screenshot " + png + " --frames 5 --data-dir " + dir);
  EXPECT_EQ(s.exitCode, 0) << s.output;
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST(Program, TheHeadlessBotPrintsOneSummaryLineAndTracesItsRun) {
  std::string dir = TempDir("bot");
  Result r = RunGame("", "--headless --bot --seconds 10 --seed 1 --trace " + dir + "/trace.jsonl");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("{\"score\":"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"level\":"), std::string::npos);
  EXPECT_NE(r.output.find("\"frames\":600"), std::string::npos) << r.output;
  std::ifstream trace(dir + "/trace.jsonl");
  std::string first;
  std::getline(trace, first);
  EXPECT_NE(first.find("\"event\":\"scene_loaded\""), std::string::npos) << first;
}

TEST(Program, MissingFontIsAClearError) {
  std::string dir = TempDir("font");
  Result r = RunGame("DASHBLADE_FONT=/nowhere/font.ttf",
                     "--demo --screenshot " + dir + "/x.png --frames 1 --data-dir " + dir);
  // The setting is named whether or not a fallback font was found.
  EXPECT_NE(r.output.find("DASHBLADE_FONT"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace dash::test
