// The sweeps, combos and charges played in their fighters' real scenes: what each technique kills
// and leaves alone, how it ends, what it refuses, and that nothing stays stuck whatever cuts it
// short.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/throw_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/kits/big_hand.h"
#include "game/kits/brumm_effect_helper.h"
#include "game/kits/yenth64_combo.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/waves/spawner.h"
#include "tests/support/kit_scene.h"

namespace dash::game {
namespace {

// Some of these names also appear in the projectile tests; both sets sit in unnamed namespaces, so
// the two files cannot clash.
constexpr int kTorvin = 1, kYenth = 3, kFennick = 4, kBrumm = 10, kEbrim = 12, kGrelm = 15,
              kHollum = 19, kMurl = 25, kTolk = 36;

// Objects a technique of these kits shows; none may be left showing once its cast is over.
const char* const kTechniqueObjects[] = {"BigHandLeft", "BigHandRight", "HandBlast", "MurlSwordBox",
                                         "FennickDust", "ComboAura",    "ComboPalms"};

class SweepKits : public test::KitSceneTest {
 protected:
  bool AnyTechniqueObjectShown() { return AnyShown(kTechniqueObjects); }
};

using KillCase = test::KitKillCase;

class SweepKills : public SweepKits, public ::testing::WithParamInterface<KillCase> {};

TEST_P(SweepKills, KillsItsLineLeavesTheRestAndHandsEverythingBackOnCooldown) {
  ExpectKillCase(GetParam());
}

// Each row lists offsets that must die and offsets that must live, and together they fix how far a
// technique reaches: GrelmCutRight kills at 4 and spares 6.5, which leaves its end free to lie
// anywhere between. YenthRingRight kills at -1.6 and 1.6 although it is cast to the right, because
// the ring strikes both sides.
INSTANTIATE_TEST_SUITE_P(
    Kits, SweepKills,
    ::testing::Values(
        KillCase{"GrelmChargeRight",
                 kGrelm,
                 "ButtonSkill1Right",
                 "GrelmSkill2",
                 {1.5f, 2.5f, 3.5f, 4.5f},
                 {-3, 8}},
        KillCase{"GrelmChargeLeft", kGrelm, "ButtonSkill1Left", "GrelmSkill2", {-1.5f, -4.5f}, {3}},
        KillCase{
            "GrelmCutRight", kGrelm, "ButtonSkill2Right", "GrelmVortel", {1.5f, 4}, {-3, 6.5f}},
        KillCase{"GrelmCutLeft", kGrelm, "ButtonSkill2Left", "GrelmVortel", {-2, -4}, {3}},
        KillCase{
            "FennickChargeRight", kFennick, "ButtonSkill1Right", "FennickSkill2", {2, 4}, {-3, 9}},
        KillCase{"FennickChargeLeft", kFennick, "ButtonSkill1Left", "FennickSkill2", {-2, -4}, {3}},
        KillCase{
            "EbrimSkarnRight", kEbrim, "ButtonSkill2Right", "EbrimSkill", {1.5f, 3, 6}, {-3, 9.5f}},
        KillCase{"EbrimSkarnLeft", kEbrim, "ButtonSkill2Left", "EbrimSkill", {-3, -6}, {3}},
        KillCase{"YenthRingRight",
                 kYenth,
                 "ButtonSkill1Right",
                 "YenthSkill",
                 {-1.6f, 1.6f},
                 {-3.5f, 3.5f}},
        KillCase{"YenthRingLeft", kYenth, "ButtonSkill1Left", "YenthSkill", {-1.2f, 1.2f}, {4}},
        KillCase{
            "YenthCombo", kYenth, "ButtonSkill2Side", "Yenth64Combo", {1.5f, 2.6f}, {-2, 4.5f}},
        KillCase{
            "HollumBarrageRight", kHollum, "ButtonSkill1Right", "HollumSkill", {1.5f, 3}, {-2, 5}},
        KillCase{"HollumBarrageLeft", kHollum, "ButtonSkill1Left", "HollumSkill", {-3}, {2}},
        KillCase{
            "TorvinBlastRight", kTorvin, "ButtonSkill1Right", "TorvinSkill", {2, 4.2f}, {-2, 6}},
        KillCase{"TorvinBlastLeft", kTorvin, "ButtonSkill1Left", "TorvinSkill", {-3}, {2}},
        KillCase{"TorvinGuard",
                 kTorvin,
                 "ButtonSkill2Side",
                 "TorvinDefend",
                 {-1.5f, 1.5f},
                 {-3.5f, 3.5f}},
        KillCase{"BrummChargeRight",
                 kBrumm,
                 "ButtonSkill1Right",
                 "BrummScrollSkill",
                 {2, 4, 6},
                 {-3, 9.5f}},
        KillCase{"BrummChargeLeft", kBrumm, "ButtonSkill1Left", "BrummScrollSkill", {-3}, {3}},
        KillCase{"BrummHands", kBrumm, "ButtonSkill2Side", "BrummHands", {-2.4f, 2.4f}, {-6, 6}},
        KillCase{"MurlChargeRight", kMurl, "ButtonSkill1Right", "MurlSkill1", {2, 5}, {-3, 10}},
        KillCase{"MurlChargeLeft", kMurl, "ButtonSkill1Left", "MurlSkill1", {-4}, {3}},
        KillCase{
            "MurlBlades", kMurl, "ButtonSkill2Side", "MurlSkillCenter", {-1.5f, 1.5f}, {-4, 4}},
        KillCase{
            "TolkSpinRight", kTolk, "ButtonSkill2Right", "TolkDoubleHeadSkill", {2, 6, 10}, {-3}},
        KillCase{"TolkSpinLeft", kTolk, "ButtonSkill2Left", "TolkDoubleHeadSkill", {-2, -8}, {3}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SweepKits, AChargeOfFourUnitsAtEightPerSecondArrivesInHalfASecondAndStaysThere) {
  Play(kGrelm);
  const float start = FighterX();
  Cast("ButtonSkill1Right");
  // The charge itself begins when isDie turns true, so the half second (4 units / 8 per second) is
  // counted from there and not from the click. The extra 1/60 is one frame of slack for the
  // arrival.
  ASSERT_TRUE(StepUntil([&] { return Health::Instance->isDie; }, 1));
  world.Seconds(0.5f + 1.0f / 60);
  EXPECT_NEAR(FighterX(), start + 4, 1e-4f);
  world.Seconds(0.3f);
  // A moment after the arrival the position has to be the same; any motion left over from the
  // charge would show here.
  EXPECT_FLOAT_EQ(FighterX(), start + 4);
}

TEST_F(SweepKits, TheSkarnChargeStopsByItselfAtItsEndPoint) {
  Play(kEbrim);
  const float start = FighterX();
  Cast("ButtonSkill2Left");
  ASSERT_TRUE(StepUntil([&] { return State() == "EndSkill"; }, 2));
  // The charge to the left ends 5.5 units from its start as State changes to EndSkill. The same
  // check one second later shows that nothing carries the fighter on.
  EXPECT_FLOAT_EQ(FighterX(), start - 5.5f);
  world.Seconds(1);
  EXPECT_FLOAT_EQ(FighterX(), start - 5.5f);
  EXPECT_EQ(Plays("skarn"), 1);
}

TEST_F(SweepKits, AnEnemyWalkingIntoAChargeMidwayDiesAndBlowsDoNotHurtTheChargingFighter) {
  Play(kBrumm);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return FighterX() > 1.5f; }, 1));
  // This enemy is created when the charge is already under way, so a technique that gathered its
  // victims once at the start would miss it.
  Ref<AbstractEnemy> late = Target(1.2f);
  const float health = HealthBarScript::instance->current_Health;
  // The blow comes in mid-charge and must cost nothing; two frames are then enough for the charge
  // to kill the newcomer.
  Health::Instance->Dying("right");
  world.Step(2);
  EXPECT_TRUE(Killed(late));
  EXPECT_FLOAT_EQ(HealthBarScript::instance->current_Health, health);
}

TEST_F(SweepKits, TheCentredRingKillsBothSidesInTheSameFrame) {
  Play(kYenth);
  Ref<AbstractEnemy> left = Target(-1.5f), right = Target(1.5f);
  Cast("ButtonSkill1Right");
  // The wait ends on the frame in which either enemy dies, so if the ring struck one side a frame
  // later, one of the next two checks would fail.
  ASSERT_TRUE(StepUntil([&] { return Killed(left) || Killed(right); }, 1));
  EXPECT_TRUE(Killed(left));
  EXPECT_TRUE(Killed(right));
  EXPECT_FALSE(Health::Instance->canGetHit);
}

TEST_F(SweepKits, TheComboTurnsToATappedHalfButNotOnTheMiddleNorOnTheButtonStrip) {
  Play(kYenth);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return State() == "64Start"; }, 1));
  world.Step(4);
  ASSERT_EQ(Facing(), "right");
  // Exactly half the width belongs to neither side, so the facing stays as it was. The next tap is
  // well to the left but at a tenth of the height, on the button strip, and is ignored as well.
  world.Tap({world.width() / 2, world.height() * 0.6f});
  EXPECT_EQ(Facing(), "right");
  world.TapAt(0.2f, 0.1f);
  EXPECT_EQ(Facing(), "right");
  // The enemy behind survives three frames while the fighter faces away. That makes the kill one
  // frame after the turn the work of the turn, and not of a combo that hits both sides.
  Ref<AbstractEnemy> behind = Target(-2);
  world.Step(3);
  EXPECT_FALSE(Killed(behind));
  world.TapAt(0.2f, 0.6f);
  EXPECT_EQ(Facing(), "left");
  world.Step(1);
  EXPECT_TRUE(Killed(behind));
}

TEST_F(SweepKits, TheComboSoundComesAtATenthAndThenEverySixthAndAHalfUntilTheEnd) {
  Play(kYenth);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return State() == "64Start"; }, 1));
  const int before = Plays("miss");
  // Five frames are 5 / 60, about 0.083 s, still short of the tenth.
  world.Step(5);
  EXPECT_EQ(Plays("miss"), before) << "nothing before a tenth of a second";
  ASSERT_TRUE(StepUntil([&] { return Plays("miss") > before; }, 0.2f));
  // Every 0.15 s as the frames fall: six or seven more in the next second.
  world.Seconds(0.97f);
  // The difference includes the first sound. 0.97 / 0.15 is about 6.5, so six repeats make 7; if
  // frame rounding stretches each gap to ten frames, about 0.167 s, only five fit and make 6.
  EXPECT_GE(Plays("miss") - before, 6);
  EXPECT_LE(Plays("miss") - before, 7);
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  const int atEnd = Plays("miss");
  // A full second is several times the 0.15 s gap, so a timer left running after the combo would
  // be heard.
  world.Seconds(1);
  EXPECT_EQ(Plays("miss"), atEnd);
  auto* combo = AttackScript::Instance->GetComponent<Yenth64Combo>();
  EXPECT_FALSE(combo->comboEffect->activeSelf());
  EXPECT_FALSE(combo->effect->activeSelf());
}

TEST_F(SweepKits, TheBarrageAllButStopsTheWorldForItsSummonThenTurnsToTaps) {
  Play(kHollum);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return Time::timeScale() < 1; }, 1));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  ASSERT_TRUE(StepUntil([&] { return Time::timeScale() == 1; }, 2));
  world.Seconds(0.2f);
  Ref<AbstractEnemy> behind = Target(-2);
  world.TapAt(0.25f, 0.6f);
  EXPECT_EQ(Facing(), "left");
  world.Step(1);
  EXPECT_TRUE(Killed(behind));
}

TEST_F(SweepKits, TheSpinTurnsToATapAndSpinsOnThatWay) {
  Play(kTolk);
  Cast("ButtonSkill2Right");
  ASSERT_TRUE(StepUntil([&] { return State() == "TolkSpin"; }, 1));
  world.Step(10);
  world.TapAt(0.5f, 0.1f);  // the button strip: nothing
  EXPECT_EQ(Facing(), "right");
  world.TapAt(0.2f, 0.6f);
  EXPECT_EQ(Facing(), "left");
  // Measured after the turn. Ten frames are a sixth of a second, so covering more than 0.5 to the
  // left takes over 3 units per second: he goes on spinning rather than just facing about.
  const float at = FighterX();
  world.Step(10);
  EXPECT_LT(FighterX(), at - 0.5f);
  EXPECT_TRUE(Health::Instance->isDie);  // dead to enemies while spinning
}

TEST_F(SweepKits, AGiantHandBlastsOnlyOnTheGroundAndFallsFromItsStartEveryTime) {
  Play(kBrumm);
  GameObject* hand = AttackScript::Instance->GetComponent<BrummEffectHelper>()->handRight;
  GameObject* blast = hand->GetComponent<BigHand>()->groundExplosionEffect;
  // The same hand and blast objects serve both rounds. A hand that stayed where it landed would
  // pass the first round and fail the height check in the second.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Cast("ButtonSkill2Side");
    ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 1));
    const Transform* start = hand->GetComponent<BigHand>()->origionalPosision;
    EXPECT_NEAR(hand->transform().position().y, start->position().y, 0.5f);
    EXPECT_FALSE(blast->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return blast->activeSelf(); }, 2));
    // When the blast first shows, the hand must be less than one unit above the fighter's own
    // position, which ties the blast to the landing.
    EXPECT_LT(hand->transform().position().y, AttackScript::Instance->transform().position().y + 1);
    ASSERT_TRUE(
        StepUntil([&] { return !Casting() && !hand->activeSelf() && !blast->activeSelf(); }));
    world.Seconds(0.5f);
  }
}

TEST_F(SweepKits, ATechniqueIsRefusedWhileAnotherRunsAndTheChargeDuringTheFastStance) {
  Play(kGrelm);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(Casting());
  AbstractButtonSkill* second = Button("ButtonSkill2Left");
  // At -1 the button is ready, so only the running charge can refuse it. An accepted click would
  // start a cooldown, so a value still at -1 means nothing was spent.
  second->coolTime = -1;
  world.Click(second->gameObject());
  EXPECT_FLOAT_EQ(second->coolTime, -1);
  EXPECT_EQ(Count("\"why\":\"busy\""), 1);

  Play(kFennick);
  // The stance is entered by playing its state directly, and one frame is stepped before the click
  // so that the technique finds the fighter in it.
  AttackScript::Instance->GetComponent<Animator>()->Play("FastMove");
  world.Step(1);
  AbstractButtonSkill* charge = Button("ButtonSkill1Right");
  charge->coolTime = -1;
  world.Click(charge->gameObject());
  EXPECT_FLOAT_EQ(charge->coolTime, -1);
  EXPECT_FALSE(Casting());
}

// Everything that can cut a cast short, at several moments of every technique of these kits.
class NothingStuck : public SweepKits, public ::testing::WithParamInterface<test::KitStuckCase> {};

TEST_P(NothingStuck, AtAnyMomentOfTheCast) { ExpectNothingStuck(GetParam(), kTechniqueObjects); }

// Every technique in the kill table above has one entry here; where it has a left and a right
// button, one of the two stands for both. A technique added to that table belongs here as well.
std::vector<test::KitStuckCase> StuckCases() {
  const test::KitTechnique techniques[] = {
      {"GrelmCharge", kGrelm, "ButtonSkill1Right"},    {"GrelmCut", kGrelm, "ButtonSkill2Left"},
      {"FennickCharge", kFennick, "ButtonSkill1Left"}, {"EbrimSkarn", kEbrim, "ButtonSkill2Right"},
      {"YenthRing", kYenth, "ButtonSkill1Right"},      {"YenthCombo", kYenth, "ButtonSkill2Side"},
      {"HollumBarrage", kHollum, "ButtonSkill1Right"}, {"TorvinBlast", kTorvin, "ButtonSkill1Left"},
      {"TorvinGuard", kTorvin, "ButtonSkill2Side"},    {"BrummCharge", kBrumm, "ButtonSkill1Right"},
      {"BrummHands", kBrumm, "ButtonSkill2Side"},      {"MurlCharge", kMurl, "ButtonSkill1Left"},
      {"MurlBlades", kMurl, "ButtonSkill2Side"},       {"TolkSpin", kTolk, "ButtonSkill2Right"},
  };  return test::StuckCasesFor(techniques);
}

INSTANTIATE_TEST_SUITE_P(Kits, NothingStuck, ::testing::ValuesIn(StuckCases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dash::game
