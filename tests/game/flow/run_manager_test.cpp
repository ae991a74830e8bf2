/*
 * Follows a run through GameManagerTest: its start on a scene load, the counting of score, kunai
 * and coins, pause, game over and the ways back to the menu. The tests drive it by key presses or
 * direct calls on a FlowWorld, then compare the GameManager state, the values stored behind
 * flow.data() and the texts on screen. Coins gathered in a run stay in the run until something
 * saves them, so many checks compare the stored balance, 3000 at the start, before and after that
 * point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "tests/game/flow/flow_world.h"

namespace dash::game {
namespace {

using testing_flow::FlowWorld;
using testing_flow::TraceLines;

TEST(RunManagerTest, ASceneLoadStartsARunInTheGameState) {
  FlowWorld flow;
  flow.world.Load(FlowWorld::kMenu);
  flow.world.Step();
  // Leaves a state other than Game behind, and does so before the handler is added, so the single
  // counted call belongs to the scene load.
  GameManager::Instance()->SetGameState(GameState::NullState);
  int calls = 0;
  GameState seen = GameState::NullState;
  int handler = GameManager::Instance()->AddOnStateChange([&] {
    ++calls;
    seen = GameManager::Instance()->gameState;
  });
  flow.data().SetCurrentScore(12);
  flow.data().SetKunai(7);

  flow.world.rt().LoadScene(FlowWorld::kGame);
  flow.world.Step();
  // The handler captures calls and seen by reference, so it has to be removed before this test
  // returns; a later state change would otherwise write to dead locals.
  GameManager::Instance()->RemoveOnStateChange(handler);

  EXPECT_EQ(GameManagerTest::instance.get(), flow.game.run);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, GameState::Game);
  EXPECT_TRUE(flow.game.uiAnimator->unscaledTime());
  EXPECT_EQ(flow.game.scoreText->text, "12");
  EXPECT_EQ(flow.game.run->kunai, flow.game.kunaiText);
  EXPECT_EQ(flow.game.kunaiText->text, "7");
  EXPECT_EQ(flow.game.coinText->text, "0");
  EXPECT_EQ(flow.Shown("Banner.Hide"), 1);
}

TEST(RunManagerTest, TheRunManagerIsGoneWithItsScene) {
  FlowWorld flow;
  flow.StartRun();
  ASSERT_TRUE(GameManagerTest::instance);
  flow.world.rt().LoadScene(FlowWorld::kMenu);
  flow.world.Step();
  EXPECT_FALSE(GameManagerTest::instance);
}

// The stored kunai start at 10, so three more give 13 and one throw gives 12, each readable at
// once. The 5 + 6 coins show as 11 on screen while the store still holds 3000; SaveCoin then makes
// it 3011.
TEST(RunManagerTest, KunaiAreStoredAtEveryChangeCoinsOnlyWhenSaved) {
  FlowWorld flow;
  flow.StartRun();
  GameManagerTest& run = *flow.game.run;
  run.IncreaseKunai(3);
  EXPECT_EQ(flow.data().GetKunai(), 13);
  run.ThrowKunai();
  EXPECT_EQ(flow.data().GetKunai(), 12);
  run.IncreaseCoin(5);
  run.IncreaseCoin(6);
  run.IncreaseScore();
  flow.world.Step();
  EXPECT_EQ(flow.data().GetCoin(), 3000);
  EXPECT_EQ(flow.game.coinText->text, "11");
  EXPECT_EQ(flow.game.kunaiText->text, "12");
  EXPECT_EQ(flow.game.scoreText->text, "1");

  run.SaveCoin();
  EXPECT_EQ(flow.data().GetCoin(), 3011);
  EXPECT_EQ(run.currentCoin, 11);  // not cleared
}

TEST(RunManagerTest, TheBackKeyActsOnlyInPlayAndAtGameOver) {
  for (GameState state : {GameState::Paused, GameState::Boss, GameState::Continue}) {
    FlowWorld flow;
    flow.StartRun();
    flow.game.run->IncreaseCoin(9);
    GameManager::Instance()->SetGameState(state);
    // Half speed is neither the 0 of a pause nor the 1 of normal play, so a pause, resume or quit
    // set off by the key would show up in the time scale.
    Time::SetTimeScale(0.5f);

    flow.world.Press(Key::Escape);
    flow.world.Step();

    SCOPED_TRACE(GameStateName(state));
    EXPECT_EQ(flow.state(), state);
    EXPECT_EQ(flow.scene(), FlowWorld::kGame);
    EXPECT_EQ(flow.game.builds, 1);
    EXPECT_EQ(flow.data().GetCoin(), 3000);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(flow.game.pausePanel->activeSelf());
  }
}

TEST(RunManagerTest, TheBackKeyInPlayPausesAndResumeRestores) {
  FlowWorld flow;
  flow.StartRun();
  flow.LoadAds();
  EXPECT_EQ(flow.world.ads->VisibleBanners(), 0);  // loaded during play: kept hidden

  // The results are checked with no further step, so Press itself has to run the frame in which
  // the key is handled.
  flow.world.Press(Key::Escape);
  EXPECT_EQ(flow.state(), GameState::Paused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(flow.game.pausePanel->activeSelf());
  EXPECT_EQ(flow.world.ads->VisibleBanners(), 1);
  // Unscaled time keeps the UI animator moving while the time scale is 0.
  EXPECT_TRUE(flow.game.uiAnimator->unscaledTime());

  flow.game.run->Resume();
  EXPECT_EQ(flow.state(), GameState::Game);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(flow.game.pausePanel->activeSelf());
  EXPECT_EQ(flow.world.ads->VisibleBanners(), 0);
}

TEST(RunManagerTest, TheBackKeyAtGameOverSavesTheBestCreditsOnceAndGoesToTheMenu) {
  FlowWorld flow;
  flow.StartRun();
  GameManagerTest& run = *flow.game.run;
  for (int i = 0; i < 4; ++i) run.IncreaseScore();
  run.IncreaseCoin(40);
  // The state is set directly instead of through GameOver(), so the best score of 4 found below
  // must have been stored on the back key's path.
  GameManager::Instance()->SetGameState(GameState::GameOver);

  flow.world.Press(Key::Escape);
  flow.world.Step();

  EXPECT_EQ(flow.data().GetHighScore(), 4);
  EXPECT_EQ(flow.data().GetCoin(), 3040);
  EXPECT_EQ(flow.scene(), FlowWorld::kMenu);
  EXPECT_EQ(flow.Shown("Interstitial.Show"), 0);  // none is due in the first 30 s
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST(RunManagerTest, TheBackKeyIsIgnoredWhileAnInterstitialCoversTheGame) {
  FlowWorld flow;
  flow.StartRun();
  flow.LoadAds();
  // 31,000 ms is just past the first 30 s, during which no interstitial is due.
  flow.world.clock->Advance(31'000);
  flow.game.run->IncreaseCoin(40);
  GameManager::Instance()->SetGameState(GameState::GameOver);

  flow.world.Press(Key::Escape);
  ASSERT_EQ(flow.Shown("Interstitial.Show"), 1);
  // The first press has already credited 40 coins and asked to leave. Further presses must neither
  // credit them again nor open the menu before the card is closed.
  flow.world.Press(Key::Escape);
  flow.world.Press(Key::Escape);
  EXPECT_EQ(flow.scene(), FlowWorld::kGame);  // waits for the card
  EXPECT_EQ(flow.data().GetCoin(), 3040);

  flow.world.ads->CloseInterstitial();
  flow.world.Step(2);
  EXPECT_EQ(flow.scene(), FlowWorld::kMenu);
  EXPECT_EQ(flow.data().GetCoin(), 3040);
}

TEST(RunManagerTest, GameOverShowsTheBetterOfScoreAndBest) {
  struct Case {
    int score;
    int best;
    int shown;
  };
  // The shown and stored best is the larger of the two: 6 against 5 gives 6, 4 against 5 stays 5,
  // and a tie or two zeros change nothing.
  const std::vector<Case> cases = {{5, 5, 5}, {6, 5, 6}, {4, 5, 5}, {0, 0, 0}};
  for (const Case& c : cases) {
    FlowWorld flow;
    flow.StartRun();
    flow.data().SetHighScore(c.best);
    // GameOver has to clear this 99 to 0. The 3 kunai are likewise written straight to the field
    // below, so only GameOver can have stored them.
    flow.data().SetCurrentScore(99);
    GameManagerTest& run = *flow.game.run;
    run.score = c.score;
    run.currentKunai = 3;

    run.GameOver();

    SCOPED_TRACE(testing::Message() << "score " << c.score << " best " << c.best);
    EXPECT_EQ(flow.game.finalScoreText->text, std::to_string(c.score));
    EXPECT_EQ(flow.game.bestText->text, std::to_string(c.shown));
    EXPECT_EQ(flow.data().GetHighScore(), c.shown);
    EXPECT_EQ(flow.data().GetCurrentScore(), 0);
    EXPECT_EQ(flow.data().GetKunai(), 3);
    EXPECT_TRUE(flow.game.gameOverGroup->activeSelf());
    EXPECT_FALSE(flow.game.controls->activeSelf());
  }
}

TEST(RunManagerTest, GameOverShowsTheBannerAndTracesTheRun) {
  // Declared before the world, so it exists while the world is built and is destroyed after it.
  TraceLines trace;
  FlowWorld flow;
  flow.StartRun();
  flow.LoadAds();
  flow.data().SetHighScore(8);
  flow.game.run->score = 3;
  flow.game.run->IncreaseCoin(14);

  flow.game.run->GameOver();

  EXPECT_EQ(flow.world.ads->VisibleBanners(), 1);
  auto runOver = trace.Of("run_over");
  ASSERT_EQ(runOver.size(), 1u);
  EXPECT_NE(runOver[0].find("\"score\":3"), std::string::npos) << runOver[0];
  EXPECT_NE(runOver[0].find("\"best\":8"), std::string::npos) << runOver[0];
  EXPECT_NE(runOver[0].find("\"coins\":14"), std::string::npos) << runOver[0];
  auto states = trace.Of("state");
  // Counting from the end passes over whatever states were traced while the run started.
  ASSERT_GE(states.size(), 2u);
  EXPECT_NE(states[states.size() - 2].find("\"from\":\"Game\",\"to\":\"GameOver\""),
            std::string::npos)
      << states[states.size() - 2];
  // The continue offer inside the game-over group moves the state on.
  EXPECT_NE(states.back().find("\"to\":\"Continue\""), std::string::npos) << states.back();
}

TEST(RunManagerTest, QuitCreditsTheRunOnceAndLeavesThePause) {
  TraceLines trace;
  FlowWorld flow;
  flow.StartRun();
  flow.game.run->IncreaseCoin(21);
  flow.game.run->Pause();

  // Time scale and balance are read before the next step, so Quit itself must restore the speed
  // and add the 21 coins. The second balance check, after the scene change, shows that they are
  // not added twice.
  flow.game.run->Quit();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(flow.data().GetCoin(), 3021);
  flow.world.Step();
  EXPECT_EQ(flow.scene(), FlowWorld::kMenu);
  EXPECT_EQ(flow.data().GetCoin(), 3021);
  EXPECT_EQ(trace.Of("quit").size(), 1u);
  EXPECT_EQ(AdmobManager::Instance->currentTypeActionWhenCloseFullAds,
            TypeActionWhenCloseFullAds::QUIT);
}

TEST(RunManagerTest, ARunLeftWithoutReplayContinueOrQuitAddsNoCoins) {
  FlowWorld flow;
  flow.StartRun();
  flow.game.run->IncreaseCoin(33);
  flow.game.run->GameOver();
  // Declines the continue offer. The menu is then loaded directly, past the run's own exits, so
  // the 33 coins are never credited.
  flow.game.continuePanel->No();
  flow.world.Step();
  flow.world.rt().LoadScene(FlowWorld::kMenu);
  flow.world.Step();
  EXPECT_EQ(flow.data().GetCoin(), 3000);
}

TEST(RunManagerTest, QuitWorksWithoutAnyAdvertising) {
  for (bool manager : {false, true}) {
    FlowWorld flow(manager);
    // Covers the second way to have no advertising: the manager exists but finds no service. It
    // must be taken away before the run starts.
    if (manager) flow.world.rt().SetService<AdService>(nullptr);
    flow.StartRun();
    flow.game.run->IncreaseCoin(2);
    flow.game.run->Pause();
    flow.game.run->Quit();
    flow.world.Step();
    SCOPED_TRACE(manager ? "manager without a service" : "no manager");
    EXPECT_EQ(flow.scene(), FlowWorld::kMenu);
    EXPECT_EQ(flow.data().GetCoin(), 3002);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

// Boss reaches both handlers, giving 1 and 2; with the first removed, Paused adds only another 2.
// The last change finds neither handler and leaves the shared GameManager in Game.
TEST(RunManagerTest, StateHandlersRunInOrderAndCanBeRemoved) {
  GameManager& gm = *GameManager::Instance();
  std::vector<int> order;
  int a = gm.AddOnStateChange([&] { order.push_back(1); });
  int b = gm.AddOnStateChange([&] { order.push_back(2); });
  gm.SetGameState(GameState::Boss);
  gm.RemoveOnStateChange(a);
  gm.gameState = GameState::Game;  // a plain write tells no one
  gm.SetGameState(GameState::Paused);
  gm.RemoveOnStateChange(b);
  gm.SetGameState(GameState::Game);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(gm.gameState, GameState::Game);
}

}  // namespace
}  // namespace dash::game
