// Pernek's rift and great kunai, played in the fighter's real scenes: where the rift stands and
// kills, how the frozen buttons send it across, when its cooldown starts, and the kunai's slowdown
// with another slowdown and a boss.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/time.h"
#include "game/fighter/health.h"
#include "game/kits/pernek_kid_kunai.h"
#include "game/kits/pernek_riftra.h"
#include "game/kits/riftra.h"
#include "game/skills/controller_use_skill.h"
#include "tests/support/kit_scene.h"

namespace dash::game {
namespace {

constexpr int kPernek = 13, kPernekAgain = 27;

class RiftraKit : public test::KitSceneTest {
 protected:
  // (Hidden objects are not found by name.)
  Riftra& Rift() {
    return *AttackScript::Instance->GetComponent<PernekRiftra>()
                ->umbrixFire->GetComponent<Riftra>();
  }
  bool RiftShown() { return Rift().gameObject().activeSelf(); }
  float RiftX() { return Rift().transform().position().x - FighterX(); }
  // A tap on a button as it stands, frozen or not.
  void Tap(const char* button) { world.Click(Button(button)->gameObject()); }
};

TEST_F(RiftraKit, TheRiftKillsWhereItStandsAndTheOtherSidesFrozenButtonSendsItOver) {
  Play(kPernek);
  auto ahead = Target(1.8f), behind = Target(-1.8f), far = Target(3.6f);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return RiftShown(); }, 0.5f));
  EXPECT_NEAR(RiftX(), 1.8f, 0.05f);
  EXPECT_EQ(Rift().sideRiftra, "right");
  world.Seconds(0.2f);
  EXPECT_TRUE(KilledBySkill(Id(ahead)));
  EXPECT_FALSE(Killed(behind));
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 1));
  EXPECT_TRUE(Free()) << "the fighter is free while the rift stands";
  EXPECT_FALSE(Button("ButtonSkill1Left")->isActive);
  EXPECT_FALSE(Button("ButtonSkill1Right")->isActive);

  // Its own side's button only sounds the refusal.
  const int drops = Plays("kunaiDrop");
  Tap("ButtonSkill1Right");
  EXPECT_EQ(Plays("kunaiDrop"), drops + 1);
  EXPECT_EQ(Count("riftra_move_refused"), 1);
  world.Seconds(0.3f);
  EXPECT_NEAR(RiftX(), 1.8f, 0.05f);

  // The other side's button sends it over, behind the fighter, and it kills there.
  Tap("ButtonSkill1Left");
  EXPECT_EQ(Count("\"riftra_moved\""), 1);
  EXPECT_EQ(Rift().sideRiftra, "left");
  world.Seconds(0.5f);
  EXPECT_NEAR(RiftX(), -1.8f, 0.05f);
  EXPECT_EQ(Rift().transform().eulerAngles().y, 180);
  EXPECT_TRUE(KilledBySkill(Id(behind)));
  Tap("ButtonSkill1Right");
  world.Seconds(0.5f);
  EXPECT_NEAR(RiftX(), 1.8f, 0.05f);
  EXPECT_FALSE(KilledBySkill(Id(far)));
  EXPECT_EQ(Count("technique_started"), 1) << "moving the rift casts nothing";
}

TEST_F(RiftraKit, TheRiftEndsFourSecondsAfterItOpenedHoweverLateItIsMovedThenTheCooldownStarts) {
  Play(kPernekAgain);
  Cast("ButtonSkill1Left");
  ASSERT_TRUE(StepUntil([&] { return RiftShown(); }, 0.5f));
  EXPECT_EQ(Rift().sideRiftra, "left");
  EXPECT_LT(RiftX(), 0);
  world.Seconds(3.9f);
  Tap("ButtonSkill1Right");
  EXPECT_EQ(Count("\"riftra_moved\""), 1);
  // The closing takes a third of a second at most, wherever it was going.
  ASSERT_TRUE(StepUntil([&] { return !RiftShown(); }, 0.5f));
  AbstractButtonSkill* left = Button("ButtonSkill1Left");
  EXPECT_TRUE(left->isActive);
  EXPECT_TRUE(Button("ButtonSkill1Right")->isActive);
  EXPECT_GT(left->coolTime, left->coolTimeMax - 0.2f) << "the cooldown counts from the rift's end";
  // Moves are refused once it is gone.
  Tap("ButtonSkill1Right");
  EXPECT_EQ(Count("riftra_move_refused"), 1);
  EXPECT_FALSE(RiftShown());
}

class PernekKunai : public RiftraKit {
 protected:
  bool AuraShown() {
    return AttackScript::Instance->GetComponent<PernekKidKunai>()->smallVeyl->activeSelf();
  }
};

TEST_F(PernekKunai, TheGreatKunaiSlowsTheWorldToHalfWhileItFliesThroughTheFacingSide) {
  Play(kPernek);
  const int ahead = Id(Target(2.5f)), farther = Id(Target(4.5f)), behind = Id(Target(-2));
  Cast("ButtonSkill2Right");
  world.Step(6);
  EXPECT_FLOAT_EQ(Time::timeScale(), PernekKidKunai::kSlowTimeScale);
  EXPECT_TRUE(AuraShown());
  int frames = 0;
  while (Time::timeScale() < 1 && frames < 600) {
    world.Step(1);
    ++frames;
  }
  // 0.8 s of the world's time at half speed: 1.6 real seconds.
  EXPECT_NEAR(frames / 60.0f, 1.6f, 0.1f);
  EXPECT_FALSE(AuraShown());
  EXPECT_FALSE(Casting());
  EXPECT_TRUE(Free());
  EXPECT_TRUE(KilledBySkill(ahead));
  EXPECT_TRUE(KilledBySkill(farther));
  EXPECT_FALSE(KilledBySkill(behind));
  EXPECT_EQ(Count("\"technique\":\"PernekKidKunai\""), 2);
  EXPECT_EQ(Count("kunai_slowdown"), 2);
  AbstractButtonSkill* b = Button("ButtonSkill2Left");
  EXPECT_TRUE(b->isActive);
  EXPECT_GT(b->coolTime, 0);
}

TEST_F(PernekKunai, UnderAnotherSlowdownItLeavesTheTimeScaleAloneAndEndsTheCastAtTheRelease) {
  Play(kPernek);
  Time::SetTimeScale(0.2f);
  Cast("ButtonSkill2Left");
  ASSERT_TRUE(StepUntil([&] { return AnyShown(std::array{"PernekGreatKunai"}); }, 3));
  EXPECT_TRUE(AttackScript::Instance->canAttack);
  EXPECT_TRUE(ThrowScript::Instance->canThrow);
  EXPECT_FALSE(AuraShown());
  EXPECT_EQ(Count("technique_finished"), 1) << "the cast ends as the kunai leaves";
  // A strike cuts the rest of the clip; the buttons count down all the same. (The scene takes
  // taps a moment after its load, slowed here too.)
  ASSERT_TRUE(StepUntil([] { return AttackScript::Instance->canClick; }, 1));
  EXPECT_EQ(State(), "PernekKunai");
  world.TapAt(0.25f, 0.6f);
  EXPECT_FALSE(AttackScript::Instance->canAttack);
  EXPECT_TRUE(Button("ButtonSkill2Left")->isActive);
  EXPECT_TRUE(Button("ButtonSkill2Right")->isActive);
  world.Seconds(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f) << "the other slowdown's to end";
  EXPECT_EQ(Count("kunai_slowdown"), 0);
  Time::SetTimeScale(1);
}

TEST_F(PernekKunai, ABossArrivingDuringTheSlowdownEndsItAtOnce) {
  Play(kPernekAgain);
  Cast("ButtonSkill2Right");
  world.Step(10);
  ASSERT_FLOAT_EQ(Time::timeScale(), PernekKidKunai::kSlowTimeScale);
  ControllerUseSkill::Instance->CancelSkill();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(AuraShown());
  EXPECT_FALSE(AttackScript::Instance->GetComponent<PernekKidKunai>()->isSlowTimeByKunai);
  EXPECT_TRUE(Free());
}

}  // namespace
}  // namespace dash::game
