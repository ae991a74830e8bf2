// Runs the real program the way a player does, and checks what it says and how it ends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace dash::test {
namespace {

// The exit code is -1 if the command could not be started or did not exit normally; the output
// holds both streams mixed.
struct Result {
  int exitCode;
  std::string output;
};

// The command goes through the shell, so `env` takes the form NAME=value and a path containing
// spaces would be split into several arguments.
Result RunGame(const std::string& env, const std::string& args) {
  std::string cmd = env + " " DASHBLADE_PATH " " + args + " 2>&1";
  Result r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  // A line longer than the buffer arrives in pieces, which the appending joins again.
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  int status = pclose(p);
  // Death by a signal becomes -1, so a crash cannot pass for one of the expected codes 0, 1 or 2.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Deletes what an earlier run left under the same name, so each test needs a name of its own.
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
  // A bad command line ends with 2, while failures met later, such as a missing display, end with
  // 1.
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("unknown option --frobnicate"), std::string::npos);
  EXPECT_NE(bad.output.find("usage:"), std::string::npos);
}

// Every option of --help, and no other, in README's synopsis and in the man page.
std::set<std::string> Options(std::string text) {
  // The man page writes \fB\-\-flag\fR.
  text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
  // Must follow the removal of the font marks: \fB\-\-seed\fR becomes \-\-seed and then --seed.
  // With the backslashes gone first, the letters fB and fR would stay and the match would run on
  // into "--seedf".
  std::erase(text, '\\');
  std::set<std::string> out;
  std::regex flag("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), flag); it != std::sregex_iterator();
       ++it) {
    out.insert(it->str());
  }
  return out;
}

// A file that cannot be opened gives an empty string, which the callers' checks then catch.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Program, HelpReadmeAndManPageListTheSameOptions) {
  const std::set<std::string> help = Options(RunGame("", "--help").output);
  // Guards the comparisons below, which would also hold between empty sets.
  ASSERT_GT(help.size(), 10u);
  std::string readme = FileText(DASHBLADE_SOURCE_DIR "/README.md");
  const size_t synopsis = readme.find("dashblade [");
  ASSERT_NE(synopsis, std::string::npos);
  // Cuts from the synopsis to the end of its code block, so options mentioned elsewhere in the
  // README do not count.
  EXPECT_EQ(Options(readme.substr(synopsis, readme.find("```", synopsis) - synopsis)), help);
  EXPECT_EQ(Options(FileText(DASHBLADE_SOURCE_DIR "/app/desktop/dashblade.6")), help);
}

TEST(Program, NoDisplaySaysSoAndPointsToHeadless) {
  // A driver name SDL does not know makes video fail even on a machine that has a display.
  Result r =
      RunGame("SDL_VIDEODRIVER=nosuchdriver DISPLAY=", "--demo --data-dir " + TempDir("nodisplay"));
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
  // If the picture is missing, file_size throws, which also fails the test.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST(Program, TheHeadlessBotPrintsOneSummaryLineAndTracesItsRun) {
  std::string dir = TempDir("bot");
  Result r = RunGame("", "--headless --bot --seconds 10 --seed 1 --trace " + dir + "/trace.jsonl");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("{\"score\":"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"level\":"), std::string::npos);
  // Ten seconds at 60 frames each make 600, whatever the speed of the machine.
  EXPECT_NE(r.output.find("\"frames\":600"), std::string::npos) << r.output;
  std::ifstream trace(dir + "/trace.jsonl");
  std::string first;
  // Only the first line is read, so the scene's loading has to be traced before any other event.
  std::getline(trace, first);
  EXPECT_NE(first.find("\"event\":\"scene_loaded\""), std::string::npos) << first;
}

// Flags that would run nothing, or something else than asked, are refused with the valid range.
TEST(Program, FlagsOutOfRangeAreRefusedWithTheRange) {
  struct Case {
    const char* args;
    const char* says;
  };
  // Fighter 39 is just past the limit, 2147483647 is the largest 32-bit int, where adding one
  // would overflow, and 99999999999 does not fit in 32 bits at all.
  for (const Case& c :
       {Case{"--scene 999", "from 0 to 41"}, Case{"--fighter 999", "from 0 to 38"},
        Case{"--fighter 39", "from 0 to 38"}, Case{"--fighter 2147483647", "from 0 to 38"},
        Case{"--panel bogus", "settings, select"}, Case{"--seconds 1e12", "at most 1000000"},
        Case{"--frames 99999999999", "from 1 to 1000000"}}) {
    // The one-second limit in front lets a run end soon if a bad scene, fighter or panel is
    // accepted by mistake.
    Result r = RunGame("", std::string("--headless --seconds 1 ") + c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
  }
}

// A screenshot is written beside its path and renamed over it: never over a device, a pipe or a
// link, which renaming would replace.
TEST(Program, AScreenshotReplacesOnlyARegularFile) {
  const std::string dir = TempDir("shotpath");
  namespace fs = std::filesystem;
  // Nothing reads this pipe, so a program that opened it for plain writing would hang here.
  ASSERT_EQ(mkfifo((dir + "/pipe.png").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", dir + "/device.png");
  { std::ofstream(dir + "/target.png") << "keep"; }
  // This link leads to a regular file, so the test sees both ways of going wrong: writing through
  // the link changes the target's text, and renaming over it removes the link.
  fs::create_symlink(dir + "/target.png", dir + "/link.png");
  for (const char* name : {"pipe.png", "device.png", "link.png"}) {
    const std::string path = dir + "/" + name;
    // symlink_status describes the link itself, where status would follow it to its target.
    const fs::file_type before = fs::symlink_status(path).type();
    Result r = RunGame("", "--screenshot " + path + " --frames 1 --data-dir " + dir);
    EXPECT_EQ(r.exitCode, 1) << name << "\n" << r.output;
    EXPECT_NE(r.output.find("not a regular file"), std::string::npos) << r.output;
    // One newline means the refusal is a single line with no further messages around it.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_EQ(fs::symlink_status(path).type(), before) << name;
  }
  std::ifstream target(dir + "/target.png");
  std::string kept;
  target >> kept;
  EXPECT_EQ(kept, "keep");
  // A path where nothing exists yet must still be accepted.
  Result fresh = RunGame("", "--screenshot " + dir + "/new.png --frames 1 --data-dir " + dir);
  EXPECT_EQ(fresh.exitCode, 0) << fresh.output;
}

TEST(Program, AnUnusableTempFolderNeitherAbortsNorStopsTheBot) {
  const std::string dir = TempDir("tmpdir");
  { std::ofstream(dir + "/file") << "not a folder"; }
  // TMPDIR names a plain file, so no folder can be created below it.
  Result r = RunGame("TMPDIR=" + dir + "/file", "--headless --bot --seconds 2 --seed 1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("{\"score\":"), std::string::npos) << r.output;
  // The C++ runtime commonly prints this word when an exception goes uncaught.
  EXPECT_EQ(r.output.find("terminate"), std::string::npos) << r.output;
}

TEST(Program, AFailedWriteOfTheTraceOrTheSummaryFailsTheRun) {
  // /dev/full can be opened but fails each write for lack of space, so the error shows only when
  // data is written out.
  Result trace = RunGame("", "--headless --bot --seconds 2 --trace /dev/full");
  EXPECT_NE(trace.exitCode, 0) << trace.output;
  EXPECT_NE(trace.output.find("trace file"), std::string::npos) << trace.output;
  // Here standard output itself is the full device, leaving no text to examine; only the exit
  // status is judged.
  const std::string cmd = DASHBLADE_PATH " --headless --bot --seconds 2 >/dev/full 2>/dev/null";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
}

// A player's bug report: the recording of a seeded bot run plays back to the same game, event for
// event.
TEST(Program, ARecordedBotRunReplaysToTheSameTrace) {
  const std::string dir = TempDir("replay");
  // The two runs get separate data folders, a and b, so nothing the first one saves can influence
  // the replay.
  Result bot = RunGame("", "--headless --bot --seconds 40 --seed 3 --data-dir " + dir +
                               "/a --record " + dir + "/run.rec --trace " + dir + "/bot.jsonl");
  ASSERT_EQ(bot.exitCode, 0) << bot.output;
  Result again =
      RunGame("", "--headless --seconds 40 --seed 3 --scene 1 --data-dir " + dir + "/b --replay " +
                      dir + "/run.rec --trace " + dir + "/replay.jsonl");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string recorded = read(dir + "/bot.jsonl");
  // Together with the death below, this keeps two empty or trivial traces from passing as a
  // faithful replay.
  EXPECT_GT(std::count(recorded.begin(), recorded.end(), '\n'), 100) << "too short a run";
  EXPECT_NE(recorded.find("\"enemy_died\""), std::string::npos);
  // Compared inside EXPECT_TRUE so that a mismatch does not print both traces in full.
  EXPECT_TRUE(read(dir + "/replay.jsonl") == recorded) << "the replay played another game";
}

// Plays fighter 0's run headless with `flags` and returns its trace.
std::vector<std::string> TracedRun(const char* name, const std::string& flags) {
  std::string dir = TempDir(name);
  Result r = RunGame("", "--headless --fighter 0 " + flags + " --data-dir " + dir + " --trace " +
                             dir + "/trace.jsonl");
  // A failed run is recorded but whatever was traced is still returned, since ASSERT macros cannot
  // be used in a function that returns a value. Callers must expect an empty list.
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::ifstream trace(dir + "/trace.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(trace, line);) lines.push_back(line);
  return lines;
}

// Matches raw text including the closing quote, so a name that merely begins like another is not
// taken for it. It relies on the trace having no space after the colon.
std::vector<std::string> Events(const std::vector<std::string>& trace, const std::string& event) {
  std::vector<std::string> found;
  for (const std::string& line : trace) {
    if (line.find("\"event\":\"" + event + "\"") != std::string::npos) found.push_back(line);
  }
  return found;
}

TEST(Program, LevelFlagStartsTheRunsWavesThere) {
  std::vector<std::string> started =
      Events(TracedRun("level", "--level 31 --seconds 1"), "level_started");
  // The next line reads the first element, so an empty list has to stop the test.
  ASSERT_FALSE(started.empty());
  EXPECT_NE(started[0].find("\"level\":31"), std::string::npos) << started[0];
}

TEST(Program, CrowdFlagKeepsItsEnemiesAroundAnUnhurtFighter) {
  const std::vector<std::string> trace = TracedRun("crowd", "--crowd 40 --seconds 5");
  // In crowd mode the normal waves must not start at all.
  EXPECT_TRUE(Events(trace, "level_started").empty());
  EXPECT_TRUE(Events(trace, "fighter_hit").empty());
  // Bomb birds burst on the fighter and dashers run off the street; at least 20 walkers stay.
  EXPECT_LE(Events(trace, "enemy_died").size(), 20u);
}

TEST(Program, MissingFontIsAClearError) {
  std::string dir = TempDir("font");
  // The exit code is left unchecked, because with a fallback font the run may succeed.
  Result r = RunGame("DASHBLADE_FONT=/nowhere/font.ttf",
                     "--demo --screenshot " + dir + "/x.png --frames 1 --data-dir " + dir);
  // The setting is named whether or not a fallback font was found.
  EXPECT_NE(r.output.find("DASHBLADE_FONT"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace dash::test
