/*
 * Plays a run to its end in a FlowWorld and checks what the continue offer does with lives, coins,
 * score and state. GameOver raises the offer, then Yes or No answers it, and a world Step lets the
 * reload asked for by Yes rebuild the scene. What must outlive that reload is read from the data
 * store, because the run manager and its interface are replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/flow/flow_world.h"

namespace dash::game {
namespace {

using testing_flow::FlowWorld;
using testing_flow::TraceLines;

TEST(ContinuePanelTest, TheOfferShowsTheLivesAndHoldsTheContinueState) {
  FlowWorld flow;
  flow.StartRun();
  flow.data().SetLife(2);
  flow.game.run->GameOver();
  EXPECT_EQ(flow.game.livesText->text, "You have 2 lives.\nSpend one to keep this run's score?");
  EXPECT_EQ(flow.state(), GameState::Continue);

  flow.world.Press(Key::Escape);  // nothing while the offer is up
  flow.world.Step();
  EXPECT_EQ(flow.state(), GameState::Continue);
  EXPECT_EQ(flow.scene(), FlowWorld::kGame);
  EXPECT_EQ(flow.game.builds, 1);
}

TEST(ContinuePanelTest, YesSpendsALifeAndReplaysWithTheCoinsCreditedOnce) {
  TraceLines trace;
  FlowWorld flow;
  flow.StartRun();
  flow.data().SetLife(2);
  // Good only until the Step that reloads the scene. After it flow.game.run names the new manager,
  // so the later checks go through flow.game.
  GameManagerTest* first = flow.game.run;
  first->IncreaseCoin(25);
  first->ThrowKunai();
  first->GameOver();

  flow.game.continuePanel->Yes();
  EXPECT_EQ(flow.data().GetLife(), 1);
  EXPECT_EQ(flow.data().GetCoin(), 3025);  // the old run manager got "Replay" before the reload
  flow.world.Step();

  EXPECT_EQ(flow.game.builds, 2);
  EXPECT_NE(GameManagerTest::instance.get(), nullptr);
  EXPECT_EQ(GameManagerTest::instance.get(), flow.game.run);
  EXPECT_EQ(flow.state(), GameState::Game);
  EXPECT_EQ(flow.game.run->currentCoin, 0);
  EXPECT_EQ(flow.game.run->currentKunai, 9);
  // Extra frames would expose a second credit: 3000 at the start plus 25 gives 3025, and it has to
  // stay there.
  flow.world.Step(3);
  EXPECT_EQ(flow.data().GetCoin(), 3025);
  auto lines = trace.Of("continue");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"lives_left\":1"), std::string::npos) << lines[0];
}

TEST(ContinuePanelTest, TheContinuedRunKeepsTheScoreOnlyIfItWasSaved) {
  for (bool saved : {false, true}) {
    FlowWorld flow;
    flow.StartRun();
    flow.game.run->score = 17;
    flow.game.run->GameOver();
    // The run object does not survive the reload, so 17 can reach the new run only by way of
    // SaveScore. Without it the new run starts from 0.
    if (saved) flow.game.run->SaveScore();
    flow.game.continuePanel->Yes();
    flow.world.Step();
    EXPECT_EQ(flow.game.run->score, saved ? 17 : 0) << saved;
    EXPECT_EQ(flow.game.scoreText->text, saved ? "17" : "0") << saved;
  }
}

TEST(ContinuePanelTest, NoGivesUpTheRun) {
  struct Case {
    int carried;
    int best;
    int bestAfter;
  };
  // A carried 12 beats the best of 10 and replaces it, a tie at 10 changes nothing, and 3 leaves
  // 10 standing.
  const std::vector<Case> cases = {{12, 10, 12}, {10, 10, 10}, {3, 10, 10}};
  for (const Case& c : cases) {
    FlowWorld flow;
    flow.StartRun();
    flow.data().SetCurrentLevel(7);
    flow.game.run->GameOver();
    // Set after GameOver, so that No meets exactly the case's numbers.
    flow.data().SetHighScore(c.best);
    flow.data().currentScore = c.carried;

    flow.game.continuePanel->No();

    SCOPED_TRACE(testing::Message() << "carried " << c.carried << " best " << c.best);
    EXPECT_EQ(flow.data().GetHighScore(), c.bestAfter);
    EXPECT_EQ(flow.data().GetCurrentLevel(), 1);
    EXPECT_EQ(flow.data().GetCurrentScore(), 0);
    EXPECT_TRUE(flow.game.gameOverPanel->activeSelf());
    EXPECT_FALSE(flow.game.continuePanel->gameObject().activeSelf());
    EXPECT_EQ(flow.state(), GameState::GameOver);
  }
}

TEST(ContinuePanelTest, YesTakesALifeWithoutLookingAtTheCount) {
  FlowWorld flow;
  flow.StartRun();
  flow.game.run->GameOver();
  EXPECT_EQ(flow.game.livesText->text, "You have 0 lives.\nSpend one to keep this run's score?");
  flow.game.continuePanel->Yes();
  // Starting from 0 lives, Yes still subtracts one and the stored count goes to -1.
  EXPECT_EQ(flow.data().GetLife(), -1);
}

}  // namespace
}  // namespace dash::game
