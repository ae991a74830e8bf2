// The released dragons, swords and gusts played in their fighters' real scenes: what each kills
// and leaves alone, how it ends, the full stop of time, and that nothing stays stuck whatever cuts
// a cast short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/fighter/health.h"
#include "game/kits/quillon_sword_skill.h"
#include "game/kits/zyna_center_skill.h"
#include "tests/support/kit_scene.h"

namespace dash::game {
namespace {

constexpr int kPask = 7, kRuvel = 8, kZyna = 5, kQuillon = 17, kKelvar = 22, kGrath = 26,
              kOndrel = 38;

const char* const kTechniqueObjects[] = {"WindLeft", "WindRight"};

class ReleasedKits : public test::KitSceneTest {
 protected:
  // Released copies of a technique object still in the scene.
  int Released(const std::string& name) {
    int n = 0;
    for (GameObject* o : world.rt().FindGameObjectsWithTag("Skill")) n += o->name() == name;
    return n;
  }
};

class ReleasedKills : public ReleasedKits,
                      public ::testing::WithParamInterface<test::KitKillCase> {};

TEST_P(ReleasedKills, KillsWhatItPassesLeavesTheRestAndHandsEverythingBackOnCooldown) {
  ExpectKillCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Kits, ReleasedKills,
    ::testing::Values(
        test::KitKillCase{
            "ZynaGusts", kZyna, "ButtonSkill2Side", "ZynaCenterSkill", {-1.8f, 1.8f}, {-4, 4}},
        test::KitKillCase{"QuillonSwordRight",
                          kQuillon,
                          "ButtonSkill1Right",
                          "QuillonSwordSkill",
                          {1.5f, 3},
                          {-2.5f}},
        test::KitKillCase{
            "QuillonSwordLeft", kQuillon, "ButtonSkill1Left", "QuillonSwordSkill", {-2}, {2.5f}},
        test::KitKillCase{
            "GrathDragonRight", kGrath, "ButtonSkill2Right", "GrathSumon", {2, 4.5f}, {-3}},
        test::KitKillCase{"GrathDragonLeft", kGrath, "ButtonSkill2Left", "GrathSumon", {-3}, {3}},
        test::KitKillCase{"OndrelDragonRight",
                          kOndrel,
                          "ButtonSkill2Right",
                          "OndrelWaterDragon",
                          {2, 4.5f},
                          {-3}},
        test::KitKillCase{
            "OndrelDragonLeft", kOndrel, "ButtonSkill2Left", "OndrelWaterDragon", {-2.5f}, {3}},
        test::KitKillCase{
            "PaskDragonRight", kPask, "ButtonSkill1Right", "WaterDragonSkill", {2, 4}, {-3}},
        test::KitKillCase{
            "PaskDragonLeft", kPask, "ButtonSkill1Left", "WaterDragonSkill", {-2.5f}, {3}},
        // The fire ball is spent on the first enemy it meets.
        test::KitKillCase{
            "PaskFireBallRight", kPask, "ButtonSkill2Right", "PaskFireBall", {2}, {3, -2}},
        test::KitKillCase{
            "PaskFireBallLeft", kPask, "ButtonSkill2Left", "PaskFireBall", {-2.5f}, {2.5f}},
        test::KitKillCase{"KelvarDragonRight",
                          kKelvar,
                          "ButtonSkill1Right",
                          "BlackWaterDragonSkill",
                          {2, 3.5f},
                          {-3}},
        test::KitKillCase{
            "KelvarDragonLeft", kKelvar, "ButtonSkill1Left", "BlackWaterDragonSkill", {-2}, {3}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReleasedKits, TheSwordStopsTimeDeadUntilItsClipLetsTheWorldMoveAgain) {
  Play(kQuillon);
  Ref<AbstractEnemy> near = Target(2);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([] { return Time::timeScale() == 0; }, 1));
  // The world stands still: the sword hangs where it left the hand and the enemy lives.
  world.Step(25);
  GameObject* sword = world.rt().Find("FlyingSword");
  ASSERT_NE(sword, nullptr);
  const float hung = sword->transform().position().x;
  world.Step(5);
  EXPECT_FLOAT_EQ(sword->transform().position().x, hung);
  EXPECT_FALSE(Killed(near));
  // The fighter's own clip goes on and ends the stop; then the sword flies through the enemy.
  ASSERT_TRUE(StepUntil([] { return Time::timeScale() == 1; }, 2));
  ASSERT_TRUE(StepUntil([&] { return Killed(near); }, 1));
  ASSERT_TRUE(StepUntil([&] { return Free(); }, 2));
  EXPECT_EQ(Count("\"time_stop\""), 2);
}

TEST_F(ReleasedKits, APauseTakenDuringTheStopKeepsTheWorldStillUntilResume) {
  Play(kQuillon);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([] { return Time::timeScale() == 0; }, 1));
  GameManagerTest::instance->Pause();
  // The clip's end of the stop comes and goes under the pause panel: the pause owns the scale.
  world.Seconds(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  GameManagerTest::instance->Resume();
  world.Step(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  ASSERT_TRUE(StepUntil([&] { return Free(); }, 2));
}

// The thrown sword ends its cast at the release and flies on by itself, so its kills come after
// the cast (the kill table checks them at its end).
TEST_F(ReleasedKits, TheThrownSwordSlowsTheWorldToAFifthAndHandsTheStrikeBackAtTheThrow) {
  Play(kRuvel);
  Ref<AbstractEnemy> ahead = Target(1.5f), further = Target(3), behind = Target(-2.5f);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([] { return Time::timeScale() < 1; }, 1));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  ASSERT_TRUE(StepUntil([&] { return Released("FlyingSword") == 1; }, 2));
  EXPECT_TRUE(AttackScript::Instance->canAttack) << "the sword flies on by itself";
  EXPECT_TRUE(ThrowScript::Instance->canThrow);
  ASSERT_TRUE(StepUntil([] { return Time::timeScale() == 1; }, 2));
  ASSERT_TRUE(StepUntil([&] { return Killed(ahead) && Killed(further); }, 1));
  EXPECT_FALSE(Killed(behind));
  EXPECT_EQ(Count("technique_kill"), 2);
  EXPECT_EQ(Count("\"technique\":\"SwordSkill\""), 2) << "started and finished";
  // A death during the slowdown does not leave the world slowed.
  ASSERT_TRUE(StepUntil([&] { return Free(); }, 2));
  world.Seconds(0.5f);
  Cast("ButtonSkill1Left");
  ASSERT_TRUE(StepUntil([] { return Time::timeScale() < 1; }, 1));
  HealthBarScript::instance->current_Health = 1;
  Health::Instance->Dying("right");
  world.Step(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(ReleasedKits, ADragonKillsEveryoneItSwimsThroughAndIsGoneOffScreen) {
  Play(kOndrel);
  std::vector<Ref<AbstractEnemy>> row;
  for (float dx : {1.8f, 2.6f, 3.4f, 4.2f}) row.push_back(Target(dx));
  Cast("ButtonSkill2Right");
  ASSERT_TRUE(StepUntil([&] { return Released("BlackWaterDragon") == 1; }, 1));
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& e : row)
      if (!Killed(e)) return false;
    return true;
  }, 2));
  ASSERT_TRUE(StepUntil([&] { return Released("BlackWaterDragon") == 0; }, 4))
      << "destroyed once it leaves the screen";
}

TEST_F(ReleasedKits, TheWaterDragonLeavesTheFighterOutOfReachOnlyWhileHeIsUnderWater) {
  Play(kGrath);
  Cast("ButtonSkill2Right");
  ASSERT_TRUE(StepUntil([] { return Health::Instance->isDie; }, 1));
  ASSERT_TRUE(StepUntil([] { return !Health::Instance->isDie; }, 2));
  EXPECT_TRUE(Casting()) << "back within reach before the clip ends";
  // A boss cutting the cast while he is under water brings him back within reach.
  ASSERT_TRUE(StepUntil([&] { return Free(); }, 2));
  world.Seconds(0.5f);
  Cast("ButtonSkill2Left");
  ASSERT_TRUE(StepUntil([] { return Health::Instance->isDie; }, 1));
  ControllerUseSkill::Instance->CancelSkill();
  EXPECT_FALSE(Health::Instance->isDie);
}

TEST_F(ReleasedKits, GustsStandOnBothSidesAtOnceAndArePutAwayAtTheEndOfTheirClip) {
  Play(kZyna);
  Cast("ButtonSkill2Side");
  auto* gusts = AttackScript::Instance->GetComponent<ZynaCenterSkill>();
  ASSERT_NE(gusts, nullptr);
  GameObject* left = gusts->windLeft;
  GameObject* right = gusts->windRight;
  ASSERT_TRUE(left && right);
  ASSERT_TRUE(StepUntil([&] { return left->activeSelf(); }, 1));
  EXPECT_TRUE(right->activeSelf());
  EXPECT_NEAR(left->transform().position().x - FighterX(), -1.7f, 1e-3f);
  EXPECT_NEAR(right->transform().position().x - FighterX(), 1.7f, 1e-3f);
  ASSERT_TRUE(StepUntil([&] { return !left->activeSelf() && !right->activeSelf(); }, 3));
  // A second cast brings them out again.
  world.Seconds(1);
  Cast("ButtonSkill2Side");
  EXPECT_TRUE(StepUntil([&] { return left->activeSelf(); }, 1));
}

class ReleasedNothingStuck : public ReleasedKits,
                             public ::testing::WithParamInterface<test::KitStuckCase> {};

TEST_P(ReleasedNothingStuck, AtAnyMomentOfTheCast) {
  ExpectNothingStuck(GetParam(), kTechniqueObjects);
}

std::vector<test::KitStuckCase> StuckCases() {
  const test::KitTechnique techniques[] = {
      {"ZynaGusts", kZyna, "ButtonSkill2Side"},
      {"QuillonSword", kQuillon, "ButtonSkill1Right"},
      {"GrathDragon", kGrath, "ButtonSkill2Left"},
      {"OndrelDragon", kOndrel, "ButtonSkill2Right"},
      {"PaskDragon", kPask, "ButtonSkill1Left"},
      {"PaskFireBall", kPask, "ButtonSkill2Right"},
      {"RuvelSword", kRuvel, "ButtonSkill1Right"},
      {"KelvarDragon", kKelvar, "ButtonSkill1Left"},
  };
  return test::StuckCasesFor(techniques);
}

INSTANTIATE_TEST_SUITE_P(Kits, ReleasedNothingStuck, ::testing::ValuesIn(StuckCases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dash::game
