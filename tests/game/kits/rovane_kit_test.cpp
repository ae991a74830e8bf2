// Rovane's fire field, fire burst, eye technique and bird escape, played in his real scenes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "game/bosses/dovik_health.h"
#include "game/fighter/flicker_effect.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/move_script.h"
#include "game/flow/game_manager_test.h"
#include "game/kits/rovane_clone_script.h"
#include "game/kits/rovane_health.h"
#include "game/kits/rovane_mediator.h"
#include "game/kits/umbrix_skill.h"
#include "game/kits/veyl_skill.h"
#include "game/scenes/component_templates.h"
#include "tests/support/kit_scene.h"

namespace dash::game {
namespace {

// Follows each of Rovane's abilities from its trigger to the point where control returns to him,
// including pauses, cancelled casts and blows that arrive midway. Techniques are cast through
// buttons, while the escape is set off by calling Dying on his health, which stands for an enemy's
// blow. StepUntil advances the world until a condition holds or its limit in seconds runs out, so
// the tests wait for states instead of counting exact frames. The last two tests use a Dovik,
// whose teleport and walk depend on where the fighter is and whether he can be reached.
constexpr int kRovane = 20, kRovaneAgain = 30;

class RovaneKit : public test::KitSceneTest {
 protected:
  // The field is reached through the component that owns it, so it can be asked for while it is
  // hidden as well.
  GameObject& Field() { return *AttackScript::Instance->GetComponent<UmbrixSkill>()->umbrixFire; }
  float HealthLeft() { return HealthBarScript::instance->current_Health; }
};

class RovaneKills : public RovaneKit, public ::testing::WithParamInterface<test::KitKillCase> {};

TEST_P(RovaneKills, BurnWhatIsInFrontLeaveTheRestAndHandTheFighterBack) {
  ExpectKillCase(GetParam());
}

// Each case gives the distances of enemies that must burn, then of those that must survive. The
// burst to the right takes enemies at 1 and 2.6 but leaves those at 4 and at 1.5 behind him.
INSTANTIATE_TEST_SUITE_P(Kits, RovaneKills,
                         ::testing::Values(test::KitKillCase{"FireBurstRight",
                                                             kRovane,
                                                             "ButtonSkill2Right",
                                                             "RovaneFireBall",
                                                             {1, 2.6f},
                                                             {-1.5f, 4}},
                                           test::KitKillCase{"FireBurstLeft",
                                                             kRovaneAgain,
                                                             "ButtonSkill2Left",
                                                             "RovaneFireBall",
                                                             {-1.8f},
                                                             {1.5f}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RovaneKit, TheFireFieldBurnsWhoeverIsOrWalksInForFourSecondsAndOnlyThenTheCooldownStarts) {
  Play(kRovane);
  auto inside = Target(2), beyond = Target(4.6f), behind = Target(-1.5f);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return Field().activeSelf(); }, 0.5f));
  world.Seconds(0.1f);
  EXPECT_TRUE(KilledBySkill(Id(inside)));
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 1));
  EXPECT_TRUE(Free());
  EXPECT_FALSE(Button("ButtonSkill1Right")->isActive) << "frozen while the field burns";

  // An enemy that comes into the field later burns too.
  world.Seconds(1);
  // The enemy is put straight onto the field's centre instead of walking there, so the check does
  // not depend on its speed.
  beyond->transform().SetPosition({Field().transform().position().x, -0.1f, 0});
  world.Seconds(0.2f);
  EXPECT_TRUE(KilledBySkill(Id(beyond)));
  EXPECT_FALSE(Killed(behind));

  ASSERT_TRUE(StepUntil([&] { return !Field().activeSelf(); }, 4));
  AbstractButtonSkill* b = Button("ButtonSkill1Left");
  EXPECT_TRUE(b->isActive);
  EXPECT_TRUE(Button("ButtonSkill1Right")->isActive);
  // A cooldown within 0.2 seconds of its maximum can only just have started. Had it begun at the
  // cast, well over a second would already be gone.
  EXPECT_GT(b->coolTime, b->coolTimeMax - 0.2f);
  // One cast leaves two lines for the technique, one for its start and one for its end.
  EXPECT_EQ(Count("\"technique\":\"UmbrixSkill\""), 2);
}

TEST_F(RovaneKit, TheEyeTechniqueHalvesTimeWhileTheFighterDashesTwiceAsFarAndFourTimesAsFast) {
  for (int id : {kRovane, kRovaneAgain}) {
    SCOPED_TRACE(id);
    Play(id);
    auto* mediator = AttackScript::Instance->GetComponent<RovaneMediator>();
    ASSERT_NE(mediator, nullptr);
    EXPECT_TRUE(AttackScript::Instance->GetComponent<VeylSkill>()->isRovane);
    MoveScript* dash = AttackScript::Instance->moveScript;
    // Both values are changed in place during the slowdown, so they are saved before the cast to
    // compare against afterwards.
    const float speed = dash->moveSpeed, length = dash->distanceMove;
    Cast("ButtonSkill2Side");
    ASSERT_TRUE(StepUntil([&] { return mediator->IsDilating(); }, 1));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // Twice the length at four times the speed takes half the scaled time, and at a time scale of
    // 0.5 that is the usual duration in real time.
    EXPECT_FLOAT_EQ(dash->moveSpeed, speed * 4);
    EXPECT_FLOAT_EQ(dash->distanceMove, length * 2);

    // A pause and its resume put the slowed time back without compensating twice.
    GameManagerTest::instance->Pause();
    world.Step(5);
    GameManagerTest::instance->Resume();
    world.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // Compensating again on resume would make this 16 times the normal speed.
    EXPECT_FLOAT_EQ(dash->moveSpeed, speed * 4);

    ASSERT_TRUE(StepUntil([&] { return !mediator->IsDilating(); }, 8));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(dash->moveSpeed, speed);
    EXPECT_FLOAT_EQ(dash->distanceMove, length);
    auto* flicker = AttackScript::Instance->GetComponent<FlickerEffect>();
    // These two are fixed numbers, not values saved before the cast, so they have to change along
    // with the fighter's flicker settings.
    EXPECT_FLOAT_EQ(flicker->blinkTime, 0.1f);
    EXPECT_FLOAT_EQ(flicker->duration, 1.2f);
    world.Seconds(0.5f);
    EXPECT_TRUE(Button("ButtonSkill2Side")->isActive);
    EXPECT_TRUE(Free());
  }
}

TEST_F(RovaneKit, AFirstBlowIsEscapedAsAFlightOfBirdsAndTheNextLandsUntilTheEscapeRecharges) {
  Play(kRovane);
  // The test needs the recharge field of RovaneHealth, so it first makes sure that this scene's
  // health really is of that type.
  auto* health = dynamic_cast<RovaneHealth*>(Health::Instance.get());
  ASSERT_NE(health, nullptr);
  auto* escape = AttackScript::Instance->GetComponent<RovaneCloneScript>();
  const float health0 = HealthLeft(), x0 = FighterX();
  health->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health0);
  EXPECT_EQ(State(), "Defend");
  EXPECT_TRUE(Casting()) << "no technique starts during the escape";
  ASSERT_TRUE(StepUntil([&] { return escape->isFlying; }, 1));
  // With the tag changed, a search for the Player tag passes him by during the flight; the tag has
  // to come back on landing or he would stay unfindable.
  EXPECT_EQ(AttackScript::Instance->tag(), "Dissapear");
  EXPECT_TRUE(AttackScript::Instance->GetComponent<Rigidbody2D>()->isKinematic());
  EXPECT_TRUE(escape->birdEffect->activeSelf());
  // The second blow comes from the other side, so being out of reach cannot depend on the
  // direction of the hit.
  health->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), health0) << "out of reach while flying";
  ASSERT_TRUE(StepUntil([&] { return State() == "Idle"; }, 2));
  EXPECT_EQ(AttackScript::Instance->tag(), "Player");
  EXPECT_FALSE(AttackScript::Instance->GetComponent<Rigidbody2D>()->isKinematic());
  EXPECT_GT(FighterX(), x0 + 1) << "it flew on the way it faced";
  EXPECT_TRUE(Free());
  EXPECT_FALSE(health->isDie);
  // A whole escape leaves two lines, so the blow he took in mid-flight did not begin another.
  EXPECT_EQ(Count("\"bird_escape\""), 2);

  // Recharging: the next blow lands.
  world.Seconds(2);
  health->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health0 - 1);
  // Recharged, but a technique runs: the blow lands too.
  health->currentDelay = 0;
  world.Seconds(2);
  Cast("ButtonSkill2Right");
  // A few frames let the cast get under way before the blow lands.
  world.Step(3);
  health->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health0 - 2);
  // Of the four blows in this test only the first was answered with the defence.
  EXPECT_EQ(Count("\"defence\""), 1);
}

TEST_F(RovaneKit, ABossArrivingMidFlightLeavesTheFighterLandedAndFree) {
  Play(kRovaneAgain);
  auto* escape = AttackScript::Instance->GetComponent<RovaneCloneScript>();
  Health::Instance->Dying("left");
  // The cancel has to fall within the flight, when his tag, body and bird effect are all in their
  // temporary state.
  ASSERT_TRUE(StepUntil([&] { return escape->isFlying; }, 1));
  ControllerUseSkill::Instance->CancelSkill();
  // The wait gives anything left over from the cancelled flight time to act before the final state
  // is read.
  world.Seconds(2);
  EXPECT_FALSE(escape->isFlying);
  EXPECT_EQ(AttackScript::Instance->tag(), "Player");
  EXPECT_TRUE(Free());
  EXPECT_FALSE(Health::Instance->isDie);
  EXPECT_FALSE(escape->birdEffect->activeSelf());
}

// A Dovik struck just before the fighter escapes has nowhere beyond him to land: it comes back
// where it vanished instead of staying vanished and holding the wave up.
TEST_F(RovaneKit, ADovikWhoseTeleportFindsTheFighterEscapingComesBackWhereItWas) {
  Play(kRovane);
  // It stands 1.5 units to his right, turned by 180 degrees to face left, towards him.
  GameObject& dovik =
      world.rt().Instantiate(Dovik(), {FighterX() + 1.5f, -0.1f, 0}, Rotation::Euler(0, 180, 0));
  world.Step(2);
  // The blow does not kill a Dovik outright: it vanishes to teleport, which the changed tag
  // confirms below.
  dovik.GetComponent<AbstractEnemy>()->Dying();
  world.Seconds(0.15f);
  ASSERT_EQ(dovik.tag(), "Dissapear");
  // The order matters: the Dovik must already have vanished when the escape begins, so that it
  // looks for a landing place while he is out of reach.
  Health::Instance->Dying("right");
  ASSERT_TRUE(Health::Instance->isDie) << "escaping";
  world.Seconds(1.5f);
  EXPECT_EQ(dovik.tag(), "Enemy");
  ASSERT_TRUE(StepUntil([&] { return Free(); }, 2));
}

// A Dovik that walked past the escaping fighter, who was out of its sight, wraps round the street
// on its own feet: it comes in again at street height, where a strike reaches it.
TEST_F(RovaneKit, ADovikThatWalkedPastTheEscapeWrapsRoundAtStreetHeightAndCanBeStruck) {
  Play(kRovane);
  // Starting 4 units to his left puts it where it would be after walking past him, so no escape
  // has to be played here.
  GameObject& dovik = world.rt().Instantiate(Dovik(), {FighterX() - 4, -0.1f, 0}, Rotation{});
  dovik.SendMessage("SetDirection", std::string("right"));
  world.Step(2);
  // The height is taken once it stands in the scene, and coming in again on the other side must
  // not change it.
  const float y = dovik.transform().position().y;
  ASSERT_TRUE(StepUntil([&] { return dovik.transform().position().x > FighterX(); }, 3))
      << "sent round to the right-hand point";
  EXPECT_FLOAT_EQ(dovik.transform().position().y, y);
  // It walks in toward the fighter, who strikes it on its way.
  ASSERT_TRUE(StepUntil([&] { return dovik.transform().position().x - FighterX() < 1.5f; }, 4));
  world.TapAt(0.75f, 0.6f);
  world.Seconds(0.6f);
  // A Dovik that is struck starts a teleport, so this flag is the sign of a hit even though the
  // enemy is still alive.
  EXPECT_TRUE(dovik.GetComponent<DovikHealth>()->isTeleport) << "the blow reached it";
}

}  // namespace
}  // namespace dash::game
