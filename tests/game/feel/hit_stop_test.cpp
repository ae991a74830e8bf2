// Hit-stop in the fighter's real scene: a kill holds the struck enemy's and the fighter's poses
// for a moment of real time, on the drawing side only: the clock, the time scale and the next tap
// all go on as if nothing were held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/bosses/boss.h"
#include "game/bosses/boss_controller.h"
#include "game/feel/impact.h"
#include "tests/game/feel/feel_scene.h"
#include "tests/support/bot_run.h"

namespace dash::game {
namespace {

using test::FeelScene;

class HitStop : public FeelScene {};

TEST_F(HitStop, AStrikeKillHoldsBothFiguresWhileTheClockAndATapGoOn) {
  Play(0);
  world.Seconds(0.5f);  // past the scene's first moment, when taps do not count yet
  Ref<AbstractEnemy> ahead = Target(1.2f);
  Ref<AbstractEnemy> behind = Target(-1.2f);
  art::FigureRig* fighter = FighterRig();
  art::FigureRig* struck = Rig(ahead->gameObject());
  ASSERT_TRUE(fighter && struck);

  float lowestScale = 1, highestScale = 1;
  auto step = [&] {
    world.Step(1);
    lowestScale = std::min(lowestScale, Time::timeScale());
    highestScale = std::max(highestScale, Time::timeScale());
  };
  world.Press(Key::Right);
  for (int i = 0; i < 120 && !Killed(ahead); ++i) step();
  ASSERT_TRUE(Killed(ahead));
  EXPECT_TRUE(struck->poseHeld());
  EXPECT_TRUE(fighter->poseHeld());
  const double heldFrom = world.rt().time().time;
  step();
  ASSERT_TRUE(struck->poseHeld());

  // A tap on the other side in the middle of the hold: its dash starts in that very frame, and
  // the fighter's picture lets go of the held pose to show it.
  const int strikesBefore = Count("\"event\":\"strike\"");
  world.rt().input().QueueTap({0.25f * world.width(), 0.6f * world.height()});
  step();
  EXPECT_EQ(Count("\"event\":\"strike\""), strikesBefore + 1);
  EXPECT_EQ(Count("\"side\":\"left\""), 1);
  EXPECT_EQ(State(), "Move");
  EXPECT_FALSE(fighter->poseHeld());
  EXPECT_TRUE(struck->poseHeld());  // the struck enemy still shows the blow

  while (struck->poseHeld()) step();
  // Held for the strike's time of real seconds, and game time ran all along at full speed.
  EXPECT_NEAR(world.rt().time().time - heldFrom, Impact::kStrikeHold, 1.5 / 60);
  for (int i = 0; i < 60 && !Killed(behind); ++i) step();
  EXPECT_TRUE(Killed(behind));
  EXPECT_EQ(lowestScale, 1.0f);
  EXPECT_EQ(highestScale, 1.0f);
}

// However long a hold, the world's clock is the game's: a technique that slows time gets the same
// real-time hold as a strike gets at full speed.
struct HoldCase {
  const char* name;
  int fighter;
  const char* button;  // null: a strike with the arrow key
  float dx;
  float seconds;
};

class HoldLengths : public FeelScene, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldLengths, EachKillHoldsItsStruckEnemyForItsOwnRealTime) {
  const HoldCase c = GetParam();
  Play(c.fighter);
  Ref<AbstractEnemy> enemy = Target(c.dx);
  art::FigureRig* struck = Rig(enemy->gameObject());
  ASSERT_NE(struck, nullptr);
  if (c.button) {
    Cast(c.button);
  } else {
    world.Press(c.dx > 0 ? Key::Right : Key::Left);
  }
  ASSERT_TRUE(StepUntil([&] { return Killed(enemy); }, 3));
  const double from = world.rt().time().unscaledTime;
  ASSERT_TRUE(struck->poseHeld());
  StepUntil([&] { return !struck->poseHeld(); }, 1);
  EXPECT_NEAR(world.rt().time().unscaledTime - from, c.seconds, 1.5 / 60);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, HoldLengths,
    ::testing::Values(HoldCase{"Strike", 0, nullptr, 1.2f, Impact::kStrikeHold},
                      HoldCase{"StrikeLeft", 0, nullptr, -1.2f, Impact::kStrikeHold},
                      // The fire bomb, thrown and bursting on the walker.
                      HoldCase{"Technique", 0, "ButtonSkill2Right", 2.5f, Impact::kTechniqueHold},
                      // The fire blast, cast in slow motion.
                      HoldCase{"SlowedTechnique", 24, "ButtonSkill1Right", 2.2f,
                               Impact::kTechniqueHold}),
    [](const auto& p) { return std::string(p.param.name); });

// A boss level played by the bot: the won arrow sequence's finishing blade fells the boss, which
// holds the longest; the shake that goes with it is gone under reduced motion.
class BossFinish : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override { PlayerSettings::Current() = {}; }
};

TEST_P(BossFinish, TheFinishHoldsTheBossTheLongestAndShakesUnlessMotionIsReduced) {
  PlayerSettings::Current().reducedMotion = GetParam();
  dash::test::BotRun run(1, {}, false, 15);
  auto bossRig = []() -> art::FigureRig* {
    if (Boss* boss = Boss::instance.get()) return boss->GetComponent<art::FigureRig>();
    if (BossController* boss = BossController::instance.get()) {
      return boss->GetComponent<art::FigureRig>();
    }
    return nullptr;
  };
  auto bossDown = [] {
    if (Boss* boss = Boss::instance.get()) return boss->isDie;
    BossController* boss = BossController::instance.get();
    return boss && boss->isDie;
  };
  auto frame = [&run] {
    run.world.Step(1);
    run.bot.Think(run.world.rt());
  };
  for (int i = 0; i < 90 * 60 && !bossDown(); ++i) frame();
  ASSERT_TRUE(bossDown()) << "no boss fell in 90 s";
  art::FigureRig* rig = bossRig();
  ASSERT_NE(rig, nullptr);
  EXPECT_TRUE(rig->poseHeld());
  const double from = run.world.rt().time().unscaledTime;
  float shake = 0;
  for (int i = 0; i < 60; ++i) {
    const Vec2 o = Camera::main()->drawOffset;
    shake = std::max(shake, std::hypot(o.x, o.y));
    if (!rig->poseHeld()) break;
    frame();
  }
  EXPECT_NEAR(run.world.rt().time().unscaledTime - from, Impact::kBossHold, 1.5 / 60);
  if (GetParam()) {
    EXPECT_EQ(shake, 0.0f);
  } else {
    EXPECT_GT(shake, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Motion, BossFinish, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Reduced" : "Full"; });

}  // namespace
}  // namespace dash::game
