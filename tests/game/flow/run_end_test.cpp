// How a run ends in the real fighter scene: whatever the fighter was doing when it fell, what
// comes after the fall, and how the next run starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/bosses/arrow_script.h"
#include "game/bosses/move_list_controller.h"
#include "game/fighter/health.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/scenes/game_scenes.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/waves/spawner.h"
#include "tests/support/fighter_run.h"

namespace dash::game {
namespace {

using test::FighterRun;

// A death inside the fire bomb's slow motion, then each way back into the street.
TEST(RunEnd, TheNextRunStartsAtFullSpeedAfterADeathInsideASlowMotion) {
  struct Case {
    const char* way;
    std::vector<const char*> clicks;
  };
  for (const Case& c : {Case{"continue", {"Yes"}}, Case{"replay", {"No", "Replay"}}}) {
    SCOPED_TRACE(c.way);
    FighterRun run;
    run.world.store->SetInt("life", 1);
    GameObject* bomb = run.world.rt().Find("ButtonSkill2Left");
    ASSERT_NE(bomb, nullptr);
    bomb->GetComponent<AbstractButtonSkill>()->coolTime = -1;
    run.world.Click(*bomb);
    ASSERT_TRUE(run.StepUntil([] { return Time::timeScale() < 1; }, 1));
    run.KillFighter();
    for (const char* button : c.clicks) ASSERT_TRUE(run.Click(button, 6)) << button;
    const int loads = run.Count("scene_loaded");
    ASSERT_TRUE(run.StepUntil([&] { return run.Count("scene_loaded") > loads; }, 1));
    run.world.Step(10);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

// The fighter falls in a busy street; for the second before the panels and the whole continue
// offer, the street holds still: nothing is created, no level starts, no enemy moves.
TEST(RunEnd, TheStreetHoldsStillFromTheFallThroughTheContinueOffer) {
  struct Case {
    const char* street;
    bool randomMode;
    int level;
  };
  for (const Case& c : {Case{"assembled enemies", false, 13}, Case{"walkers", false, 3},
                        Case{"random mode, before a boss level", true, 7}}) {
    SCOPED_TRACE(c.street);
    FighterRun run(0, 5);
    run.world.store->SetInt("randomMode", c.randomMode ? 1 : 0);
    run.world.store->SetInt("life", 1);
    Spawner::instance->waveInfo.currentLevel = c.level;
    run.world.Load(FighterSceneIndex(0));
    Spawner::instance->waveInfo.currentLevel = c.level;
    // Protected while the street fills up.
    Health::Instance->canGetHit = false;
    Health::Instance->invisibleTime = 1000;
    ASSERT_TRUE(run.StepUntil(
        [&] { return run.world.rt().FindGameObjectsWithTag("Enemy").size() >= 3; }, 20));
    run.world.Step(20);
    run.KillFighter();
    const size_t fell = run.trace.size();
    run.world.Step(2);
    std::vector<std::pair<GameObject*, Vec3>> standing;
    for (GameObject* e : run.world.rt().FindGameObjectsWithTag("Enemy")) {
      standing.push_back({e, e->transform().position()});
    }
    ASSERT_FALSE(standing.empty());
    run.world.Seconds(6);
    ASSERT_NE(run.world.rt().Find("ContinuePanel"), nullptr);
    EXPECT_EQ(run.state(), GameState::Continue);
    for (size_t i = fell; i < run.trace.size(); ++i) {
      const std::string& l = run.trace[i];
      for (const char* never : {"enemy_created", "level_started", "boss_encounter", "fighter_hit",
                                "\"to\":\"Game\"", "\"to\":\"Boss\""}) {
        EXPECT_EQ(l.find(never), std::string::npos) << l;
      }
    }
    for (auto& [enemy, at] : standing) {
      const Vec3 now = enemy->transform().position();
      EXPECT_NEAR(now.x, at.x, 1e-3f) << enemy->name();
      EXPECT_NEAR(now.y, at.y, 1e-3f) << enemy->name();
    }
  }
}

// A boss level in the fighter's own scene: the boss walks in and the arrows come up.
struct BossLevelRun : FighterRun {
  BossLevelRun() {
    Spawner::instance->waveInfo.currentLevel = 16;
    world.Load(FighterSceneIndex(0));
    Spawner::instance->waveInfo.currentLevel = 16;
  }
  MoveListController* Arrows() {
    MoveListController* m = MoveListController::instance.get();
    return m && m->gameObject().activeInHierarchy() ? m : nullptr;
  }
  bool Traced(const std::string& what) const {
    for (const auto& l : trace) {
      if (l.find(what) != std::string::npos) return true;
    }
    return false;
  }
};

TEST(RunEnd, ABossThatReachesAFallenFighterOpensNoDuel) {
  BossLevelRun run;
  ASSERT_TRUE(run.StepUntil([&] { return run.Count("enemy_created") > 0; }, 5));
  run.KillFighter();
  run.world.Seconds(8);
  EXPECT_EQ(run.Count("boss_encounter"), 0);
  EXPECT_EQ(run.Arrows(), nullptr);
  EXPECT_FALSE(run.Traced("\"to\":\"Boss\""));
  ASSERT_NE(run.world.rt().Find("ContinuePanel"), nullptr);
}

TEST(RunEnd, AFallDuringTheDuelClosesTheArrowsAndTheirTapsGoToThePanels) {
  BossLevelRun run;
  ASSERT_TRUE(run.StepUntil([&] { return run.Arrows() && run.Arrows()->canPress; }, 12));
  run.KillFighter();
  ASSERT_TRUE(run.Click("No", 4));
  run.world.Step(2);
  EXPECT_EQ(run.Count("boss_tap"), 0);
  EXPECT_EQ(run.Arrows(), nullptr);
  EXPECT_EQ(run.state(), GameState::GameOver);
  // The back key at the game-over panel quits to the menu, at full speed.
  run.world.Press(Key::Escape);
  run.world.Step(2);
  EXPECT_EQ(run.world.rt().activeSceneIndex(), 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  for (size_t i = 0; i < run.trace.size(); ++i) {
    if (run.trace[i].find("fighter_died") == std::string::npos) continue;
    for (size_t j = i; j < run.trace.size(); ++j) {
      EXPECT_EQ(run.trace[j].find("\"to\":\"Game\""), std::string::npos) << run.trace[j];
      EXPECT_EQ(run.trace[j].find("\"to\":\"Paused\""), std::string::npos) << run.trace[j];
    }
    break;
  }
}

// The pause button stays up through the duel; resuming gives the duel back, arrows and all.
TEST(RunEnd, APauseDuringTheDuelResumesTheDuel) {
  BossLevelRun run;
  ASSERT_TRUE(run.StepUntil([&] { return run.Arrows() && run.Arrows()->canPress; }, 12));
  ASSERT_TRUE(run.Click("Pause", 1));
  EXPECT_EQ(run.state(), GameState::Paused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  ASSERT_TRUE(run.Click("Resume", 1));
  EXPECT_EQ(run.state(), GameState::Boss);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  // The duel goes on: its arrows still take taps.
  MoveListController* moves = run.Arrows();
  ASSERT_NE(moves, nullptr);
  const bool right = moves->arrows[0]->currentDirection == "right";
  run.world.TapAt(right ? 0.75f : 0.25f, 0.6f);
  EXPECT_EQ(run.Count("boss_tap"), 1);
}

// In the second between the killing blow and the panels the item buttons are still up; a fallen
// fighter's items are kept.
TEST(RunEnd, AFallenFightersItemsAreNotSpent) {
  FighterRun run;
  run.world.store->SetInt("itemHealth", 2);
  run.world.store->SetInt("itemMana", 2);
  run.world.Load(FighterSceneIndex(0));
  run.world.Step(2);
  run.KillFighter();
  for (const char* button : {"HealthItemButton", "ManaItemButton"}) {
    GameObject* b = run.world.rt().Find(button);
    ASSERT_NE(b, nullptr) << button;
    run.world.Click(*b);
  }
  EXPECT_EQ(run.world.store->GetInt("itemHealth"), 2);
  EXPECT_EQ(run.world.store->GetInt("itemMana"), 2);
  EXPECT_EQ(run.Count("item_used"), 0);
  EXPECT_TRUE(Health::Instance->isDie);
}

// The replay button released in the frame the back key goes down: both credit the run, once.
TEST(RunEnd, ARunsCoinsAreCreditedOnceWhenReplayAndTheBackKeyMeet) {
  FighterRun run;
  const int before = run.world.store->GetInt("coin");
  GameManagerTest::instance->currentCoin = 150;
  run.KillFighter();
  ASSERT_TRUE(run.Click("No", 4));
  ASSERT_TRUE(run.StepUntil([&] { return run.world.rt().Find("Replay") != nullptr; }, 1));
  run.world.Step(1);
  auto& ui = run.world.rt().System<UiSystem>();
  run.world.rt().input().QueueTap(
      ui.ScreenCenterOf(*run.world.rt().Find("Replay")->GetComponent<RectTransform>()));
  run.world.Step(1);  // down
  run.world.rt().input().QueueKeyDown(Key::Escape);
  run.world.Step(1);  // the release and the back key
  run.world.Step(3);
  EXPECT_EQ(run.Count("replay"), 1);
  EXPECT_EQ(run.Count("quit"), 1);
  EXPECT_EQ(run.world.store->GetInt("coin"), before + 150);
}

// The R key restarts the run from wherever it stands: at full speed, the coins credited once.
TEST(RunEnd, TheRestartKeyStartsAFreshRunAtFullSpeedAndCreditsTheCoins) {
  struct Case {
    const char* from;
    bool paused;
    bool fallen;
  };
  for (const Case& c : {Case{"play", false, false}, Case{"pause", true, false},
                        Case{"game-over panel", false, true}}) {
    SCOPED_TRACE(c.from);
    FighterRun run;
    const int before = run.world.store->GetInt("coin");
    GameManagerTest::instance->currentCoin = 40;
    if (c.paused) {
      ASSERT_TRUE(run.Click("Pause", 1));
    }
    if (c.fallen) {
      run.KillFighter();
      ASSERT_TRUE(run.Click("No", 4));
    }
    const int loads = run.Count("scene_loaded");
    run.world.Press(Key::R);
    run.world.Step(10);
    EXPECT_EQ(run.Count("scene_loaded"), loads + 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(run.state(), GameState::Game);
    EXPECT_EQ(run.world.store->GetInt("coin"), before + 40);
  }
}

}  // namespace
}  // namespace dash::game
