// The speed stances, the lightning guard, the freezing beam, the guardian and the recharging
// defence, played in their fighters' real scenes: what each kills, freezes or absorbs, how its
// state ends and hands the buttons back, and that nothing stays stuck whatever cuts a cast short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fighter/counter_script.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/move_script.h"
#include "game/kits/caldor_health.h"
#include "game/kits/fennick_attack_control.h"
#include "game/kits/fennick_skill.h"
#include "game/kits/gorvash_hit.h"
#include "game/kits/gorvash_skill.h"
#include "game/kits/tessik_auto_def_object.h"
#include "game/kits/tessik_health.h"
#include "game/scenes/fighter_catalogue.h"
#include "tests/support/kit_scene.h"

namespace dash::game {
namespace {

constexpr int kFennick = 4, kTessik = 28, kElkin = 31, kTenrixCaldor = 33, kGorvash = 34;
// Play(id) loads scene id + 1: this is the second variant scene of the same pick.
constexpr int kSkarnCaldor = kSkarnCaldorScene - 1;

// What these techniques show; none may be left once their time is up.
const char* const kShown[] = {"FennickGateAura", "TenrixEye",       "SkarnLightning",
                              "ElkinVeylBeam",   "GorvashGuardian", "GorvashStrikeBox",
                              "TessikRingBurst", "FlyingSword"};

class StanceAndGuardKits : public test::KitSceneTest {
 protected:
  float HealthLeft() { return HealthBarScript::instance->current_Health; }
};

struct StanceCase {
  const char* name;
  int fighter;
  const char* countdown;
  const char* glow;  // shown round the fighter while the stance holds
  const char* technique;
};
void PrintTo(const StanceCase& c, std::ostream* os) { *os << c.name; }

class Stances : public StanceAndGuardKits, public ::testing::WithParamInterface<StanceCase> {};

TEST_P(Stances, MakeEveryTapALongFastDashUntilTheCountdownEnds) {
  const StanceCase& c = GetParam();
  Play(c.fighter);
  auto* strike = dynamic_cast<FennickAttackControl*>(AttackScript::Instance.get());
  ASSERT_NE(strike, nullptr);
  MoveScript* move = strike->moveScript;
  const float normalDistance = move->distanceMove, normalSpeed = move->moveSpeed;
  const float normalReach = strike->attackLength;
  world.Seconds(1);  // taps count a moment after the scene starts
  // Off the stance a tap is the ordinary dash.
  float start = FighterX();
  world.TapAt(0.75f, 0.6f);
  EXPECT_EQ(State(), "Move");
  ASSERT_TRUE(StepUntil([&] { return State() != "Move"; }, 1));
  EXPECT_NEAR(FighterX() - start, normalDistance, 1e-3f);
  world.Seconds(1);

  Cast("ButtonSkill2Side");
  AbstractButtonSkill* button = Button("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return strike->isOnFastState; }, 1));
  EXPECT_FLOAT_EQ(move->distanceMove, 5);
  EXPECT_FLOAT_EQ(move->moveSpeed, 20);
  EXPECT_FLOAT_EQ(strike->attackLength, 0.4f);
  GameObject* countdown = world.rt().Find(c.countdown);
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetComponent<CounterScript>()->currentTime, 5) << "shows one less at once";
  GameObject* glow = world.rt().Find(c.glow);
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 1));
  EXPECT_FALSE(button->isActive) << "frozen for the whole stance";

  // A tap toward a walker farther than a dash: the fast dash reaches it and the strike kills it.
  const int far = Id(Target(-3.5f));
  start = FighterX();
  world.TapAt(0.2f, 0.6f);
  EXPECT_EQ(State(), "FastMove");
  world.Seconds(0.6f);
  EXPECT_LT(FighterX() - start, -2);
  EXPECT_EQ(Count("\"id\":" + std::to_string(far) + ","), 1) << "struck down on the way";
  EXPECT_FALSE(Casting());
  // With nothing ahead a tap is the whole five units, in a quarter second.
  world.Seconds(0.5f);
  start = FighterX();
  world.TapAt(0.75f, 0.6f);
  world.Seconds(0.25f);
  EXPECT_NEAR(FighterX() - start, 5, 1e-3f);

  // Five counts after it showed, the stance ends and the cooldown starts.
  ASSERT_TRUE(StepUntil([&] { return !strike->isOnFastState; }, 5.5f));
  EXPECT_EQ(Count("\"stance_ended\""), 1);
  EXPECT_EQ(Count(std::string("\"technique\":\"") + c.technique + "\""), 3)
      << "started, finished, ended";
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_FLOAT_EQ(move->distanceMove, normalDistance);
  EXPECT_FLOAT_EQ(move->moveSpeed, normalSpeed);
  EXPECT_FLOAT_EQ(strike->attackLength, normalReach);
  EXPECT_TRUE(button->isActive);
  world.Seconds(0.5f);
  EXPECT_LT(button->coolTime, button->coolTimeMax);
  EXPECT_GT(button->coolTime, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kits, Stances,
    ::testing::Values(
        StanceCase{"FennickGate", kFennick, "GateCountdown", "FennickGateAura", "FennickSkill"},
        StanceCase{"TenrixCaldor", kTenrixCaldor, "TenrixCountdown", "TenrixEye", "Tenrix"}),
    [](const auto& p) { return std::string(p.param.name); });

class GuardKills : public StanceAndGuardKits,
                   public ::testing::WithParamInterface<test::KitKillCase> {};

TEST_P(GuardKills, KillWhatTheyCatchLeaveTheRestAndHandEverythingBackOnCooldown) {
  ExpectKillCase(GetParam());
  EXPECT_FALSE(AnyShown(kShown));
}

INSTANTIATE_TEST_SUITE_P(
    Kits, GuardKills,
    ::testing::Values(test::KitKillCase{"SkarnGuardBothSides", kSkarnCaldor, "ButtonSkill2Side",
                                        "SkarnDefend", {-2, -1, 1.2f, 2}, {-3.5f, 3.5f}},
                      test::KitKillCase{"ElkinBeamAhead", kElkin, "ButtonSkill2Side",
                                        "ElkinVeylScript", {1.2f, 3, 5.5f}, {-2, 7.5f}},
                      test::KitKillCase{"GuardianRight", kGorvash, "ButtonSkill1Right",
                                        "GorvashSkill", {1, 2.5f}, {-1.5f, 4.5f}},
                      test::KitKillCase{"GuardianLeft", kGorvash, "ButtonSkill1Left",
                                        "GorvashSkill", {-2}, {2}},
                      test::KitKillCase{"GuardianStrikeRight", kGorvash, "ButtonSkill2Right",
                                        "GorvashHit", {0.9f, 2}, {-1.2f, 3.5f}},
                      test::KitKillCase{"GuardianStrikeLeft", kGorvash, "ButtonSkill2Left",
                                        "GorvashHit", {-1.5f}, {1.5f}},
                      test::KitKillCase{"TessikRingBothSides", kTessik, "ButtonSkill2Side",
                                        "TessikRing", {-2.2f, -1, 1.2f, 2.4f}, {-3.8f, 3.8f}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StanceAndGuardKits, TheBeamFreezesWhatItMeetsThenKillsItAllAtTheFlare) {
  Play(kElkin);
  world.Seconds(1);  // taps count a moment after the scene starts
  world.TapAt(0.25f, 0.6f);
  world.Seconds(1);
  ASSERT_EQ(Facing(), "left");
  const Ref<AbstractEnemy> near = Target(-1.5f), far = Target(-4.5f), behind = Target(2);
  Cast("ButtonSkill2Side");
  world.Seconds(0.4f);
  EXPECT_TRUE(near->isStun);
  EXPECT_TRUE(far->isStun);
  EXPECT_FALSE(behind->isStun);
  EXPECT_FALSE(Killed(near)) << "frozen, not yet dead";
  EXPECT_EQ(Count("\"technique_stun\""), 2) << "once for each hold";
  // One that walks into the line while it freezes is held there too, and dies with the rest.
  const Ref<AbstractEnemy> late = Target(-3);
  world.Seconds(0.2f);
  EXPECT_TRUE(late->isStun);
  EXPECT_TRUE(Casting());
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 2));
  EXPECT_TRUE(Killed(near));
  EXPECT_TRUE(Killed(far));
  EXPECT_TRUE(Killed(late));
  EXPECT_FALSE(Killed(behind));
  EXPECT_EQ(Count("\"how\":\"ElkinVeylScript\""), 3);
  EXPECT_EQ(Plays("elkinVeylEffect"), 1);
  EXPECT_EQ(Plays("skill"), 1) << "the flare";
  EXPECT_FALSE(AnyShown(kShown));
}

TEST_F(StanceAndGuardKits, TheStrikeKeepsBlowsOffAndAFallenFightersGuardianFinishesNothing) {
  Play(kGorvash);
  const float health = HealthLeft();
  Cast("ButtonSkill2Right");
  GameObject* box = AttackScript::Instance->GetComponent<GorvashHit>()->gorvashHitBoxCollider;
  ASSERT_TRUE(StepUntil([&] { return box->activeSelf(); }, 1));
  Health::Instance->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), health) << "out of reach while the fist is out";
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 2));
  EXPECT_TRUE(Health::Instance->canGetHit);
  Health::Instance->Dying("left");
  EXPECT_FLOAT_EQ(HealthLeft(), health - 1);

  // The fighter falls while the guardian stands: its end leaves the cast alone.
  Play(kGorvash);
  Cast("ButtonSkill1Right");
  GameObject* guardian = AttackScript::Instance->GetComponent<GorvashSkill>()->gorvash;
  ASSERT_TRUE(StepUntil([&] { return guardian->activeSelf(); }, 1));
  HealthBarScript::instance->current_Health = 1;
  Health::Instance->Dying("left");
  ASSERT_TRUE(StepUntil([&] { return !guardian->activeSelf(); }, 3));
  EXPECT_EQ(Count("\"technique_finished\""), 0);
}

TEST_F(StanceAndGuardKits, TessiksDomeTakesTheBlowsWhileItShowsAndNoneWhileItRecharges) {
  Play(kTessik);
  auto* tessik = dynamic_cast<TessikHealth*>(Health::Instance.get());
  ASSERT_NE(tessik, nullptr);
  TessikAutoDefObject* dome = tessik->autoDefObject;
  ASSERT_NE(dome, nullptr);
  ASSERT_TRUE(dome->canDef);
  const float health = HealthLeft();
  tessik->Dying("right");
  tessik->Dying("left");  // while it shows
  EXPECT_FLOAT_EQ(HealthLeft(), health);
  EXPECT_EQ(Count("\"defence\""), 2);
  EXPECT_EQ(dome->GetComponent<Animator>()->CurrentState(), "TessikDef");
  EXPECT_TRUE(Free()) << "the dome holds nothing of the fighter's";
  ASSERT_TRUE(StepUntil([&] { return !dome->canDef; }, 1));
  // Recharging: blows land.
  tessik->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health - 1);
  world.Seconds(dome->DELAY - 1.5f);
  EXPECT_FALSE(dome->canDef);
  ASSERT_TRUE(StepUntil([&] { return dome->canDef; }, 2));
  EXPECT_EQ(Count("\"defence_ready\""), 1);
  tessik->Dying("right");
  EXPECT_FLOAT_EQ(HealthLeft(), health - 1);
  // The forms with a push or with no side are not guarded.
  world.Seconds(1);
  tessik->Dying("left", 200, 100);
  EXPECT_FLOAT_EQ(HealthLeft(), health - 2);
}

TEST_F(StanceAndGuardKits, TessiksSwordFliesThroughTheEnemiesOnItsSide) {
  Play(kTessik);
  const Ref<AbstractEnemy> a = Target(2), b = Target(4.5f), behind = Target(-2);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 1));
  EXPECT_TRUE(Free()) << "the sword flies on by itself";
  world.Seconds(1.5f);
  EXPECT_TRUE(Killed(a));
  EXPECT_TRUE(Killed(b));
  EXPECT_FALSE(Killed(behind));
  EXPECT_EQ(Count("\"technique\":\"SwordSkill\""), 2) << "the generic caster names the cast";
}

TEST_F(StanceAndGuardKits, TheCaldorPickPlaysTwoVariantsThatBothParry) {
  const FighterDescription* pick = nullptr;
  int variants = 0;
  for (const FighterDescription& d : FighterCatalogue()) {
    if (d.id != kTenrixCaldor) continue;
    ++variants;
    if (d.variant == 0) pick = &d;
  }
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(variants, 2);
  EXPECT_EQ(pick->name, "Caldor") << "the selection shows the fighter its two scenes play";
  for (int scene : {kTenrixCaldor, kSkarnCaldor}) {
    SCOPED_TRACE(scene);
    Play(scene);
    auto* caldor = dynamic_cast<CaldorHealth*>(Health::Instance.get());
    ASSERT_NE(caldor, nullptr);
    const float health = HealthLeft();
    caldor->percentAutoDef = 1;
    caldor->Dying("right");
    EXPECT_FLOAT_EQ(HealthLeft(), health);
    EXPECT_EQ(Count("\"parry\""), 1);
    ASSERT_TRUE(StepUntil([&] { return State() == "Idle"; }, 2));
  }
  Play(kSkarnCaldor);
  EXPECT_EQ(AttackScript::Instance->GetComponent<FennickSkill>(), nullptr) << "the guard's scene";
}

// Everything that can cut a cast short, at several moments of every technique of these kits. The
// stances' countdowns run five counts after the cut.
class StanceAndGuardNothingStuck : public StanceAndGuardKits,
                                   public ::testing::WithParamInterface<test::KitStuckCase> {};

TEST_P(StanceAndGuardNothingStuck, AtAnyMomentOfTheCast) {
  ExpectNothingStuck(GetParam(), kShown, 6);
}

std::vector<test::KitStuckCase> StanceAndGuardStuckCases() {
  const test::KitTechnique techniques[] = {
      {"FennickGate", kFennick, "ButtonSkill2Side"},
      {"TenrixStance", kTenrixCaldor, "ButtonSkill2Side"},
      {"SkarnGuard", kSkarnCaldor, "ButtonSkill2Side"},
      {"ElkinBeam", kElkin, "ButtonSkill2Side"},
      {"Guardian", kGorvash, "ButtonSkill1Right"},
      {"GuardianStrike", kGorvash, "ButtonSkill2Left"},
      {"TessikSword", kTessik, "ButtonSkill1Left"},
      {"TessikRing", kTessik, "ButtonSkill2Side"},
  };
  return test::StuckCasesFor(techniques);
}

INSTANTIATE_TEST_SUITE_P(Kits, StanceAndGuardNothingStuck,
                         ::testing::ValuesIn(StanceAndGuardStuckCases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dash::game
