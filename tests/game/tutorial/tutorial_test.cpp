// The tutorial scene played through the runtime by scripted taps, as a player's input arrives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/bosses/arrow_script.h"
#include "game/bosses/boss.h"
#include "game/bosses/move_list_controller.h"
#include "game/fighter/attack_script.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/tutorial_scene.h"
#include "game/services/event_trace.h"
#include "game/tutorial/enemy_in_tutorial.h"
#include "game/tutorial/teleport_enemy_in_tutorial.h"
#include "game/tutorial/tutorial_controler.h"
#include "game/tutorial/tutorial_enemy_detector.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Taps well inside each half, above the bottom fifth where a tap counts.
constexpr float kRightX = 0.75f, kLeftX = 0.25f, kPlayY = 0.6f;
// A walker needs about three seconds to arrive; nothing here should take ten.
constexpr int kPatienceFrames = 600;

class TutorialScene : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::Instance()->gameState = GameState::NullState;
    Time::SetTimeScale(1);
    EventTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
    world.rt().scenes().Set(kMenuScene, "menu", [](Runtime& rt) { rt.CreateObject("Menu"); });
    world.rt().scenes().Set(kTutorialScene, "tutorial", BuildTutorialScene);
    world.Load(kTutorialScene);
    world.Step(1);
  }
  void TearDown() override {
    EventTrace::SetSink({});
    Time::SetTimeScale(1);
  }

  TutorialControler& tutorial() { return *TutorialControler::instance; }
  std::string Line() { return tutorial().tutorialText->text; }
  bool HandShown() { return tutorial().touchHandObject->activeSelf(); }
  bool Frozen() { return Time::timeScale() == 0; }
  bool FinishShown() { return tutorial().tutorialPicture->activeInHierarchy(); }

  // Steps frame by frame until `done`; false if it never came.
  bool StepUntil(const std::function<bool()>& done, int frames = kPatienceFrames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      world.Step(1);
    }
    return done();
  }
  bool WaitForHand() {
    return StepUntil([this] { return HandShown() && tutorial().canClick; });
  }
  void TapRight() { world.TapAt(kRightX, kPlayY); }
  void TapLeft() { world.TapAt(kLeftX, kPlayY); }

  // Answers the walker and both hands of the teleporter; returns when the boss is on its way.
  void PlayToBoss() {
    ASSERT_TRUE(WaitForHand());
    TapRight();
    ASSERT_TRUE(WaitForHand());
    TapLeft();
    ASSERT_TRUE(WaitForHand());
    TapRight();
    ASSERT_TRUE(StepUntil([this] { return tutorial().index == 2; }));
  }
  bool WaitForArrows() {
    return StepUntil([] {
      return MoveListController::instance && MoveListController::instance->isActiveAndEnabled() &&
             MoveListController::instance->canPress;
    });
  }
  // The side each arrow of the drawn sequence asks for.
  static std::vector<std::string> Arrows() {
    std::vector<std::string> sides;
    const MoveListController& moves = *MoveListController::instance;
    for (int i = 0; i < moves.numArrow; ++i) sides.push_back(moves.arrows[i]->currentDirection);
    return sides;
  }
  void TapSide(const std::string& side) { side == "right" ? TapRight() : TapLeft(); }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& l : trace) n += l.find("\"event\":\"" + event + "\"") != std::string::npos;
    return n;
  }

  test::SimWorld world{7};
  std::vector<std::string> trace;
};

TEST_F(TutorialScene, PlayedByTheBookItReachesTheFinishPanel) {
  // A banner that loads meanwhile stays hidden for the whole tutorial.
  ASSERT_GT(world.ads->CompleteLoads(true), 0);
  world.Step(2);
  EXPECT_EQ(world.ads->VisibleBanners(), 0);
  // The walker comes from the right: the first hand asks for a right tap.
  ASSERT_TRUE(WaitForHand());
  EXPECT_TRUE(Frozen());
  EXPECT_EQ(Line(), "Tap right on the screen!");
  EXPECT_FALSE(tutorial().isRight);  // false: a right tap is awaited
  const Vec2 rightHand = tutorial().rightPoint.xy();
  EXPECT_FLOAT_EQ(tutorial().touchHandObject->GetComponent<RectTransform>()->anchoredPosition.x,
                  rightHand.x);
  Ref<EnemyInTutorial> walker = EnemyInTutorial::instance;
  TapRight();
  EXPECT_FALSE(Frozen());
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(Line(), "");
  // It stopped once; now it keeps walking until the strike reaches it.
  EXPECT_TRUE(walker->hasStop);
  ASSERT_TRUE(StepUntil([&] { return !walker || walker->isDie; }));
  ASSERT_TRUE(StepUntil([this] { return tutorial().index == 1; }));

  // The teleporter comes from the left and is now the newest tutorial enemy.
  ASSERT_TRUE(WaitForHand());
  EXPECT_EQ(Line(), "Tap left on the screen!");
  Ref<TeleportEnemyInTutorial> teleporter(
      dynamic_cast<TeleportEnemyInTutorial*>(EnemyInTutorial::instance.get()));
  ASSERT_TRUE(teleporter);
  ASSERT_EQ(teleporter->GetDirection(), "right");
  TapLeft();
  // The first blow only sends it away; out of reach until it shows on the other side.
  ASSERT_TRUE(StepUntil([&] { return !teleporter || teleporter->isTeleporting; }));
  ASSERT_TRUE(teleporter);
  EXPECT_EQ(teleporter->health, 1);
  EXPECT_FALSE(teleporter->isDie);
  EXPECT_TRUE(teleporter->CompareTag("Dissapear"));
  ASSERT_TRUE(WaitForHand());
  ASSERT_TRUE(teleporter);
  EXPECT_EQ(Line(), "Tap right on the screen!");
  const float fighterX = AttackScript::Instance->transform().position().x;
  EXPECT_NEAR(teleporter->transform().position().x, fighterX + teleporter->teleportDistance, 1e-3);
  EXPECT_EQ(teleporter->GetDirection(), "left");
  EXPECT_EQ(tutorial().index, 1);
  TapRight();
  ASSERT_TRUE(StepUntil([&] { return !teleporter || teleporter->isDie; }));
  ASSERT_TRUE(teleporter);
  EXPECT_EQ(teleporter->health, 0);

  // Its removal brings the boss and the arrows line.
  ASSERT_TRUE(StepUntil([this] { return tutorial().index == 2; }));
  EXPECT_EQ(Line(), "Tap the arrows in order to beat the boss!");
  ASSERT_TRUE(WaitForArrows());
  // Each slot shows the arrow it asks for from the first encounter on.
  for (ArrowScript* arrow : MoveListController::instance->arrows) {
    ASSERT_NE(arrow->currentImage, nullptr);
    const int picture =
        arrow->currentDirection == "right" ? ArrowScript::kRightPicture : ArrowScript::kLeftPicture;
    EXPECT_EQ(arrow->currentImage->sprite, arrow->sprites[picture]);
  }
  for (const std::string& side : Arrows()) TapSide(side);
  ASSERT_TRUE(StepUntil([] { return Boss::instance && Boss::instance->isDie; }));
  EXPECT_EQ(Line(), "Awesome!");

  // The last removal ends the tutorial 1.5 s later: running until then, frozen after.
  ASSERT_TRUE(StepUntil([this] { return tutorial().index == 3; }));
  world.Seconds(TutorialControler::kFinishDelay - 0.1f);
  EXPECT_FALSE(Frozen());
  EXPECT_FALSE(FinishShown());
  world.Seconds(0.2f);
  EXPECT_TRUE(Frozen());
  EXPECT_TRUE(FinishShown());
  EXPECT_FALSE(tutorial().textTutorial->activeSelf());
  EXPECT_EQ(Count("tutorial_finished"), 1);
  EXPECT_EQ(world.ads->VisibleBanners(), 0);
}

TEST_F(TutorialScene, OnlyTheAskedHalfAboveTheButtonsAnswersTheHand) {
  struct Ignored {
    const char* what;
    float fx, fy;
    bool paused;
  };
  struct Hand {
    const char* line;
    float answerX;
    std::vector<Ignored> ignored;
  };
  const Hand hands[] = {
      {"Tap right on the screen!",
       kRightX,
       {{"left half while the hand points right", kLeftX, kPlayY, false},
        {"right half in the bottom fifth", kRightX, 0.1f, false},
        {"right half while paused", kRightX, kPlayY, true}}},
      {"Tap left on the screen!",
       kLeftX,
       {{"right half while the hand points left", kRightX, kPlayY, false},
        {"left half in the bottom fifth", kLeftX, 0.15f, false},
        {"left half while paused", kLeftX, kPlayY, true}}},
  };
  int answered = 0;
  for (const Hand& hand : hands) {
    SCOPED_TRACE(hand.line);
    ASSERT_TRUE(WaitForHand());
    ASSERT_EQ(Line(), hand.line);
    Ref<EnemyInTutorial> waiting = EnemyInTutorial::instance;
    const float waitingAt = waiting->transform().position().x;
    const float handAt =
        tutorial().touchHandObject->GetComponent<RectTransform>()->anchoredPosition.y;
    for (const Ignored& tap : hand.ignored) {
      GameManager::Instance()->gameState = tap.paused ? GameState::Paused : GameState::Game;
      world.TapAt(tap.fx, tap.fy);
      world.Step(20);
      EXPECT_TRUE(Frozen()) << tap.what;
      EXPECT_TRUE(HandShown()) << tap.what;
      EXPECT_TRUE(tutorial().canClick) << tap.what;
      EXPECT_EQ(Line(), hand.line) << tap.what;
      EXPECT_FLOAT_EQ(waiting->transform().position().x, waitingAt) << tap.what;
      EXPECT_NE(AttackScript::Instance->animator->CurrentState(), "Move") << tap.what;
    }
    GameManager::Instance()->gameState = GameState::Game;
    // The hand keeps tapping in place while the world waits.
    EXPECT_NE(tutorial().touchHandObject->GetComponent<RectTransform>()->anchoredPosition.y,
              handAt);
    EXPECT_EQ(Count("tutorial_tap"), answered);

    world.TapAt(hand.answerX, kPlayY);
    ++answered;
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(tutorial().canClick);
    EXPECT_EQ(Count("tutorial_tap"), answered);
    // Another tap while nothing is asked does nothing to the tutorial.
    world.TapAt(hand.answerX, kPlayY);
    EXPECT_EQ(Count("tutorial_tap"), answered);
  }
}

// A missed boss step is not a finish: a fresh boss comes for another try, and beating it is what
// ends the lesson. Both ways of failing (a wrong arrow, the bar running out) are covered.
struct BossFailCase {
  const char* name;
  bool wrongArrow;
};

class TutorialBossRetry : public TutorialScene,
                          public ::testing::WithParamInterface<BossFailCase> {};

TEST_P(TutorialBossRetry, AFailedBossStepIsTriedAgainUntilBeaten) {
  PlayToBoss();
  ASSERT_TRUE(WaitForArrows());
  const Boss* first = Boss::instance.get();
  if (GetParam().wrongArrow) {
    TapSide(Arrows().front() == "right" ? "left" : "right");
  } else {
    ASSERT_TRUE(StepUntil([] { return !MoveListController::instance->canPress; }));
  }
  EXPECT_EQ(Line(), "Oops!");
  // The boss leaves; another takes its place with the arrows line, and no finish panel shows.
  ASSERT_TRUE(StepUntil([&] { return Boss::instance && Boss::instance.get() != first; }));
  EXPECT_EQ(Count("tutorial_retry"), 1);
  EXPECT_EQ(Line(), "Tap the arrows in order to beat the boss!");
  EXPECT_EQ(tutorial().index, 2);
  EXPECT_FALSE(FinishShown());

  // The second try, answered right, finishes the tutorial.
  ASSERT_TRUE(WaitForArrows());
  for (const std::string& side : Arrows()) TapSide(side);
  ASSERT_TRUE(StepUntil([this] { return FinishShown(); }, 3 * kPatienceFrames));
  EXPECT_EQ(tutorial().index, tutorial().maxIndex);
  EXPECT_EQ(Count("tutorial_retry"), 1);
  EXPECT_TRUE(Frozen());
}

INSTANTIATE_TEST_SUITE_P(Fails, TutorialBossRetry,
                         ::testing::Values(BossFailCase{"WrongArrow", true},
                                           BossFailCase{"TimedOut", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TutorialScene, FinishButtonsRestoreTimeAndChangeScene) {
  struct Case {
    const char* button;
    int scene;
    const char* action;
  };
  const Case cases[] = {{"Ready", kMenuScene, "menu"}, {"PlayAgain", kTutorialScene, "replay"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    world.Load(kTutorialScene);
    world.Step(1);
    // Straight to the end, as the last removal would.
    for (int i = tutorial().index; i < tutorial().maxIndex; ++i) tutorial().NextState();
    ASSERT_TRUE(StepUntil([this] { return FinishShown(); }));
    ASSERT_TRUE(Frozen());
    GameObject* button = world.rt().Find(c.button);
    ASSERT_NE(button, nullptr);
    trace.clear();
    world.Click(*button);
    EXPECT_EQ(Time::timeScale(), 1);
    world.Step(2);
    EXPECT_EQ(world.rt().activeSceneIndex(), c.scene);
    EXPECT_EQ(Count("tutorial_leave"), 1);
    EXPECT_EQ(Count("tutorial_leave\",\"action\":\"" + std::string(c.action)), 1);
  }
  // Played again from the start: a fresh sequence with the first enemy on its way.
  ASSERT_TRUE(TutorialControler::instance);
  EXPECT_EQ(tutorial().index, 0);
  EXPECT_FALSE(Frozen());
  EXPECT_TRUE(WaitForHand());
}

TEST_F(TutorialScene, ReloadingWhileFrozenStartsTheTutorialAgainRunning) {
  ASSERT_TRUE(WaitForHand());
  ASSERT_TRUE(Frozen());
  world.Press(Key::R);
  world.Step(2);
  ASSERT_TRUE(TutorialControler::instance);
  EXPECT_EQ(tutorial().index, 0);
  EXPECT_FALSE(tutorial().canClick);
  EXPECT_FALSE(Frozen());
  EXPECT_TRUE(WaitForHand());
}

// The stand-alone walker: walks along its own -x until its ray meets the fighter, then stays.
TEST(TutorialEnemyDetectorTest, WalksUntilItsRaySeesTheFighterAndStaysThere) {
  test::SimWorld world;
  Runtime& rt = world.rt();
  GameObject& fighter = rt.CreateObject("Fighter");
  fighter.set_tag("Player");
  fighter.AddComponent<BoxCollider2D>(Vec2{0.8f, 1.8f});
  GameObject& bystander = rt.CreateObject("Bystander");
  bystander.transform().SetPosition({3, 0, 0});
  bystander.AddComponent<BoxCollider2D>(Vec2{0.4f, 1.8f}, Vec2{}, true);

  GameObject& walker = rt.CreateObject("Walker");
  walker.transform().SetPosition({6, 0, 0});
  AnimatorController c;
  c.State("Idle", 1).Loop();
  c.State("Running", 0.5f).Loop();
  walker.AddComponent<Animator>(std::move(c).Share());
  GameObject& eye = rt.CreateObject("Eye", &walker.transform());
  eye.transform().SetLocalPosition({-0.3f, 0.5f, 0});
  auto& detector = walker.AddComponent<TutorialEnemyDetector>();
  detector.rayOrigionPoint = &eye.transform();
  detector.rayDirection = {-1, 0};
  detector.rayLength = 1;
  detector.moveSpeed = 2;
  world.Step(1);
  EXPECT_EQ(detector.animator->CurrentState(), "Running");
  EXPECT_EQ(detector.currentDirection, "right");

  world.Seconds(4);
  EXPECT_EQ(detector.currentState, TutorialEnemyDetector::PAUSE);
  // Passed the bystander; stopped with the fighter's edge (x 0.4) within its ray's reach.
  const float eyeX = eye.transform().position().x;
  EXPECT_LT(eyeX - 1, 0.4f);
  EXPECT_GT(eyeX - 1, 0.4f - 2 * test::SimWorld::kFrame - 1e-4f);
  const float stoppedAt = walker.transform().position().x;
  world.Seconds(1);
  EXPECT_FLOAT_EQ(walker.transform().position().x, stoppedAt);
}

}  // namespace
}  // namespace dash::game
