// Ten-minute bot runs of two fighters in both wave modes, checked against what must hold over
// any length of play (tests/support/run_invariants.h). A few run in the suite; the whole sweep
// (seeds 1 to 8, fighters 0 and 4, both modes) runs with
//   test_game_scenes --gtest_also_run_disabled_tests --gtest_filter='DISABLED_Sweep/*'
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/scenes/enemy_templates.h"
#include "game/waves/spawner.h"
#include "game/waves/wave_info.h"
#include "tests/support/bot_run.h"
#include "tests/support/run_invariants.h"

namespace dash::game {
namespace {

constexpr float kRunSeconds = 600;

// The levels whose wave is a boss: the one hand-made boss level, then every level the
// automatic or the random-mode rule gives the boss type.
bool IsBossLevel(bool randomMode, int level) {
  if (randomMode) return WaveInfo::RandomModeType(level, 0) == Spawner::BOSS_TYPE;
  if (level < Spawner::FIRST_AUTOMATIC_LEVEL) return level == 16;
  return WaveInfo::AutomaticType(level, 0) == Spawner::BOSS_TYPE;
}

struct LongRun {
  int fighter;
  int seed;
  bool randomMode;
  // The first run's start level (0: the scene's own); later runs start where the scene does.
  int startLevel = 0;
};

std::string Name(const ::testing::TestParamInfo<LongRun>& info) {
  return "Fighter" + std::to_string(info.param.fighter) + "Seed" + std::to_string(info.param.seed) +
         (info.param.randomMode ? "Random" : "Normal") +
         (info.param.startLevel > 0 ? "Level" + std::to_string(info.param.startLevel) : "");
}

class LongRunInvariants : public ::testing::TestWithParam<LongRun> {};

TEST_P(LongRunInvariants, TenMinutesStaySound) {
  const LongRun c = GetParam();
  test::BotRun run(static_cast<uint64_t>(c.seed), {}, c.randomMode, c.startLevel, c.fighter);
  run.SkipDrawing();
  run.Play(kRunSeconds);
  const test::RunInvariantReport report = test::RunInvariants([&](int level) {
                                            return IsBossLevel(c.randomMode, level);
                                          }).Check(run.trace);
  std::printf("%s: %s\n", Name({c, 0}).c_str(), report.Summary().c_str());
  for (const std::string& f : report.faults) ADD_FAILURE() << f;
  // The run really played: levels, deaths and reloads all happened.
  EXPECT_GT(run.Count("level_started"), 10);
  EXPECT_GE(report.sceneLoads, 1);
  if (c.startLevel >= kFirstSharkLevel) {
    EXPECT_GT(report.sharksReleased, 0) << "a run in the shark levels meets sharks";
  }
}

// In the suite: the runs that once broke (a death in a slow motion, a death at a boss level's
// start, a boss level ended by a dart's count), one of the random mode and one that starts among
// the sharks.
INSTANTIATE_TEST_SUITE_P(Suite, LongRunInvariants,
                         ::testing::Values(LongRun{0, 1, false}, LongRun{4, 2, false},
                                           LongRun{0, 4, false}, LongRun{4, 1, true},
                                           LongRun{2, 1, false, kFirstSharkLevel}),
                         Name);

::testing::internal::ParamGenerator<LongRun> Sweep() {
  static std::vector<LongRun> runs = [] {
    std::vector<LongRun> all;
    for (bool randomMode : {false, true}) {
      for (int fighter : {0, 4}) {
        for (int seed = 1; seed <= 8; ++seed) all.push_back({fighter, seed, randomMode});
      }
    }
    return all;
  }();
  return ::testing::ValuesIn(runs);
}
INSTANTIATE_TEST_SUITE_P(DISABLED_Sweep, LongRunInvariants, Sweep(), Name);

}  // namespace
}  // namespace dash::game
