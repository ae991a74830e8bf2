#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {
namespace {

// Tap rules on the 1280 x 720 screen: the bottom fifth (y <= 144) and the middle column
// (x == 640) do nothing; otherwise the half decides the side.
struct TapCase {
  const char* name;
  Vec2 at;
  const char* side;  // "" for no attack
};

class TapRules : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapRules, PickTheSideOrNothing) {
  const TapCase c = GetParam();
  FighterWorld w;
  w.PassStartLock();
  w.world.Tap(c.at);
  const bool attacked = std::string(c.side) != "";
  EXPECT_EQ(w.State(), attacked ? "Move" : "Idle");
  EXPECT_EQ(w.attack->canAttack, !attacked);
  if (attacked) {
    EXPECT_EQ(w.direction->currentDirection, c.side);
  }
}

INSTANTIATE_TEST_SUITE_P(Screen, TapRules,
                         ::testing::Values(TapCase{"RightHalf", {900, 400}, "right"},
                                           TapCase{"LeftHalf", {300, 400}, "left"},
                                           TapCase{"JustRightOfMiddle", {641, 400}, "right"},
                                           TapCase{"JustLeftOfMiddle", {639, 400}, "left"},
                                           TapCase{"MiddleColumn", {640, 400}, ""},
                                           TapCase{"TopOfBottomFifth", {900, 144}, ""},
                                           TapCase{"JustAboveBottomFifth", {900, 145}, "right"},
                                           TapCase{"BottomCorner", {10, 5}, ""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TapGates, TapsInTheFirstFourTenthsOfASecondAreDropped) {
  FighterWorld w;
  w.world.Seconds(0.3f);
  w.world.TapAt(0.8f, 0.5f);
  EXPECT_EQ(w.State(), "Idle");
  EXPECT_TRUE(w.attack->canAttack);
  w.world.Seconds(0.1f);
  w.world.TapAt(0.8f, 0.5f);
  EXPECT_EQ(w.State(), "Move");
}

TEST(TapGates, PauseDropsTapsButNotTheArrowKeys) {
  FighterWorld w;
  w.PassStartLock();
  GameManager::Instance()->gameState = GameState::Paused;
  w.world.TapAt(0.8f, 0.5f);
  EXPECT_EQ(w.State(), "Idle");
  w.world.Press(Key::Left);
  EXPECT_EQ(w.State(), "Move");
  EXPECT_EQ(w.direction->currentDirection, "left");
}

TEST(TapGates, ABossEncounterDropsTapsAndKeepsStrikingLocked) {
  FighterWorld w;
  w.PassStartLock();
  w.attack->isFightingWithBoss = true;
  w.world.TapAt(0.8f, 0.5f);
  EXPECT_EQ(w.State(), "Idle");

  // A miss during the encounter: neither the return to idle nor SetCanAttack unlocks it.
  w.world.Press(Key::Right);
  w.world.Seconds(1.5f);
  EXPECT_EQ(w.State(), "Idle");
  EXPECT_FALSE(w.attack->canAttack);
  w.attack->SetCanAttack();
  EXPECT_FALSE(w.attack->canAttack);
  w.attack->isFightingWithBoss = false;
  w.attack->SetCanAttack();
  EXPECT_TRUE(w.attack->canAttack);
}

TEST(Strike, TwoEnemiesOnTheRayBothTakeTheBlow) {
  FighterWorld w;
  w.PassStartLock();
  StandInEnemy& near = w.AddEnemy(0.9f);
  StandInEnemy& far = w.AddEnemy(1.0f);
  w.world.TapAt(0.8f, 0.5f);
  EXPECT_EQ(w.State(), "Attack1");
  EXPECT_LT(w.X(), 0.2f);  // the dash stopped at the first enemy on the ray
  w.world.Seconds(FighterWorld::kBlowTime + 0.05f);
  EXPECT_EQ(near.blows, 1);
  EXPECT_EQ(far.blows, 1);
  EXPECT_EQ(w.HitSounds(), 2);
  EXPECT_TRUE(w.attack->isHit);
  EXPECT_TRUE(w.attack->canAttack);  // a hit hands control back at once
  EXPECT_FALSE(w.missMarker->activeSelf());
  w.world.Seconds(0.25f);
  EXPECT_EQ(w.State(), "Idle");
}

TEST(Strike, AnEnemyBehindIsReachedByTurningTowardTheTap) {
  FighterWorld w;
  w.PassStartLock();
  StandInEnemy& behind = w.AddEnemy(-0.9f);
  w.world.TapAt(0.2f, 0.5f);
  w.world.Seconds(0.2f);
  EXPECT_EQ(w.direction->currentDirection, "left");
  EXPECT_EQ(behind.blows, 1);
}

TEST(Strike, AStrikeSkipsEnemiesThatAreAlreadyDying) {
  FighterWorld w;
  StandInEnemy& enemy = w.AddEnemy(0.9f);
  w.attack->Attack();
  ASSERT_EQ(enemy.blows, 1);
  w.attack->Attack();
  EXPECT_EQ(enemy.blows, 1);  // re-tagged "Dissapear" by its first blow
  EXPECT_FALSE(w.attack->isHit);
}

TEST(Strike, ADashThatMeetsNobodyEndsWithAMissAndALockOut) {
  FighterWorld w;
  w.PassStartLock();
  w.world.TapAt(0.8f, 0.5f);
  w.world.Seconds(0.2f);  // 1.2 units at 8 per second
  EXPECT_FLOAT_EQ(w.X(), 1.2f);
  EXPECT_EQ(w.State(), "Attack1");
  w.world.Seconds(FighterWorld::kBlowTime);
  EXPECT_FALSE(w.attack->isHit);
  EXPECT_EQ(w.PlaysOf("miss"), 1);
  EXPECT_TRUE(w.missMarker->activeSelf());
  EXPECT_FALSE(w.attack->canAttack);

  w.world.Seconds(FighterWorld::kMissClip + 0.05f);
  EXPECT_FALSE(w.missMarker->activeSelf());  // its clip hid it
  w.world.TapAt(0.8f, 0.5f);                 // still inside the 0.5 s lock-out
  EXPECT_EQ(w.State(), "Attack1");
  EXPECT_FLOAT_EQ(w.X(), 1.2f);

  w.world.Seconds(0.2f);
  EXPECT_EQ(w.State(), "Idle");
  EXPECT_TRUE(w.attack->canAttack);
  w.world.TapAt(0.8f, 0.5f);
  EXPECT_EQ(w.State(), "Move");
}

TEST(Strike, FiveStrikesCycleThroughTheCombo) {
  FighterWorld w;
  w.PassStartLock();
  StandInEnemy& dummy = w.AddEnemy(1.5f, 2);
  dummy.diesOnBlow = false;
  std::vector<std::string> played;
  for (int i = 0; i < 5; ++i) {
    w.world.Press(Key::Right);
    played.push_back(w.State());
    w.world.Seconds(0.2f);
  }
  EXPECT_EQ(played,
            (std::vector<std::string>{"Attack1", "Attack2", "Attack3", "Attack1", "Attack2"}));
  EXPECT_EQ(dummy.blows, 5);
}

TEST(Strike, ATechniqueStartedDuringTheReturnDelayKeepsTheFighterOutOfIdle) {
  FighterWorld w;
  w.PassStartLock();
  w.AddEnemy(0.9f);
  w.world.Press(Key::Right);
  w.world.Seconds(FighterWorld::kBlowTime + 0.05f);
  ASSERT_TRUE(w.attack->isHit);
  // The return to idle is waiting its 0.2 s; a technique takes over meanwhile.
  w.skills->SetUsingOneSkill();
  w.animator->Play("Skill");
  w.world.Seconds(0.5f);
  EXPECT_EQ(w.State(), "Skill");

  // The technique's end returns through AutoReturn, which releases the lock.
  w.attack->AutoReturn(0.3f);
  EXPECT_FALSE(w.skills->isUsingOneSkill);
  w.world.Seconds(0.35f);
  EXPECT_EQ(w.State(), "Idle");
}

TEST(Strike, ANewTapCancelsThePendingReturnToIdle) {
  FighterWorld w({.hit_delayTime = 0.5f});
  w.PassStartLock();
  StandInEnemy& dummy = w.AddEnemy(1.5f, 2);
  dummy.diesOnBlow = false;
  w.world.Press(Key::Right);
  w.world.Seconds(0.15f);  // the first blow; idle would come 0.5 s later
  w.world.Press(Key::Right);
  w.world.Seconds(0.4f);  // past the first return, before the second's
  EXPECT_EQ(w.State(), "Attack2");
  w.world.Seconds(0.25f);
  EXPECT_EQ(w.State(), "Idle");
}

TEST(Strike, TheDashRunsOnScaledTime) {
  FighterWorld w;
  w.PassStartLock();
  Time::SetTimeScale(0.5f);
  w.world.Press(Key::Right);
  w.world.Seconds(0.2f);
  Time::SetTimeScale(1);
  EXPECT_NEAR(w.X(), 0.8f, 0.15f);  // about half of the 1.2 units in 0.2 s
  EXPECT_EQ(w.move->moveSpeed, 8);
}

TEST(Strike, ADeadFighterNeitherDashesNorStrikes) {
  FighterWorld w;
  w.PassStartLock();
  w.health->isDie = true;
  w.world.Press(Key::Right);
  EXPECT_EQ(w.State(), "Idle");
  w.attack->ChangeToAction();
  EXPECT_EQ(w.State(), "Idle");
}

// R restarts the run through the run manager (it credits the run's coins and sets full speed);
// the fighter's own keys are the arrows only.
TEST(StrikeKeys, RIsNotTheFightersKey) {
  dash::test::SimWorld world;
  int builds = 0;
  const int scene = world.rt().scenes().Add("fight", [&builds](Runtime& rt) {
    ++builds;
    rt.CreateObject("fighter").AddComponent<AttackScript>();
  });
  world.Load(scene);
  world.Press(Key::R);
  EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace dash::game::test
