// The game-over panel of the real fighter scene tells the run in four figures (score, best, coins
// and kills) and offers to double the coins only when there are coins to double.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/flow/continue_panel.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

struct GameOverCase {
  const char* name;
  int coins;
  bool offered;
};

class GameOverSummary : public ::testing::TestWithParam<GameOverCase> {};

TEST_P(GameOverSummary, ShowsTheRunAndOffersDoublingOnlyCoins) {
  const GameOverCase& c = GetParam();
  GameManager::Instance()->gameState = GameState::NullState;
  Time::SetTimeScale(1);
  test::SimWorld world{5};
  world.store->SetInt("highScore", 40);
  InstallGameScenes(world.rt());
  world.Load(FighterSceneIndex(0));
  world.Step(3);
  world.ads->CompleteLoads(true);  // a rewarded video is ready
  world.Step();

  GameManagerTest& run = *GameManagerTest::instance;
  for (int kill = 0; kill < 3; ++kill) run.IncreaseScore();  // what each kill does
  run.IncreaseCoin(c.coins);
  run.GameOver();
  world.Step();
  world.rt().FindObjectOfType<ContinuePanel>()->No();
  world.Step(2);

  auto figure = [&](const char* name) {
    GameObject* o = world.rt().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<Text>()->text : "";
  };
  EXPECT_EQ(figure("FinalScore"), "3");
  EXPECT_EQ(figure("BestScore"), "40");
  EXPECT_EQ(figure("RunCoins"), std::to_string(c.coins));
  EXPECT_EQ(figure("RunKills"), "3");
  GameObject* offer = world.rt().Find("DoubleCoins");
  EXPECT_EQ(offer != nullptr, c.offered) << "double your coins";
}

INSTANTIATE_TEST_SUITE_P(Runs, GameOverSummary,
                         ::testing::Values(GameOverCase{"NoCoins", 0, false},
                                           GameOverCase{"SomeCoins", 12, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dash::game
