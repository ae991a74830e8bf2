// The summoned projectiles, the self-firing guards and the parry, played in their fighters' real
// scenes: what each kills and leaves alone, how its cast ends, how the defences answer a blow, and
// that nothing stays stuck whatever cuts a cast short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/flow/game_manager_test.h"
#include "game/kits/caldor_health.h"
#include "game/kits/grath_health.h"
#include "game/kits/torvin_health.h"
#include "game/skills/skill_helper.h"
#include "tests/support/kit_scene.h"

namespace dash::game {
namespace {

using test::kTechniqueButtons;

// Fighter numbers as Play takes them. One fighter can have more than one, each with its own
// techniques: Torvin casts his clone as 1, the beast and the time-halving guard as 32.
constexpr int kTorvin = 1, kCaldor = 2, kYenth = 3, kEbrim = 12, kPernek = 13, kCs2Caldor = 14,
              kHollum = 19, kRovane = 20, kRovaneAgain = 30, kTorvinVortel = 32;

// What these techniques show or release; none may be left once the cast is over and they ran out.
const char* const kReleased[] = {"TorvinCloneRunner", "HollumVortelBall", "VortelBall",
                                 "YenthPushWave",     "EbrimBolt",        "EbrimVeylBurst",
                                 "CS2FireBlast",      "CS2DropFireBall1", "CS2DropFireBall2",
                                 "CS2DropFireBall3",  "ThrownFireBall",   "VortelBeast",
                                 "Riftra",            "PernekGreatKunai", "KunaiSlowAura",
                                 "UmbrixFire",        "RovaneFireBlast",  "RovaneEyeAura",
                                 "BirdFlock"};

class ProjectileKits : public test::KitSceneTest {
 protected:
  // Sees only the names in kReleased, so a new object released by one of these techniques has to
  // be listed there, or the checks for leftovers pass it by.
  bool AnyReleasedShown() { return AnyShown(kReleased); }
  float HealthLeft() { return HealthBarScript::instance->current_Health; }
};

// One cast and its expected victims. The numbers in dies and lives are offsets handed to Target,
// negative to the left: TorvinCloneLeft kills at -2 and -4 and spares the enemy at 2.
struct ReleaseCase {
  const char* name;
  int fighter;
  const char* button;
  const char* technique;  // the class (or start state) the trace names
  std::vector<float> dies;
  std::vector<float> lives;
  // The released object is still on its way when the cast ends.
  bool outlivesTheCast = true;
};

// GoogleTest finds this overload by the argument's type and prints the case name on a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class ProjectileReleases : public ProjectileKits, public ::testing::WithParamInterface<ReleaseCase> {};

// All enemies stand there before the cast, so one cast has to sort the doomed from the spared. The
// checks follow the order of events: the cast ends, the released object flies on, the fighter
// strikes again, and only after three more seconds are the kills counted.
TEST_P(ProjectileReleases, KillEverythingOnTheirWayLeaveTheRestAndHandTheFighterBackAtOnce) {
  const ReleaseCase& c = GetParam();
  Play(c.fighter);
  std::vector<int> doomed, spared;
  for (float dx : c.dies) doomed.push_back(Id(Target(dx)));
  for (float dx : c.lives) spared.push_back(Id(Target(dx)));
  Cast(c.button);
  ASSERT_TRUE(Casting());
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  EXPECT_TRUE(Free());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(Health::Instance->isDie);
  // The projectile is still on its way while the fighter strikes again.
  EXPECT_EQ(AnyReleasedShown(), c.outlivesTheCast);
  // (A release this early comes before the scene takes its first taps.)
  ASSERT_TRUE(StepUntil([] { return AttackScript::Instance->canClick; }, 0.5f));
  world.TapAt(0.75f, 0.6f);
  EXPECT_FALSE(AttackScript::Instance->canAttack);
  world.Seconds(3);

  for (std::size_t i = 0; i < doomed.size(); ++i) {
    EXPECT_TRUE(KilledBySkill(doomed[i])) << c.dies[i];
  }
  for (std::size_t i = 0; i < spared.size(); ++i) {
    EXPECT_FALSE(KilledBySkill(spared[i])) << c.lives[i];
  }
  EXPECT_EQ(Count("technique_kill"), static_cast<int>(c.dies.size()));
  const std::string technique = std::string("\"technique\":\"") + c.technique + "\"";
  EXPECT_EQ(Count(technique), 2) << "started and finished name the technique";
  AbstractButtonSkill* b = Button(c.button);
  EXPECT_TRUE(b->isActive);
  EXPECT_GT(b->coolTime, 0);
  world.Seconds(2);
  EXPECT_FALSE(AnyReleasedShown()) << "gone once off the screen or run out";
}

// Cases that leave out the last value get outlivesTheCast = true. Ebrim's burst passes false,
// since nothing of it shows any more when the cast ends; its spared enemies at -3.5 and 3.5 bound
// a kill zone that takes in -2 and 2.2.
INSTANTIATE_TEST_SUITE_P(
    Kits, ProjectileReleases,
    ::testing::Values(
        ReleaseCase{"TorvinCloneRight", kTorvin, "ButtonSkill2Right", "TorvinClone", {1.5f, 3, 4.5f},
                    {-2}},
        ReleaseCase{"TorvinCloneLeft", kTorvin, "ButtonSkill2Left", "TorvinClone", {-2, -4}, {2}},
        ReleaseCase{"HollumVortelRight", kHollum, "ButtonSkill2Right", "HollumVortel",
                    {2, 4, 6}, {-2}},
        ReleaseCase{"HollumVortelLeft", kHollum, "ButtonSkill2Left", "HollumVortel", {-3}, {2}},
        ReleaseCase{"YenthPushRight", kYenth, "ButtonSkill2Right", "YenthPush", {2, 4}, {-2}},
        ReleaseCase{"YenthPushLeft", kYenth, "ButtonSkill2Left", "YenthPush", {-2.5f}, {2}},
        ReleaseCase{"BeastBombRight", kTorvinVortel, "ButtonSkill2Right", "BeastBomb",
                    {2.6f, 3.6f, 4.8f}, {-2}},
        ReleaseCase{"BeastBombLeft", kTorvinVortel, "ButtonSkill2Left", "BeastBomb", {-2.5f}, {2}},
        ReleaseCase{"VortelDefBothWays", kTorvinVortel, "ButtonSkill2Side", "VortelDef",
                    {-3, -1.5f, 2, 5}, {}},
        ReleaseCase{"EbrimBoltRight", kEbrim, "ButtonSkill1Right", "EbrimBolt", {2, 5}, {-2}},
        ReleaseCase{"EbrimBoltLeft", kEbrim, "ButtonSkill1Left", "EbrimBolt", {-3}, {2}},
        ReleaseCase{"EbrimVeylBothSides", kEbrim, "ButtonSkill2Side", "EbrimVeylSkill",
                    {-2, -1, 1.2f, 2.2f}, {-3.5f, 3.5f}, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Two enemies stand in the ball's way and both die, yet yenthSkill plays once: the sound belongs
// to the first hit and not to each kill.
TEST_F(ProjectileKits, TheVortelBallSetsItselfOffOnlyAtItsFirstVictim) {
  Play(kHollum);
  Target(2);
  Target(3.5f);
  Cast("ButtonSkill2Right");
  world.Seconds(2.5f);
  EXPECT_EQ(Count("technique_kill"), 2);
  EXPECT_EQ(Plays("yenthSkill"), 1);
}

TEST_F(ProjectileKits, TheCloneSoundsAtItsSealAndTheVortelCastHoldsTheFighterOutOfReachUntilRelease) {
  Play(kTorvin);
  Cast("ButtonSkill2Right");
  world.Seconds(0.1f);
  EXPECT_EQ(Plays("torvinShadowClone"), 1);

  Play(kHollum);
  Cast("ButtonSkill2Left");
  world.Seconds(0.15f);
  // isDie doubles as the out-of-reach flag: during the cast it is true while the fighter lives,
  // and Dying then takes no health.
  EXPECT_TRUE(Health::Instance->isDie);
  const float health = HealthLeft();
  Health::Instance->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), health);
  // Only the flag is awaited, so Casting can still be true here; that gap is the part of the clip
  // in which the fighter can be hurt again.
  ASSERT_TRUE(StepUntil([&] { return !Health::Instance->isDie; }, 1));
  EXPECT_TRUE(Casting()) << "reachable again before the clip ends";
}

TEST_F(ProjectileKits, TheBeastsSealHoldsTheFighterOutOfReachAndItsReleaseLetsHimGoAtOnce) {
  Play(kTorvinVortel);
  Cast("ButtonSkill2Right");
  world.Seconds(0.15f);
  EXPECT_TRUE(Health::Instance->isDie);
  EXPECT_FALSE(AttackScript::Instance->canAttack);
  EXPECT_FALSE(ThrowScript::Instance->canThrow);
  const float health = HealthLeft();
  Health::Instance->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), health);
  EXPECT_EQ(Plays("sealSound"), 1);
  ASSERT_TRUE(StepUntil([&] { return AnyReleasedShown(); }, 1));
  EXPECT_FALSE(Health::Instance->isDie);
  EXPECT_TRUE(AttackScript::Instance->canAttack) << "free while the beast still forms";
  EXPECT_TRUE(ThrowScript::Instance->canThrow);
  EXPECT_TRUE(Button("ButtonSkill2Left")->isActive);
  EXPECT_EQ(Plays("waterSound"), 1);
}

// The wave is a single object that the helper keeps and that is switched on and off, so the second
// round, cast to the other side, shows that it was reset after the first.
TEST_F(ProjectileKits, ThePushWaveHidesAfterItsRunAndComesOutAgainAtTheNextPush) {
  Play(kYenth);
  GameObject* wave = AttackScript::Instance->GetComponent<SkillHelper>()->objects[0];
  ASSERT_EQ(wave->name(), "YenthPushWave");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const float start = FighterX();
    Cast(round ? "ButtonSkill2Left" : "ButtonSkill2Right");
    ASSERT_TRUE(StepUntil([&] { return wave->activeSelf(); }, 1));
    world.Seconds(0.5f);
    const float moved = wave->transform().position().x - start;
    EXPECT_TRUE(round ? moved < -1 : moved > 1) << moved;
    // The wave has to be hidden before the next round, or the wait for it to show would be met at
    // once by the old one.
    ASSERT_TRUE(StepUntil([&] { return !wave->activeSelf(); }, 3));
    ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 1));
  }
}

// Starting from 1, the guard sets 0.5 and has 1 back by the end of the cast. The second half
// starts from 0.2 and expects 0.2 afterwards, which a guard that simply reset the scale to 1 would
// break.
TEST_F(ProjectileKits, TheVortelGuardHalvesTimeAndLeavesAnotherSlowdownAlone) {
  Play(kTorvinVortel);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return Time::timeScale() < 1; }, 0.5f));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  world.Seconds(0.1f);
  EXPECT_EQ(Plays("skarn"), 1);
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);

  // Someone else holds the world slowed: the guard neither deepens nor ends that.
  world.Seconds(1);
  Time::SetTimeScale(0.2f);
  Cast("ButtonSkill2Side");
  // The cast gets 8 here instead of 3 because it plays in a world slowed to a fifth.
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 8));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  Time::SetTimeScale(1);
}

TEST_F(ProjectileKits, TorvinsGuardTakesTheBlowsWhileItsButtonIsReadyThenCoolsLikeATappedOne) {
  Play(kTorvin);
  ASSERT_NE(dynamic_cast<TorvinHealth*>(Health::Instance.get()), nullptr);
  AbstractButtonSkill* guard = Button("ButtonSkill2Side");
  // A cooldown of -1 makes the button ready at once, without waiting for the scene to count it
  // down.
  guard->coolTime = -1;
  const float health = HealthLeft();
  Health::Instance->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health);
  EXPECT_EQ(Count("\"technique\":\"TorvinDefend\""), 1);
  EXPECT_EQ(Count("\"defence\""), 1);
  // A blow during the guard, and one with a push: absorbed too.
  Health::Instance->Dying("left", 200, 100);
  Health::Instance->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), health);
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  EXPECT_TRUE(guard->isActive);
  EXPECT_FALSE(guard->CanUseSkill()) << "a self-fired guard spends its cooldown, or Torvin could "
                                        "never be hurt";

  // While another technique runs the guard is refused, and the blow is absorbed all the same.
  Cast("ButtonSkill2Right");
  // The button is made ready again so that the refusal can only come from the running technique,
  // which the busy entry confirms, and not from the cooldown.
  guard->coolTime = -1;
  trace.clear();
  Health::Instance->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health);
  EXPECT_EQ(Count("\"why\":\"busy\""), 1);
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));

  // Once the button cools, blows land.
  world.Click(guard->gameObject());
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  world.Seconds(0.2f);
  Health::Instance->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health - 1);
}

TEST_F(ProjectileKits, CaldorParriesBlowsFromASideOutsideTechniquesByChance) {
  Play(kCaldor);
  auto* caldor = dynamic_cast<CaldorHealth*>(Health::Instance.get());
  ASSERT_NE(caldor, nullptr);
  HealthBarScript::instance->current_Health = 6;
  const float health = HealthLeft();

  // percentAutoDef is a chance from 0 to 1. Setting it to 1 here and to 0 at the end takes the
  // luck out of the test.
  caldor->percentAutoDef = 1;
  caldor->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health);
  EXPECT_EQ(State(), "Defend");
  EXPECT_EQ(Count("\"parry\""), 1);
  EXPECT_TRUE(Casting()) << "no technique starts during a parry";
  EXPECT_FALSE(ThrowScript::Instance->canThrow);
  // A second blow during the parry is absorbed without a new parry: the total is still 1 when it
  // is counted again during the technique below.
  caldor->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), health);
  ASSERT_TRUE(StepUntil([&] { return State() == "Idle"; }, 2));
  EXPECT_TRUE(Free());
  EXPECT_FALSE(caldor->isDie);

  // The forms with a push or without a side are never parried.
  caldor->Dying("right", 200, 100);
  EXPECT_FLOAT_EQ(HealthLeft(), health - 1);
  world.Seconds(2);
  caldor->Dying();
  EXPECT_FLOAT_EQ(HealthLeft(), health - 2);
  world.Seconds(2);

  // Nor a blow while a technique runs.
  Cast("ButtonSkill2Side");
  world.Seconds(0.05f);
  // The chance is still 1 here, so it is the running technique alone that lets the blow through.
  caldor->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health - 3);
  EXPECT_EQ(Count("\"parry\""), 1);
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));

  caldor->percentAutoDef = 0;
  world.Seconds(7);  // the slowed world's countdown and the blink after the last blow
  caldor->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health - 4);
}

TEST_F(ProjectileKits, AnEvenParryChanceParriesSomeBlowsAndLetsOthersThrough) {
  Play(kCaldor);
  auto* caldor = dynamic_cast<CaldorHealth*>(Health::Instance.get());
  ASSERT_NE(caldor, nullptr);
  caldor->percentAutoDef = 0.5f;
  // High enough to outlast 16 blows: even if all of them landed, 84 would be left.
  HealthBarScript::instance->current_Health = 100;
  int parried = 0;
  // With independent blows at one half, the odds that all 16 go the same way are 2 / 65536, about
  // 1 in 33000, so the two bounds below hold but for that rare run.
  for (int i = 0; i < 16; ++i) {
    const float before = HealthLeft();
    caldor->Dying("right");
    parried += HealthLeft() == before;
    // The pause lets a parry or the blink after a hit run out. A blow absorbed by either would
    // leave the health unchanged with no new parry entry, and the two counts would differ.
    world.Seconds(2);
  }
  EXPECT_EQ(Count("\"parry\""), parried);
  EXPECT_GT(parried, 0);
  EXPECT_LT(parried, 16);
}

// Everything that can cut a cast short, at several moments of every technique of these kits. The
// slow-time countdown runs five counts at half speed after the cut.
class ProjectileNothingStuck : public ProjectileKits,
                           public ::testing::WithParamInterface<test::KitStuckCase> {};

TEST_P(ProjectileNothingStuck, AtAnyMomentOfTheCast) { ExpectNothingStuck(GetParam(), kReleased, 7); }

// StuckCasesFor turns each technique into its set of cuts and moments. Kits with no release case
// above, such as Caldor, Pernek and Rovane, are listed here too, and a technique with a left and a
// right button is entered with one of them.
std::vector<test::KitStuckCase> ProjectileStuckCases() {
  const test::KitTechnique techniques[] = {
      {"TorvinClone", kTorvin, "ButtonSkill2Right"},  {"HollumVortel", kHollum, "ButtonSkill2Left"},
      {"YenthPush", kYenth, "ButtonSkill2Right"},     {"VortelDef", kTorvinVortel, "ButtonSkill2Side"},
      {"CaldorVeyl", kCaldor, "ButtonSkill2Side"},    {"EbrimBolt", kEbrim, "ButtonSkill1Left"},
      {"EbrimVeyl", kEbrim, "ButtonSkill2Side"},      {"FireBalls", kCs2Caldor, "ButtonSkill1Right"},
      {"BeastBomb", kTorvinVortel, "ButtonSkill2Left"},
      {"PernekRiftra", kPernek, "ButtonSkill1Left"},  {"PernekKidKunai", kPernek, "ButtonSkill2Right"},
      {"UmbrixSkill", kRovane, "ButtonSkill1Right"},  {"RovaneFireBall", kRovane, "ButtonSkill2Left"},
      {"RovaneVeyl", kRovaneAgain, "ButtonSkill2Side"},
  };
  return test::StuckCasesFor(techniques);
}

INSTANTIATE_TEST_SUITE_P(Kits, ProjectileNothingStuck, ::testing::ValuesIn(ProjectileStuckCases()),
                         [](const auto& p) { return std::string(p.param.name); });

// Unlike Caldor, Grath also escapes blows during a technique. The two dissolve entries stand for
// the two ways: one blow met while idle, which plays WaterExplosion, and one met during a cast.
TEST_F(ProjectileKits, GrathDissolvesBlowsIntoWaterAndLosesThemOutrightDuringATechnique) {
  Play(26);
  auto* grath = dynamic_cast<GrathHealth*>(Health::Instance.get());
  ASSERT_NE(grath, nullptr);
  grath->percentAutoDef = 1;
  const float health = HealthLeft();
  grath->Dying("right");
  EXPECT_EQ(State(), "WaterExplosion");
  EXPECT_TRUE(Casting());
  EXPECT_FALSE(ThrowScript::Instance->canThrow);
  ASSERT_TRUE(StepUntil([&] { return State() == "Idle"; }, 2));
  EXPECT_TRUE(Free());
  EXPECT_FALSE(grath->isDie);
  Cast("ButtonSkill2Right");
  world.Seconds(0.05f);
  grath->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), health);
  EXPECT_EQ(Count("\"dissolve\""), 2);
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  grath->percentAutoDef = 0;
  world.Seconds(1);
  grath->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), health - 1);
}


}  // namespace
}  // namespace dash::game
