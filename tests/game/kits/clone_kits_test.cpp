// The water clone, the snakes, the runner and the middle figure played in their fighters' real
// scenes: what each kills and leaves alone, how the clone takes blows and bursts, the runner's
// turns, the fighter out of reach under the figure, and that nothing stays stuck whatever cuts a
// cast short.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/kits/clone_object.h"
#include "game/kits/clone_object_health.h"
#include "game/kits/mid_skill.h"
#include "game/scenes/component_templates.h"
#include "game/skills/button_skill_2_side.h"
#include "tests/support/kit_play.h"

namespace dash::game {
namespace {

constexpr int kHessa = 18, kDrosk = 24;

const char* const kSceneObjects[] = {"SnakeLeft", "SnakeRight", "SnakeLeftDust", "SnakeRightDust",
                                     "MidFigure"};

class CloneKits : public test::KitPlayTest {
 protected:
  // The shown water clone, once the puff has let it out.
  GameObject* Clone() {
    for (GameObject* o : world.rt().FindGameObjectsWithTag("Player")) {
      if (o->name() == "WaterClone") return o;
    }
    return nullptr;
  }
  GameObject* Mouse() {
    for (GameObject* o : world.rt().FindGameObjectsWithTag("Skill")) {
      if (o->name() == "Mouse") return o;
    }
    return nullptr;
  }
  float HealthLeft() { return HealthBarScript::instance->current_Health; }
};

class CloneKills : public CloneKits, public ::testing::WithParamInterface<test::KitKillCase> {};

TEST_P(CloneKills, KillsWhatItMeetsLeavesTheRestAndHandsEverythingBackOnCooldown) {
  ExpectKillCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Kits, CloneKills,
    ::testing::Values(
        // The puff kills on its way and leaves a clone; nobody strikes the clone here.
        test::KitKillCase{
            "HessaSmokeRight", kHessa, "ButtonSkill1Right", "WaterDragonSkill", {2, 3}, {-2.5f, 7}},
        test::KitKillCase{
            "HessaSmokeLeft", kHessa, "ButtonSkill1Left", "WaterDragonSkill", {-2}, {2.5f}},
        test::KitKillCase{
            "HessaSnakes", kHessa, "ButtonSkill2Side", "SumonSkill", {-1.5f, 1.6f}, {-4, 4}},
        // By the end of its cast the runner has only got through the near side.
        test::KitKillCase{
            "DroskMouseRight", kDrosk, "ButtonSkill2Right", "DroskMouse", {1.5f, 2.5f}, {-2}},
        test::KitKillCase{"DroskMouseLeft", kDrosk, "ButtonSkill2Left", "DroskMouse", {-2}, {3}},
        // The line runs on the side he faces only.
        test::KitKillCase{"DroskMid", kDrosk, "ButtonSkill2Side", "MidSkill", {2, 4.5f}, {-2}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CloneKits, TheThirdBlowBurstsTheCloneTheFirstTwoOnlyShowBursts) {
  Play(kHessa);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return Clone() != nullptr; }, 1.5f));
  GameObject* clone = Clone();
  auto* health = clone->GetComponent<CloneObjectHealth>();
  auto* body = clone->GetComponent<CloneObject>();
  EXPECT_NE(Health::Instance.get(), health) << "the fighter's health stays the scene's";
  EXPECT_NEAR(clone->transform().position().x - FighterX(), 3.6f, 0.5f) << "where the puff was";
  health->Dying("left");
  health->Dying("left");
  world.Step(2);
  EXPECT_EQ(health->cloneHealth, 1);
  EXPECT_FALSE(body->hasExplosion);
  EXPECT_EQ(clone->GetComponent<Animator>()->CurrentState(), "Stand");
  health->Dying("left");
  EXPECT_TRUE(body->hasExplosion);
  EXPECT_EQ(clone->GetComponent<Animator>()->CurrentState(), "Explosion");
  health->Dying("left");
  EXPECT_EQ(health->cloneHealth, 0);
  EXPECT_EQ(Lines("clone_burst").size(), 1u);
  // Alone on its line it kills nobody, and its clip removes it.
  ASSERT_TRUE(StepUntil([&] { return Clone() == nullptr; }, 1.5f));
  EXPECT_TRUE(Lines("technique_kill").empty());
}

TEST_F(CloneKits, WalkersStrikeTheCloneInsteadOfTheFighterAndItsBurstKillsThem) {
  Play(kHessa);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return Clone() != nullptr; }, 1.5f));
  const float cloneX = Clone()->transform().position().x;
  // Walkers coming in from beyond the clone meet it first and take it for the fighter.
  Ref<AbstractEnemy> first = Walker(cloneX - FighterX() + 2.5f);
  Ref<AbstractEnemy> second = Walker(cloneX - FighterX() + 3.5f);
  for (const auto& walker : {first, second}) walker->IncreaseSpeed(1);
  ASSERT_TRUE(StepUntil([&] { return Lines("clone_burst").size() == 1; }, 12));
  ASSERT_TRUE(StepUntil([&] { return Killed(first) && Killed(second); }, 1));
  EXPECT_EQ(Lines("technique_kill").size(), 2u);
  EXPECT_TRUE(Lines("fighter_hit").empty()) << "the blows went to the clone";
  EXPECT_TRUE(StepUntil([&] { return Clone() == nullptr; }, 1.5f));
}

TEST_F(CloneKits, ACloneNobodyStrikesRunsBackIntoTheStreet) {
  Play(kHessa);
  Cast("ButtonSkill1Left");
  ASSERT_TRUE(StepUntil([&] { return Clone() != nullptr; }, 1.5f));
  EXPECT_LT(Clone()->transform().position().x, FighterX());
  world.Seconds(5);
  EXPECT_NE(Clone(), nullptr);
  EXPECT_TRUE(StepUntil([&] { return Clone() == nullptr; }, 2));
}

TEST_F(CloneKits, TheSnakesRiseOnHerLeftAndRightWhicheverWaySheFaces) {
  Play(kHessa);
  AttackScript::Instance->GetComponent<DirectionControl>()->changeDirection("left");
  Ref<AbstractEnemy> left = Target(-1.6f), right = Target(1.6f);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return Active("SnakeLeft"); }, 1));
  GameObject* snake = world.rt().Find("SnakeLeft");
  EXPECT_LT(snake->transform().position().x, FighterX());
  EXPECT_GT(world.rt().Find("SnakeRight")->transform().position().x, FighterX());
  ASSERT_TRUE(StepUntil([&] { return Killed(left) && Killed(right); }, 1));
  // Their dust comes up with them and goes with them.
  ASSERT_TRUE(StepUntil([&] { return Active("SnakeLeftDust"); }, 1));
  EXPECT_TRUE(StepUntil([&] { return !AnyShown(kSceneObjects); }, 2));
}

TEST_F(CloneKits, TheRunnerTurnsAtBothEdgesAndVanishesInSmokeWhereverItIs) {
  Play(kDrosk);
  Ref<AbstractEnemy> behind = Target(-3);
  Cast("ButtonSkill2Right");
  ASSERT_TRUE(StepUntil([&] { return Mouse() != nullptr; }, 1));
  GameObject* mouse = Mouse();
  std::vector<int> facings{static_cast<int>(mouse->transform().rotation().euler().y)};
  float farthest = 0;
  while (Mouse()) {
    const int facing = static_cast<int>(mouse->transform().rotation().euler().y);
    if (facing != facings.back()) facings.push_back(facing);
    farthest = std::max(farthest, mouse->transform().position().x - FighterX());
    world.Step(1);
  }
  EXPECT_EQ(facings, (std::vector<int>{0, 180, 0}));
  EXPECT_GT(farthest, 4) << "out to the right edge first";
  EXPECT_TRUE(Killed(behind)) << "on its way back";
  // The puff stands where it vanished, then the pair is gone.
  GameObject* puff = world.rt().Find("MouseSmoke");
  ASSERT_NE(puff, nullptr);
  EXPECT_TRUE(puff->activeInHierarchy());
  world.Seconds(1);
  EXPECT_EQ(world.rt().Find("MouseRun"), nullptr);
}

TEST_F(CloneKits, TheFighterIsOutOfReachFromTheFiguresCallUntilItGoes) {
  Play(kDrosk);
  const float full = HealthLeft();
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(Active("MidFigure"));
  while (Casting()) {
    Health::Instance->Dying("left");
    world.Step(10);
  }
  EXPECT_FLOAT_EQ(HealthLeft(), full);
  EXPECT_EQ(State(), "Appear") << "the figure's loop ran out on its own";
  Health::Instance->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), full - 1);
  EXPECT_TRUE(StepUntil([&] { return !Active("MidFigure"); }, 1));
}

// A boss ends the figure whether its line is on yet or not: it goes, the fighter is within reach
// and the button counts down.
TEST_F(CloneKits, ABossEndsTheFigureBeforeAndAfterItsLineIsOn) {
  for (float before : {0.2f, 2.0f}) {
    SCOPED_TRACE(before);
    Play(kDrosk);
    Cast("ButtonSkill2Side");
    world.Seconds(before);
    auto* mid = AttackScript::Instance->GetComponent<MidSkill>();
    EXPECT_EQ(mid->isActive, before > 1);
    ControllerUseSkill::Instance->CancelSkill();
    EXPECT_FALSE(mid->isActive);
    EXPECT_FALSE(Health::Instance->isDie);
    EXPECT_TRUE(StepUntil([&] { return !Active("MidFigure"); }, 1));
    EXPECT_TRUE(Free());
    AbstractButtonSkill* button = Button("ButtonSkill2Side");
    EXPECT_TRUE(button->isActive);
    EXPECT_GT(button->coolTime, 0);
    // Nothing of the cut cast comes back later.
    world.Seconds(5);
    EXPECT_NE(State(), "Appear");
    EXPECT_FALSE(Active("MidFigure"));
  }
}

// A Dovik whose vanishing lands while the fighter is out of reach under the figure cannot jump
// past him: it comes back where it stands and can be struck again, so its wave ends.
TEST_F(CloneKits, ADovikStruckAsTheFigureRisesComesBackWhereItStands) {
  Play(kDrosk);
  GameObject& dovik =
      world.rt().Instantiate(Dovik(), {FighterX() - 1.2f, -0.1f, 0}, Rotation::Euler(0, 180, 0));
  world.Step(2);
  const float x = dovik.transform().position().x;
  dovik.GetComponent<AbstractEnemy>()->Dying();
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return dovik.CompareTag("Dissapear"); }, 1));
  EXPECT_TRUE(StepUntil([&] { return dovik.CompareTag("Enemy"); }, 2));
  EXPECT_NEAR(dovik.transform().position().x, x, 0.5f);
  EXPECT_TRUE(Health::Instance->isDie) << "still under the figure";
}

class CloneNothingStuck : public CloneKits,
                          public ::testing::WithParamInterface<test::KitStuckCase> {};

TEST_P(CloneNothingStuck, AtAnyMomentOfTheCast) {
  // The figure's loop is the longest clip: it has ended within six seconds of any cut.
  ExpectNothingStuck(GetParam(), kSceneObjects, 6);
}

std::vector<test::KitStuckCase> StuckCases() {
  const test::KitTechnique techniques[] = {
      {"HessaSmoke", kHessa, "ButtonSkill1Right"},
      {"HessaSnakes", kHessa, "ButtonSkill2Side"},
      {"DroskMouse", kDrosk, "ButtonSkill2Left"},
      {"DroskMid", kDrosk, "ButtonSkill2Side"},
  };
  return test::StuckCasesFor(techniques);
}

INSTANTIATE_TEST_SUITE_P(Kits, CloneNothingStuck, ::testing::ValuesIn(StuckCases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dash::game
