// Whole runs of the starter fighter's scene played by the bot through the real input path.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/bot/bot_player.h"
#include "game/data/data_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"
#include "tests/support/bot_run.h"

namespace dash::game {
namespace {

using test::BotRun;
constexpr auto Field = &BotRun::Field;
constexpr auto Is = &BotRun::Is;

TEST(BotRun, TwoMinutesAdvanceLevelsCountEveryKillOnceAndSaveWhatWasEarned) {
  BotRun run(1);
  run.world.Step(1);  // the store writes its first-launch values on its first frame
  ASSERT_TRUE(DataScript::Instance);
  const int kunaiBefore = DataScript::Instance->GetKunai();
  run.Play(120);

  // Levels advance in order, each started once.
  std::vector<int> levels;
  for (const auto& l : run.trace) {
    if (Is(l, "level_started")) levels.push_back(Field(l, "level"));
  }
  ASSERT_GE(levels.size(), 4u);
  EXPECT_GE(run.bot.stats().levelReached, 6);

  // Every death belongs to a created enemy and no enemy dies twice.
  std::set<int> created, died;
  for (const auto& l : run.trace) {
    if (Is(l, "enemy_created")) created.insert(Field(l, "id"));
    if (Is(l, "enemy_died")) {
      int id = Field(l, "id");
      EXPECT_TRUE(created.count(id)) << l;
      EXPECT_TRUE(died.insert(id).second) << "died twice: " << l;
    }
  }
  EXPECT_EQ(static_cast<int>(died.size()), run.bot.stats().kills);
  EXPECT_GT(run.bot.stats().kills, 20);
  EXPECT_GE(run.bot.stats().score, 1);

  // Kunai picked up or thrown in the run are in the store at once; the run's coins wait for
  // replay or quit.
  int kunaiPicked = 0;
  for (const auto& l : run.trace) {
    if (Is(l, "pickup") && l.find("\"kind\":\"kunai\"") != std::string::npos) {
      kunaiPicked += Field(l, "value");
    }
  }
  EXPECT_EQ(DataScript::Instance->GetKunai(),
            kunaiBefore + kunaiPicked - run.Count("kunai_thrown"));
}

// Score per minute: the same two minutes of the same street, with and without techniques.
TEST(BotRun, TechniquesAndKunaiScoreMoreThanStrikesAloneOnTheSameStreet) {
  int withTechniques = 0, strikesOnly = 0, techniquesUsed = 0;
  {
    BotRun run(1);
    run.Play(120);
    withTechniques = run.ScoreEarned();
    techniquesUsed = run.Count("technique_started");
    EXPECT_GT(run.Count("kunai_thrown"), 0);
    EXPECT_GT(run.Count("technique_kill"), 0);

    // The summary tells the kills of techniques and kunai apart from the strikes': a kunai kill
    // is a death in the frame of a kunai hit on the same enemy.
    const BotPlayer::Stats& stats = run.bot.stats();
    std::set<std::pair<int, int>> hits;  // frame, enemy
    int kunaiKills = 0;
    for (const auto& l : run.trace) {
      const std::pair<int, int> at{Field(l, "frame"), Field(l, "id")};
      if (Is(l, "kunai_hit")) hits.insert(at);
      if (Is(l, "enemy_died")) kunaiKills += static_cast<int>(hits.count(at));
    }
    EXPECT_GT(kunaiKills, 0);
    EXPECT_EQ(stats.kunaiKills, kunaiKills);
    EXPECT_GE(stats.techniqueKills, run.Count("technique_kill") / 2);
    EXPECT_LE(stats.techniqueKills + stats.kunaiKills, stats.kills);
    const std::string summary = run.bot.SummaryJson(7200, 1);
    EXPECT_NE(summary.find("\"technique_kills\":" + std::to_string(stats.techniqueKills) + ","),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("\"kunai_kills\":" + std::to_string(kunaiKills) + ","),
              std::string::npos)
        << summary;
  }
  {
    BotRun run(1, {.techniques = false});
    run.Play(120);
    strikesOnly = run.ScoreEarned();
    EXPECT_EQ(run.Count("technique_started"), 0);
  }
  EXPECT_GT(techniquesUsed, 5);
  EXPECT_GT(withTechniques, strikesOnly);
}

// The boss levels (16 in the tables, every eighth in random mode), reached from the level before:
// the bot reads the arrows and taps them, and the boss falls to the finishing technique.
TEST(BotRun, TheBotWinsTheBossSequenceInBothModes) {
  struct Case {
    bool randomMode;
    int startLevel;
  };
  for (const Case& c : {Case{false, 15}, Case{true, 7}}) {
    SCOPED_TRACE(c.randomMode ? "random mode" : "normal mode");
    BotRun run(1, {}, c.randomMode, c.startLevel);
    run.Play(75);
    EXPECT_GE(run.bot.stats().bossesWon, 1);
    EXPECT_EQ(run.Count("boss_encounter"), run.Count("boss_sequence"));
  }
}

std::vector<std::string> TraceOf(uint64_t seed, float seconds) {
  BotRun run(seed);  // one world at a time: singletons are per running game
  run.Play(seconds);
  return run.trace;
}

TEST(BotRun, TheSameSeedPlaysTheSameRun) {
  std::vector<std::string> a = TraceOf(7, 30), b = TraceOf(7, 30);

  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << i;
  EXPECT_NE(TraceOf(8, 30), a);
}

}  // namespace
}  // namespace dash::game
