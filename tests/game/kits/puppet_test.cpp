// Orvist's puppet and volley, played in his real scene.
#include <gtest/gtest.h>

#include "game/data/data_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/kunai_button.h"
#include "game/flow/game_manager_test.h"
#include "game/kits/pupet_phun_lua.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_helper.h"
#include "tests/support/kit_play.h"

namespace dash::game::test {
namespace {

// Covers two separate attacks: the puppet, a technique cast from the skill buttons, and the
// volley, thrown from the kunai buttons. The puppet is an object held by SkillHelper and shown
// while it runs, so its position and angle can be read directly, and the technique stays open
// until it is put away. The volley tests the stock, the shared cooldown and the bomb. ReadyKunai
// has to come before each volley, since a button still cooling down would not be ready for the
// click.
constexpr int kOrvist = 6;

class Puppet : public KitPlayTest {
 protected:
  GameObject& PuppetObject() { return *Skill2::Instance->GetComponent<SkillHelper>()->objects[0]; }
  float PuppetX() { return PuppetObject().transform().position().x; }
  std::string Facing() { return AttackScript::Instance->directionControl->currentDirection; }
  // Past the kunai buttons' first cooldown, with `kunai` in the stock.
  void ReadyKunai(int kunai) {
    // The stock is written both to DataScript and to the running game's count, so the two agree
    // when the throw reads it.
    DataScript::Instance->SetKunai(kunai);
    GameManagerTest::instance->currentKunai = kunai;
    world.Seconds(2.5f);
  }
};

TEST_F(Puppet, ThePuppetRunsToTheCastSideKillingWhatItTouchesThenSmokesAndEndsTheTechnique) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Play(kOrvist);
    Ref<AbstractEnemy> ahead = Walker(right ? 4.0f : -4.0f);
    Ref<AbstractEnemy> behind = Walker(right ? -3.5f : 3.5f);
    const float start = FighterX();
    Cast(right ? "ButtonSkill2Right" : "ButtonSkill2Left");
    world.Seconds(0.6f);
    ASSERT_TRUE(PuppetObject().activeSelf());
    const float at = PuppetX();
    world.Seconds(0.3f);
    // The sign is flipped for the left side, so both passes ask for more than 1 unit of travel
    // towards the cast side in 0.3 seconds.
    EXPECT_GT(right ? PuppetX() - at : at - PuppetX(), 1.0f);
    world.Seconds(0.6f);
    EXPECT_TRUE(Killed(ahead));
    EXPECT_FALSE(Killed(behind));
    EXPECT_FALSE(Free());  // the technique lasts as long as the puppet
    world.Seconds(2.5f);
    EXPECT_FALSE(PuppetObject().activeSelf());
    EXPECT_TRUE(Free());
    // Only the puppet travels; the fighter must end exactly where he stood before the cast.
    EXPECT_FLOAT_EQ(FighterX(), start);
    AbstractButtonSkill* b = Button(right ? "ButtonSkill2Right" : "ButtonSkill2Left");
    EXPECT_TRUE(b->isActive);
    EXPECT_GT(b->coolTime, 0);
    EXPECT_EQ(Lines("technique_finished").size(), 1u);
    // The fire spray reaches the enemy before the puppet's body does.
    ASSERT_EQ(Lines("technique_kill").size(), 1u);
    EXPECT_NE(Lines("technique_kill")[0].find("PupetFireBall"), std::string::npos);
  }
}

TEST_F(Puppet, ATapTurnsThePuppetAndTheFighterInTheFrameItLands) {
  Play(kOrvist);
  Cast("ButtonSkill2Right");
  world.Seconds(0.6f);
  ASSERT_TRUE(PuppetObject().activeSelf());
  world.rt().input().QueueTap({0.25f * world.width(), 0.6f * world.height()});
  world.Step(1);
  EXPECT_EQ(Facing(), "left");
  // An angle of 180 is the puppet's left-facing pose. The fighter's direction and the puppet's
  // angle are separate state, so both are checked after the one step.
  EXPECT_EQ(static_cast<int>(PuppetObject().transform().eulerAngles().y), 180);
  const float at = PuppetX();
  // Ten more frames show that the puppet really runs left, not just that its picture is turned.
  world.Step(10);
  EXPECT_LT(PuppetX(), at);
  // A tap on the buttons' strip or during a pause steers nothing.
  world.TapAt(0.75f, 0.1f);
  EXPECT_EQ(Facing(), "left");
  GameManagerTest::instance->Pause();
  world.TapAt(0.75f, 0.6f);
  EXPECT_EQ(Facing(), "left");
  GameManagerTest::instance->Resume();
  TapSide(true);
  EXPECT_EQ(Facing(), "right");
  // Four taps were made after the cast, but only the first and the last turned the puppet; the one
  // on the strip and the one during the pause leave no line.
  EXPECT_EQ(Lines("puppet_turned").size(), 2u);
}

TEST_F(Puppet, ThePuppetNeverRunsOffTheStreet) {
  Play(kOrvist);
  Cast("ButtonSkill2Right");
  // The limit is taken from the scene's own right-hand point, so the test follows the street if
  // that point is moved.
  const float edge = world.rt().FindWithTag("BoxPointRight")->transform().position().x;
  for (int i = 0; i < 200 && PuppetObject().activeSelf(); ++i) {
    world.Step(1);
    EXPECT_LE(PuppetX(), edge + 1e-3f);
  }
}

TEST_F(Puppet, TheVolleyCostsTwoKunaiUnlessOnlyOneIsLeftAndItsBombBlowsUpALine) {
  Play(kOrvist);
  ReadyKunai(5);
  Ref<AbstractEnemy> first = Walker(3.0f);
  Ref<AbstractEnemy> behind = Walker(4.5f);
  GameObject* right = world.rt().Find("KunaiRight");
  ASSERT_NE(right, nullptr);
  world.Click(*right);
  world.Seconds(1.2f);
  // Five in stock less the two thrown leaves three.
  EXPECT_EQ(GameManagerTest::instance->currentKunai, 3);
  EXPECT_TRUE(Killed(first));
  EXPECT_TRUE(Killed(behind));
  EXPECT_TRUE(Free());
  // Only the right button was clicked, yet both must be cooling down; otherwise a second volley
  // could follow at once from the other side.
  for (const char* name : {"KunaiLeft", "KunaiRight"}) {
    EXPECT_GT(world.rt().Find(name)->GetComponent<KunaiButton>()->coolTime, 0) << name;
  }
  EXPECT_EQ(Count("PupetBomb"), 0);

  // The wait inside this call also lets the cooldown from the first volley run out.
  ReadyKunai(1);
  world.Click(*world.rt().Find("KunaiLeft"));
  world.Seconds(1);
  // With a single kunai the volley is still thrown and the stock stays at 1, where taking two
  // would have left it at -1.
  EXPECT_EQ(GameManagerTest::instance->currentKunai, 1);
  // The trace has not been cleared since the first volley, so the two lines are one for each
  // throw.
  EXPECT_EQ(Lines("volley_thrown").size(), 2u);
}

}  // namespace
}  // namespace dash::game::test
