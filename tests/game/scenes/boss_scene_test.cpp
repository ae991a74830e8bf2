// The boss encounter played in a real fighter scene: the boss walks in, the controls give way to
// the arrows, and the sequence decides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/bosses/arrow_script.h"
#include "game/bosses/move_list_controller.h"
#include "game/flow/control_panel.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Runs each test once per boss code, from a starter scene moved straight to level 16.
class BossScene : public ::testing::TestWithParam<int> {
 protected:
  // The sink is set before the scene loads, so the trace covers the load too. The level is set
  // after it, through the scene's Spawner.
  void SetUp() override {
    GameManager::Instance()->gameState = GameState::NullState;
    EventTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
    InstallGameScenes(world.rt());
    world.Load(FighterSceneIndex(0));
    Spawner::instance->waveInfo.currentLevel = 16;
  }
  // The sink captures this fixture and the time scale is global, so both are reset before the next
  // test.
  void TearDown() override {
    EventTrace::SetSink({});
    Time::SetTimeScale(1);
  }
  bool Traced(const std::string& what) const {
    for (const auto& l : trace) {
      if (l.find(what) != std::string::npos) return true;
    }
    return false;
  }
  // Steps until the arrows are up, at most `seconds`.
  MoveListController* WaitForArrows(float seconds) {
    // Sixty steps make a second, so 12 seconds allow 720 frames. The instance is read anew each
    // frame because it can be null until the encounter.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      world.Step(1);
      MoveListController* m = MoveListController::instance.get();
      if (m && m->gameObject().activeInHierarchy() && m->canPress) return m;
    }
    return nullptr;
  }

  test::SimWorld world{11};
  std::vector<std::string> trace;
};

TEST_P(BossScene, ACorrectSequenceKillsTheBossAndTheNextLevelStarts) {
  Spawner::instance->bossId = {GetParam()};
  MoveListController* moves = WaitForArrows(12);
  // Prints the trace, without its technique and time scale lines, before the assertion below ends
  // the test.
  if (!moves) {
    for (const auto& l : trace) {
      if (l.find("technique") == std::string::npos && l.find("time_scale") == std::string::npos) {
        ADD_FAILURE() << l;
      }
    }
  }
  ASSERT_NE(moves, nullptr) << "no encounter with boss code " << GetParam();
  // A missing panel passes here as well as an inactive one; after the win it must exist and be
  // active.
  EXPECT_FALSE(ControlPanel::instance && ControlPanel::instance->gameObject().activeInHierarchy());
  for (int i = 0; i < moves->numArrow; ++i) {
    const bool right = moves->arrows[static_cast<std::size_t>(i)]->currentDirection == "right";
    // The side of the screen is the answer: right then left taps x at 0.75, then 0.25.
    world.TapAt(right ? 0.75f : 0.25f, 0.6f);
    world.Step(4);
  }
  world.Seconds(4);
  EXPECT_TRUE(Traced("\"result\":\"won\""));
  EXPECT_TRUE(Traced("\"kind\":\"") && Traced("enemy_died"));
  EXPECT_TRUE(Traced("\"level\":17"));
  EXPECT_TRUE(ControlPanel::instance && ControlPanel::instance->gameObject().activeInHierarchy());
}

TEST_P(BossScene, AWrongTapLetsTheBossStrikeAndLeaveAndTheRunGoesOn) {
  Spawner::instance->bossId = {GetParam()};
  MoveListController* moves = WaitForArrows(12);
  ASSERT_NE(moves, nullptr);
  const bool right = moves->arrows[0]->currentDirection == "right";
  // The sides are swapped, so the very first tap is wrong and no other follows.
  world.TapAt(right ? 0.25f : 0.75f, 0.6f);
  world.Seconds(6);
  EXPECT_TRUE(Traced("\"result\":\"failed\""));
  EXPECT_TRUE(Traced("\"level\":17"));
  EXPECT_FALSE(Traced("\"result\":\"won\""));
}

// Five codes and two tests make ten runs.
INSTANTIATE_TEST_SUITE_P(EveryBoss, BossScene, ::testing::Values(11, 12, 13, 14, 15));

}  // namespace
}  // namespace dash::game
