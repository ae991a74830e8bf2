// Mireth's flute and rising hands, played in his real scene.
#include <gtest/gtest.h>

#include "game/fighter/direction_control.h"
#include "game/flow/game_manager_test.h"
#include "game/kits/mireth_skill2.h"
#include "game/skills/skill2.h"
#include "tests/support/kit_play.h"

namespace dash::game::test {
namespace {

// Each test starts a fresh scene with Play, places enemies with Walker at signed distances
// (positive to the right), casts through a named button and advances simulated time before reading
// state. Kills, trace lines and live object counts then show whether the technique reached only
// the cast side and released the fighter. The two-sided tests call Play again for each side, and
// their expected counts are per side.
constexpr int kMireth = 16;

class Flute : public KitPlayTest {
 protected:
  std::string Facing() { return AttackScript::Instance->directionControl->currentDirection; }
  // The cast is unchecked, so this holds only once Play(kMireth) has put a MirethSkill2 behind
  // Skill2::Instance.
  MirethSkill2& Skill() { return *static_cast<MirethSkill2*>(Skill2::Instance.get()); }
};

TEST_F(Flute, TheNotesFlyToTheFacingSideAndEachKillsOneEnemyThenTheTechniqueEnds) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Play(kMireth);
    Ref<AbstractEnemy> near = Walker(right ? 3.0f : -3.0f);
    Ref<AbstractEnemy> far = Walker(right ? 4.5f : -4.5f);
    Ref<AbstractEnemy> behind = Walker(right ? -4.0f : 4.0f);
    Cast(right ? "ButtonSkill2Right" : "ButtonSkill2Left");
    world.Seconds(0.5f);
    EXPECT_TRUE(Skill().isUsingSkill);
    world.Seconds(1.5f);
    EXPECT_TRUE(Killed(near));
    EXPECT_TRUE(Killed(far));
    EXPECT_FALSE(Killed(behind));
    // Two seconds in, both kills are done but the fighter is still held; he must be released
    // between 2.0 and 3.6 seconds.
    EXPECT_FALSE(Free());
    world.Seconds(1.6f);
    EXPECT_FALSE(Skill().isUsingSkill);
    EXPECT_TRUE(Free());
    AbstractButtonSkill* b = Button(right ? "ButtonSkill2Right" : "ButtonSkill2Left");
    EXPECT_TRUE(b->isActive);
    EXPECT_GT(b->coolTime, 0);
    // A note that hit went with its enemy: two kills, each by a note of its own.
    EXPECT_EQ(Lines("technique_kill").size(), 2u);
    EXPECT_EQ(Lines("technique_finished").size(), 1u);
  }
}

TEST_F(Flute, ATapTurnsTheFighterInTheFrameItLandsAndTheNotesFollow) {
  Play(kMireth);
  Cast("ButtonSkill2Right");
  world.Seconds(0.5f);
  // A quarter of the width is the left half, against a cast to the right. Only one step follows,
  // so a turn that came a frame late would fail.
  world.rt().input().QueueTap({0.25f * world.width(), 0.6f * world.height()});
  world.Step(1);
  EXPECT_EQ(Facing(), "left");
  // This enemy appears only after the turn, on the side away from the original cast, so its death
  // needs notes that follow the new facing.
  Ref<AbstractEnemy> left = Walker(-3.0f);
  world.Seconds(1.2f);
  EXPECT_TRUE(Killed(left));
  // The tap turned the fighter; it did not strike.
  EXPECT_FALSE(AttackScript::Instance->canAttack);
  // Before the melody and after it, taps steer nothing.
  world.Seconds(2);
  ASSERT_TRUE(Free());
  EXPECT_FALSE(Skill().isUsingSkill);
}

TEST_F(Flute, TheHandsRiseOneAfterAnotherAndKillAlongTheRow) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Play(kMireth);
    Ref<AbstractEnemy> close = Walker(right ? 1.4f : -1.4f);
    Ref<AbstractEnemy> far = Walker(right ? 4.6f : -4.6f);
    Ref<AbstractEnemy> behind = Walker(right ? -2.0f : 2.0f);
    Cast(right ? "ButtonSkill1Right" : "ButtonSkill1Left");
    world.Seconds(0.3f);
    // One hand at 0.3 seconds and at least three at 0.6 rule out the whole row appearing at once.
    EXPECT_EQ(Count("DevilHand"), 1);
    world.Seconds(0.3f);
    EXPECT_GE(Count("DevilHand"), 3);
    world.Seconds(1.2f);
    EXPECT_TRUE(Killed(close));
    EXPECT_TRUE(Killed(far));
    EXPECT_FALSE(Killed(behind));
    EXPECT_EQ(Count("DevilHand"), 0);
    EXPECT_TRUE(Free());
    // The left button is checked on both passes, so a cast to the right must leave it active as
    // well.
    EXPECT_TRUE(Button("ButtonSkill1Left")->isActive);
  }
}

}  // namespace
}  // namespace dash::game::test
