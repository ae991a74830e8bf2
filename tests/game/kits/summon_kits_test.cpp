// The wood and summoning kits played in their fighters' real scenes: what each summon kills and
// leaves alone, how the technique ends, the healing, and that nothing stays stuck whatever cuts a
// cast short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/kits/sumon_wood_defend.h"
#include "game/kits/sumon_wood_skill1.h"
#include "game/skills/skill_button.h"
#include "tests/support/kit_scene.h"

namespace dash::game {
namespace {

// Runs three fighters' scenes and checks what their summoned objects do to nearby enemies, to the
// fighter's health and to the casting lock. Two tables drive the shared kill check and the shared
// cut-short check, and the single tests cover healing, refused starts, placement and cancelling. A
// test loads a scene first, then casts through a button and steps the world until the state it
// waits for appears, because the summons rise and leave on their clips over several frames.
// Sorvat's fires start from a different kind of button, so they have a fixture of their own.
constexpr int kWenla = 11, kObran = 21, kSorvat = 23;

// Scene object names that must no longer be shown once a cast is over or has been cut short. The
// fire columns are not listed; FiresShown counts those.
const char* const kSummons[] = {"WoodStakes",  "WoodTrunks",   "WoodCage",
                                "BlossomTree", "HealingRoots", "SorvatStaffs"};

class SummonKits : public test::KitSceneTest {};

class SummonKills : public SummonKits, public ::testing::WithParamInterface<test::KitKillCase> {};

TEST_P(SummonKills, KillsWhatItCatchesLeavesTheRestAndHandsEverythingBackOnCooldown) {
  ExpectKillCase(GetParam());
  EXPECT_TRUE(StepUntil([&] { return !AnyShown(kSummons); }, 1.5f)) << "put away after its clip";
}

// The first list in a case holds the offsets of enemies that must die, the second those that must
// be spared. ObranStakesRight kills at 1 and 2.3 but spares -2, on the other side, and 3.6, so the
// reach must end between 2.3 and 3.6. Moving a summon or resizing its collider can break these
// bounds. The case name becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kits, SummonKills,
    ::testing::Values(
        test::KitKillCase{
            "ObranStakesRight", kObran, "ButtonSkill1Right", "SumonWoodSkill1", {1, 2.3f}, {-2, 3.6f}},
        test::KitKillCase{
            "ObranStakesLeft", kObran, "ButtonSkill1Left", "SumonWoodSkill1", {-1.5f}, {2}},
        test::KitKillCase{
            "ObranTrunksRight", kObran, "ButtonSkill2Right", "SumonWoodSkill2", {2, 4}, {-2.5f, 5.5f}},
        test::KitKillCase{
            "ObranTrunksLeft", kObran, "ButtonSkill2Left", "SumonWoodSkill2", {-3}, {3}},
        test::KitKillCase{
            "ObranCage", kObran, "ButtonSkill2Side", "SumonWoodDefend", {-1.5f, 1.5f}, {-3.5f, 3.5f}},
        test::KitKillCase{
            "WenlaStakesRight", kWenla, "ButtonSkill1Right", "SumonWoodSkill1", {1.2f}, {-1.5f}},
        test::KitKillCase{
            "WenlaBlossomRight", kWenla, "ButtonSkill2Right", "WenlaHealth", {1.2f, 2.4f}, {-2, 3.5f}},
        test::KitKillCase{
            "WenlaBlossomLeft", kWenla, "ButtonSkill2Left", "WenlaHealth", {-2}, {2}},
        test::KitKillCase{
            "WenlaRoots", kWenla, "ButtonSkill2Side", "SumonWoodDefend", {-1.4f, 1.4f}, {-3, 3}},
        test::KitKillCase{"SorvatStaffs",
                          kSorvat,
                          "ButtonSkill2Side",
                          "SorvatDeftSkill",
                          {-1.5f, 1.2f, 3},
                          {-8, 8}}),
    [](const auto& p) { return std::string(p.param.name); });

// Starting two points down, the first cast leaves the bar at full - 1 and the second brings it to
// full, so the third has nothing left to mend and must not push it higher. All three casts still
// record a health_gained line.
TEST_F(SummonKits, TheStakesCloseAWoundButNeverFillTheBarPastItsTop) {
  Play(kObran);
  HealthBarScript* bar = HealthBarScript::instance.get();
  const float full = bar->current_Health;
  bar->current_Health = full - 2;
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  EXPECT_FLOAT_EQ(bar->current_Health, full - 1) << "one point, whatever the call asks";
  world.Seconds(8);
  Cast("ButtonSkill1Left");
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  world.Seconds(8);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  EXPECT_FLOAT_EQ(bar->current_Health, full);
  EXPECT_EQ(Count("\"health_gained\""), 3);
}

TEST_F(SummonKits, ARefusedStartKeepsTheSideOfTheLastCast) {
  Play(kObran);
  auto* stakes = AttackScript::Instance->GetComponent<SumonWoodSkill1>();
  Cast("ButtonSkill1Left");
  // Read without stepping the world, so the side has to be set by the click itself.
  ASSERT_EQ(stakes->side, "left");
  // Another technique holds the lock: the start is refused and changes nothing.
  ASSERT_FALSE(stakes->UseSkillRight());
  EXPECT_EQ(stakes->side, "left");
}

// The cage must stand at the fighter's x and one unit below zero. When it hides, the lock is
// checked with no further step, so the technique has to end no later than the frame in which the
// cage goes.
TEST_F(SummonKits, TheCageRisesUnderTheFighterAndEndsTheTechniqueFromItsOwnClip) {
  Play(kObran);
  auto* cage = AttackScript::Instance->GetComponent<SumonWoodDefend>();
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return cage->woodJustsu->activeSelf(); }, 1));
  EXPECT_FLOAT_EQ(cage->woodJustsu->transform().position().x, FighterX());
  EXPECT_FLOAT_EQ(cage->woodJustsu->transform().position().y, -1);
  EXPECT_TRUE(Casting());
  ASSERT_TRUE(StepUntil([&] { return !cage->woodJustsu->activeSelf(); }, 3));
  EXPECT_FALSE(Casting());
  // A cage cut short by a boss is put away with the cast, and its clip's late end hands nothing
  // over to the next technique.
  world.Seconds(15);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return cage->woodJustsu->activeSelf(); }, 1));
  ControllerUseSkill::Instance->CancelSkill();
  EXPECT_FALSE(cage->woodJustsu->activeSelf());
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(Casting());
  // Forty frames give an end event left over from the cancelled cage time to arrive. If it did, it
  // would release the lock that the stakes now hold. The count must stay shorter than the stakes'
  // own cast, or the last check fails on a normal finish.
  world.Step(40);
  EXPECT_TRUE(Casting());
}

TEST_F(SummonKits, WenlasRightStakesAreReadyTheMomentTheRunStartsAndNoOtherButtonIs) {
  // Loads the scene directly and steps a single frame, so the buttons are seen as the run starts
  // them.
  world.Load(FighterSceneIndex(kWenla));
  world.Step(1);
  EXPECT_TRUE(Button("ButtonSkill1Right")->CanUseSkill());
  for (const char* name : {"ButtonSkill1Left", "ButtonSkill2Left", "ButtonSkill2Right",
                           "ButtonSkill2Side"}) {
    EXPECT_FALSE(Button(name)->CanUseSkill()) << name;
  }
  // The other wood kit starts every button on its cooldown.
  world.Load(FighterSceneIndex(kObran));
  world.Step(1);
  EXPECT_FALSE(Button("ButtonSkill1Right")->CanUseSkill());
}

// The bar starts at full - 2 and ends at full - 1, which holds only if the blow costs nothing and
// the blossom heals one point.
TEST_F(SummonKits, TheBlossomMendsWenlaAndKeepsHerOutOfReachWhileItGrows) {
  Play(kWenla);
  HealthBarScript* bar = HealthBarScript::instance.get();
  const float full = bar->current_Health;
  bar->current_Health = full - 2;
  Cast("ButtonSkill2Right");
  ASSERT_TRUE(StepUntil([] { return !Health::Instance->canGetHit; }, 0.5f));
  Health::Instance->Dying("right");
  EXPECT_FLOAT_EQ(bar->current_Health, full - 2) << "a blow during the blossom does nothing";
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  EXPECT_TRUE(Health::Instance->canGetHit);
  EXPECT_FLOAT_EQ(bar->current_Health, full - 1);
  EXPECT_EQ(Count("\"invulnerable\""), 2);
  // Cut short while she is out of reach, she comes back within it.
  world.Seconds(12);
  Cast("ButtonSkill2Left");
  ASSERT_TRUE(StepUntil([] { return !Health::Instance->canGetHit; }, 0.5f));
  // No step follows the cancel, so reach must be restored inside CancelSkill and not by a later
  // frame or clip event.
  ControllerUseSkill::Instance->CancelSkill();
  EXPECT_TRUE(Health::Instance->canGetHit);
}

TEST_F(SummonKits, TheRootsRiseFromUnderTheStreetBeneathWenla) {
  Play(kWenla);
  auto* roots = AttackScript::Instance->GetComponent<SumonWoodDefend>();
  // Moves the roots five units aside and up to 3 beforehand, so the position checks pass only if
  // the cast itself places them under the fighter.
  roots->woodJustsu->transform().SetPosition({FighterX() + 5, 3, 0});
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return roots->woodJustsu->activeSelf(); }, 1));
  EXPECT_FLOAT_EQ(roots->woodJustsu->transform().position().x, FighterX());
  EXPECT_FLOAT_EQ(roots->woodJustsu->transform().position().y, -1);
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
}

class SorvatFires : public SummonKits {
 protected:
  // Gives null when the scene has no such object, and the other helpers use the result directly,
  // so a test must load Sorvat's scene before calling them.
  SkillButton* FiresButton() {
    GameObject* o = world.rt().Find("ScriptSkillButton");
    return o ? o->GetComponent<SkillButton>() : nullptr;
  }
  // Setting the cooldown to -1 makes the button ready without waiting. The click can still be
  // refused if another technique holds the lock.
  void CastFires() {
    FiresButton()->coolTime = -1;
    world.Click(FiresButton()->gameObject());
  }
  // Checks the name as well as the tag, so other active objects tagged as skills are not counted.
  // Each match adds one, as a bool converts to 0 or 1.
  int FiresShown() {
    int n = 0;
    for (GameObject* o : world.rt().FindGameObjectsWithTag("Skill"))
      n += o->name() == "FireColumn" && o->activeSelf();
    return n;
  }
};

// Four walkers stand within 2.6 units on both sides and a fifth at 4.5. Exactly four kill lines
// means that no walker was counted twice and the far one was left out. The button stays inactive
// during the cast, then returns with its cooldown above zero.
TEST_F(SorvatFires, FourFiresRiseRoundHimAndTheButtonCountsDownOnlyOnceTheyAreOut) {
  Play(kSorvat);
  std::vector<int> doomed;
  for (float dx : {-2.6f, -1.3f, 1.3f, 2.6f}) doomed.push_back(Id(Target(dx)));
  const int spared = Id(Target(4.5f));
  CastFires();
  ASSERT_TRUE(Casting());
  EXPECT_FALSE(FiresButton()->isActive) << "frozen while the fires burn";
  ASSERT_TRUE(StepUntil([&] { return FiresShown() == 4; }, 1));
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  for (int id : doomed) EXPECT_TRUE(KilledBySkill(id)) << id;
  EXPECT_FALSE(KilledBySkill(spared));
  EXPECT_TRUE(Free());
  EXPECT_TRUE(FiresButton()->isActive);
  EXPECT_GT(FiresButton()->coolTime, 0);
  EXPECT_EQ(Count("\"technique\":\"SorvatSkill3\""), 2);
  EXPECT_EQ(Count("technique_kill"), 4);
  EXPECT_TRUE(StepUntil([&] { return FiresShown() == 0; }, 1));
}

TEST_F(SorvatFires, ATapDuringAnotherTechniqueDoesNothingAndLeavesTheCooldownRunning) {
  Play(kSorvat);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(Casting());
  FiresButton()->coolTime = -1;
  world.Click(FiresButton()->gameObject());
  EXPECT_TRUE(FiresButton()->isActive);
  // The name is searched without quotes or a key, so any recorded line that mentions the technique
  // would fail this, not only a start.
  EXPECT_EQ(Count("SorvatSkill3"), 0);
  world.Step(10);
  EXPECT_EQ(FiresShown(), 0);
}

// Both ways of cutting the cast must put out the fires, reactivate the button and record one
// cancellation. Only the boss case also asks for a free fighter, since the other leaves him
// fallen.
TEST_F(SorvatFires, ABossOrAFallMidCastPutsTheFiresOutAndHandsEverythingBack) {
  for (bool boss : {true, false}) {
    SCOPED_TRACE(boss ? "boss" : "fall");
    Play(kSorvat);
    CastFires();
    ASSERT_TRUE(StepUntil([&] { return FiresShown() == 4; }, 1));
    if (boss) {
      ControllerUseSkill::Instance->CancelSkill();
    } else {
      // With one point left, a single blow is enough to bring him down.
      HealthBarScript::instance->current_Health = 1;
      Health::Instance->Dying("right");
    }
    world.Step(2);
    EXPECT_EQ(FiresShown(), 0);
    EXPECT_TRUE(FiresButton()->isActive);
    EXPECT_EQ(Count("\"technique_cancelled\""), 1);
    if (boss) {
      EXPECT_TRUE(Free());
    }
    // Resets the game state by hand, so that whatever the boss or the fall set there does not
    // carry over into what runs next.
    GameManager::Instance()->gameState = GameState::NullState;
  }
}

// The walker is placed only after the first cast is over, so its death within a second has to come
// from the second one. Staffs that stayed where the first cast sent them would miss it.
TEST_F(SorvatFires, TheStaffsComeBackToTheWhirlForTheNextCast) {
  Play(kSorvat);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  world.Seconds(13);
  Ref<AbstractEnemy> near = Target(1.5f);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return Killed(near); }, 1)) << "a second cast throws staffs again";
}

class SummonNothingStuck : public SummonKits,
                           public ::testing::WithParamInterface<test::KitStuckCase> {};

TEST_P(SummonNothingStuck, AtAnyMomentOfTheCast) { ExpectNothingStuck(GetParam(), kSummons); }

// StuckCasesFor turns these rows into the cases of the suite, so a new technique needs only a row
// here. Two-sided techniques appear with one side each. The fires are cast through another button
// type and have their own cancel test above.
std::vector<test::KitStuckCase> StuckCases() {
  const test::KitTechnique techniques[] = {
      {"ObranStakes", kObran, "ButtonSkill1Right"},
      {"ObranTrunks", kObran, "ButtonSkill2Left"},
      {"ObranCage", kObran, "ButtonSkill2Side"},
      {"WenlaStakes", kWenla, "ButtonSkill1Left"},
      {"WenlaBlossom", kWenla, "ButtonSkill2Right"},
      {"WenlaRoots", kWenla, "ButtonSkill2Side"},
      {"SorvatStaffs", kSorvat, "ButtonSkill2Side"},
  };
  return test::StuckCasesFor(techniques);
}

INSTANTIATE_TEST_SUITE_P(Kits, SummonNothingStuck, ::testing::ValuesIn(StuckCases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dash::game
