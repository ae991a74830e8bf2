// What breaks into a cast of the shadow, puppet, flute, mirror and paper kits (a boss, the
// fighter's death, a pause, the mana item) at any moment of it, played in the real scenes: nothing
// may stay stuck afterwards.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/flow/game_manager_test.h"
#include "game/items/mana_item.h"
#include "tests/support/kit_play.h"

namespace dash::game::test {
namespace {

struct KitCast {
  int fighterId;
  const char* button;
  float seconds;                     // the whole technique, objects included
  std::vector<const char*> objects;  // what it shows; none may be left running
};

std::ostream& operator<<(std::ostream& os, const KitCast& c) {
  return os << "fighter " << c.fighterId << " " << c.button;
}

const KitCast kCasts[] = {
    {9, "ButtonSkill1Right", 1.9f, {"LongShadow", "ShadowAttack"}},
    {9, "ButtonSkill2Left", 3.2f, {"ShadowKunai"}},
    {6, "ButtonSkill2Right", 4.0f, {"PupetPhunLua", "PupetFireBall", "SmokeOfPupet"}},
    {16, "ButtonSkill1Left", 1.5f, {"DevilHand"}},
    {16, "ButtonSkill2Right", 3.8f, {"SoundNote"}},
    {35, "ButtonSkill1Right", 2.8f, {"SilmeMirror", "SilmeInMirror", "SilmeFrost"}},
    {35, "ButtonSkill2Left", 1.5f, {"SilmeIce2Object"}},
    {37, "ButtonSkill1Left", 3.6f, {"PyraCenterObject", "PyraPaper"}},
};

class Interruptions : public KitPlayTest, public ::testing::WithParamInterface<KitCast> {
 protected:
  // Every moment of the cast worth a try, a few frames apart.
  std::vector<int> Moments() const {
    std::vector<int> frames;
    const int last = static_cast<int>(GetParam().seconds * 60);
    for (int f = 1; f < last; f += 9) frames.push_back(f);
    return frames;
  }
  void ExpectNothingRunning() {
    for (const char* name : GetParam().objects) EXPECT_FALSE(Active(name)) << name;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
  void ExpectButtonsUsable() {
    for (const char* name : {"ButtonSkill1Left", "ButtonSkill1Right", "ButtonSkill2Left",
                             "ButtonSkill2Right", "ButtonSkill2Side"}) {
      if (AbstractButtonSkill* b = Button(name)) {
        EXPECT_TRUE(b->isActive) << name;
      }
    }
  }
};

TEST_P(Interruptions, ABossArrivingAtAnyMomentLeavesNothingStuck) {
  for (int frame : Moments()) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    Play(GetParam().fighterId);
    Cast(GetParam().button);
    world.Step(frame);
    ControllerUseSkill::Instance->CancelSkill();
    world.Seconds(GetParam().seconds + 1);
    ExpectNothingRunning();
    ExpectButtonsUsable();
    EXPECT_TRUE(Free());
    EXPECT_TRUE(Health::Instance->canGetHit);
    // A tap strikes again at once.
    TapSide(true);
    EXPECT_FALSE(AttackScript::Instance->canAttack);
  }
}

TEST_P(Interruptions, TheFighterDyingAtAnyMomentLeavesNothingRunning) {
  for (int frame : Moments()) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    Play(GetParam().fighterId);
    Cast(GetParam().button);
    world.Step(frame);
    // The last point of health goes, unless the technique keeps blows off just now.
    HealthBarScript::instance->current_Health = 1;
    const bool hittable = Health::Instance->canGetHit;
    Health::Instance->Dying();
    world.Seconds(GetParam().seconds + 1);
    ExpectNothingRunning();
    if (hittable) {
      EXPECT_TRUE(Health::Instance->isDie);
      EXPECT_NE(AttackScript::Instance->animator->CurrentState(), "Idle");
    } else {
      EXPECT_TRUE(Free());
      ExpectButtonsUsable();
    }
  }
}

TEST_P(Interruptions, APauseInTheMiddleHoldsTheCastAndTheResumeFinishesIt) {
  Play(GetParam().fighterId);
  Cast(GetParam().button);
  world.Seconds(0.25f);  // every cast is still on
  GameManagerTest::instance->Pause();
  world.Seconds(2);
  EXPECT_FALSE(Free());
  GameManagerTest::instance->Resume();
  world.Seconds(GetParam().seconds + 1);
  ExpectNothingRunning();
  ExpectButtonsUsable();
  EXPECT_TRUE(Free());
  EXPECT_EQ(Lines("technique_finished").size(), 1u);
  EXPECT_TRUE(Lines("technique_cancelled").empty());
}

TEST_P(Interruptions, TheManaItemMidCastReadiesEveryButtonForWhenTheCastEnds) {
  Play(GetParam().fighterId);
  Cast(GetParam().button);
  world.Seconds(GetParam().seconds / 2);
  ManaItem::Instance->currentNum = 1;
  world.Click(*world.rt().Find("ManaItemButton"));
  world.Seconds(GetParam().seconds / 2 + 1);
  ExpectNothingRunning();
  EXPECT_TRUE(Free());
  ASSERT_NE(Button(GetParam().button), nullptr);
  for (const char* name : {"ButtonSkill1Left", "ButtonSkill1Right", "ButtonSkill2Left",
                           "ButtonSkill2Right"}) {
    AbstractButtonSkill* b = Button(name);
    if (!b) continue;  // the kit has no such technique
    EXPECT_TRUE(b->isActive) << name;
    EXPECT_TRUE(b->CanUseSkill()) << name;
  }
  // And the technique casts again.
  Cast(GetParam().button);
  world.Step(2);
  EXPECT_EQ(Lines("technique_started").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kits, Interruptions, ::testing::ValuesIn(kCasts));

}  // namespace
}  // namespace dash::game::test
