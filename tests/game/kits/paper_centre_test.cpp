// Pyra's paper centre, played in her real scene.
#include <gtest/gtest.h>

#include "game/fighter/health.h"
#include "game/kits/pyra_center_object.h"
#include "game/skills/skill1.h"
#include "game/skills/skill_helper.h"
#include "tests/support/kit_play.h"

namespace dash::game::test {
namespace {

// Casts the paper centre and watches three things together: the centre object, the blades it sends
// out and the fighter's own protection. The centre is held by SkillHelper and reached through
// Skill1::Instance, so the accessors need Play first. One test follows a whole cast on each side
// until everything is handed back; the other turns the centre by taps while it spawns.
constexpr int kPyra = 37;

class PaperCentre : public KitPlayTest {
 protected:
  GameObject& CentreObject() { return *Skill1::Instance->GetComponent<SkillHelper>()->objects[0]; }
  PyraCenterObject& Centre() { return *CentreObject().GetComponent<PyraCenterObject>(); }
  bool FacesLeft() {
    // The angle is truncated to a whole number: 180.4 still counts as left, while 179.9 would not.
    return static_cast<int>(CentreObject().transform().eulerAngles().y) == 180;
  }
};

TEST_F(PaperCentre, TheCentreSendsBladesToItsSideWhileTheFighterIsOutOfReachThenAllComesBack) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Play(kPyra);
    Ref<AbstractEnemy> ahead = Walker(right ? 4.0f : -4.0f);
    Ref<AbstractEnemy> behind = Walker(right ? -4.5f : 4.5f);
    Cast(right ? "ButtonSkill1Right" : "ButtonSkill1Left");
    world.Seconds(0.7f);
    ASSERT_TRUE(CentreObject().activeSelf());
    EXPECT_TRUE(Centre().isSpawming);
    EXPECT_EQ(FacesLeft(), !right);
    // While the centre is out the fighter cannot be hit and the score is hidden. Both are checked
    // again at the end, because a cast that failed to restore them would leave the run in that
    // state.
    EXPECT_FALSE(Health::Instance->canGetHit);
    EXPECT_FALSE(Active("Score"));
    world.Seconds(1);
    EXPECT_TRUE(Killed(ahead));
    EXPECT_FALSE(Killed(behind));
    // It would reach her after the cast and blink her guard away.
    world.rt().Destroy(behind->gameObject());
    world.Seconds(2.5f);
    EXPECT_FALSE(CentreObject().activeSelf());
    EXPECT_TRUE(Health::Instance->canGetHit);
    EXPECT_TRUE(Active("Score"));
    EXPECT_TRUE(Free());
    AbstractButtonSkill* b = Button(right ? "ButtonSkill1Right" : "ButtonSkill1Left");
    EXPECT_TRUE(b->isActive);
    EXPECT_GT(b->coolTime, 0);
    EXPECT_EQ(Lines("technique_finished").size(), 1u);
    EXPECT_EQ(Count("PyraPaper"), 0);  // every blade went with an enemy or off the screen
  }
}

TEST_F(PaperCentre, EveryTapReversesTheCentreWhicheverHalfItLandsOn) {
  Play(kPyra);
  Cast("ButtonSkill1Right");
  world.Seconds(0.7f);
  ASSERT_TRUE(Centre().isSpawming);
  world.rt().input().QueueTap({0.75f * world.width(), 0.6f * world.height()});
  // A single step demands that the turn happens in the very frame that takes the tap.
  world.Step(1);
  EXPECT_TRUE(FacesLeft());  // a right tap turns it round too
  world.Step(1);
  TapSide(true);
  EXPECT_FALSE(FacesLeft());  // two right taps: facing as before
  TapSide(false);
  EXPECT_TRUE(FacesLeft());
  Ref<AbstractEnemy> left = Walker(-4.0f);
  world.Seconds(1);
  EXPECT_TRUE(Killed(left));
  // Three taps give three turns, right to left, back to right and to left again, which is why the
  // enemy placed on the left is the one that dies.
  EXPECT_EQ(Lines("paper_centre_turned").size(), 3u);
}

}  // namespace
}  // namespace dash::game::test
