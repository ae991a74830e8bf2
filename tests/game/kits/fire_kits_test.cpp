// The fire techniques, played in their fighters' real scenes: the fire-ball technique's blast,
// falling balls and steerable throws, and what each kills and leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/kits/gen_fire_ball_script.h"
#include "game/skills/skill_helper.h"
#include "tests/support/kit_scene.h"

namespace dash::game {
namespace {

constexpr int kCs2Caldor = 14, kDrosk = 24;

class FireKits : public test::KitSceneTest {};

class FireKills : public FireKits, public ::testing::WithParamInterface<test::KitKillCase> {};

TEST_P(FireKills, BurnWhatIsOnTheirSideLeaveTheRestAndHandTheFighterBack) {
  ExpectKillCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Kits, FireKills,
    ::testing::Values(
        // The blast reaches three units past the palms, the falling balls land farther on, the
        // thrown balls fly to the screen's edge.
        test::KitKillCase{
            "FireBallsRight", kCs2Caldor, "ButtonSkill1Right", "CS2Skill1", {1.5f, 3, 4.6f}, {-2}},
        test::KitKillCase{
            "FireBallsLeft", kCs2Caldor, "ButtonSkill1Left", "CS2Skill1", {-1.2f, -4}, {2.5f}},
        // The blast burns from the palms to its far end and no farther, on the cast side only.
        test::KitKillCase{"FireBlastRight",
                          kDrosk,
                          "ButtonSkill1Right",
                          "FireSkill",
                          {0.9f, 2.2f, 3.7f},
                          {-1.5f, 5}},
        test::KitKillCase{
            "FireBlastLeft", kDrosk, "ButtonSkill1Left", "FireSkill", {-3}, {1.5f, -5}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FireKits, ATapWhileTheFireBallsFlyTurnsTheFighterAndTheNextBallFliesThatWay) {
  Play(kCs2Caldor);
  auto behind = Target(-4);
  Cast("ButtonSkill1Right");
  auto* thrower = AttackScript::Instance->GetComponent<GenFireBallScript>();
  ASSERT_TRUE(StepUntil([&] { return thrower->isUseSkill; }, 0.5f));
  world.Seconds(0.6f);
  EXPECT_FALSE(Killed(behind));
  EXPECT_EQ(Facing(), "right");
  world.TapAt(0.25f, 0.6f);
  world.Step(1);
  EXPECT_EQ(Facing(), "left");
  EXPECT_TRUE(Casting()) << "the tap turns, it does not strike";
  ASSERT_TRUE(StepUntil([&] { return KilledBySkill(Id(behind)); }, 1.5f));
  EXPECT_EQ(Count("\"object\":\"ThrownFireBall\""), 1);
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 2));
  EXPECT_TRUE(Free());
  // Once the technique is over a tap strikes again instead of turning.
  world.Seconds(0.3f);
  world.TapAt(0.75f, 0.6f);
  EXPECT_FALSE(AttackScript::Instance->canAttack);
}

TEST_F(FireKits, TheBlastAloneBurnsNothingAndTheFallenBallsAreHiddenForTheNextCast) {
  Play(kCs2Caldor);
  const auto& objects = AttackScript::Instance->GetComponent<SkillHelper>()->objects;
  ASSERT_EQ(objects.size(), 4u);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Cast("ButtonSkill1Right");
    ASSERT_TRUE(StepUntil([&] { return objects[3]->activeSelf(); }, 1));
    EXPECT_TRUE(objects[0]->activeSelf()) << "the blast burns while the balls fall";
    ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
    world.Seconds(1);
    for (GameObject* o : objects) EXPECT_FALSE(o->activeSelf()) << o->name();
    world.Seconds(8);
  }
  EXPECT_EQ(Count("technique_kill"), 0);
}

// A boss, a fall, a pause or the mana item at any moment of the blast's cast leaves nothing stuck.
// (The fire-ball technique's rows are in the summoned projectiles' table.)
class FireBlastNothingStuck : public FireKits,
                              public ::testing::WithParamInterface<test::KitStuckCase> {};

const char* const kFireObjects[] = {"DroskFireBlast"};

TEST_P(FireBlastNothingStuck, AtAnyMomentOfTheCast) {
  ExpectNothingStuck(GetParam(), kFireObjects);
}

std::vector<test::KitStuckCase> FireBlastStuckCases() {
  const test::KitTechnique techniques[] = {{"FireSkill", kDrosk, "ButtonSkill1Left"}};
  return test::StuckCasesFor(techniques);
}

INSTANTIATE_TEST_SUITE_P(Kits, FireBlastNothingStuck, ::testing::ValuesIn(FireBlastStuckCases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dash::game
