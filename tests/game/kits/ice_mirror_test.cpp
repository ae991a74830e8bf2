// Silme's ice mirror and ice needle, played in her real scene.
#include <gtest/gtest.h>

#include "game/kits/silme_mirror.h"
#include "game/kits/silme_skill_script.h"
#include "game/skills/skill1.h"
#include "tests/support/kit_play.h"

namespace dash::game::test {
namespace {

// Casts the mirror and the needle from either side and follows the objects they leave in the
// scene. The accessors lead from Skill1::Instance to the script, then to its mirror object and
// that object's SilmeMirror, so they need Play first. The mirror is switched on and off rather
// than created per cast, which lets one test compare its clock and index across two casts. Trace
// lines supply the release order and the kills.
constexpr int kSilme = 35;

class IceMirror : public KitPlayTest {
 protected:
  SilmeSkillScript& Script() { return *Skill1::Instance->GetComponent<SilmeSkillScript>(); }
  GameObject& MirrorObject() { return *Script().mirror; }
  SilmeMirror& Mirror() { return *MirrorObject().GetComponent<SilmeMirror>(); }
};

TEST_F(IceMirror, TheCopiesStreamToTheCastSideKillingAndFlyingOn) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Play(kSilme);
    Ref<AbstractEnemy> near = Walker(right ? 2.5f : -2.5f);
    Ref<AbstractEnemy> behindIt = Walker(right ? 3.2f : -3.2f);
    Ref<AbstractEnemy> behind = Walker(right ? -4.0f : 4.0f);
    Cast(right ? "ButtonSkill1Right" : "ButtonSkill1Left");
    world.Seconds(0.3f);
    EXPECT_TRUE(Script().mid->activeSelf());
    world.Seconds(0.5f);
    // The middle object is already shown at 0.3 seconds and the mirror by 0.8. Asserting here
    // stops the test before it reads the spawning state of a hidden mirror.
    ASSERT_TRUE(MirrorObject().activeSelf());
    EXPECT_TRUE(Mirror().isSpawming);
    world.Seconds(0.5f);
    // One copy kills both: it flies on through the first.
    EXPECT_TRUE(Killed(near));
    EXPECT_TRUE(Killed(behindIt));
    EXPECT_FALSE(Killed(behind));
    world.Seconds(1.8f);
    EXPECT_FALSE(MirrorObject().activeSelf());
    EXPECT_FALSE(Script().mid->activeSelf());
    EXPECT_EQ(Count("SilmeInMirror"), 0);
    EXPECT_TRUE(Free());
    AbstractButtonSkill* b = Button(right ? "ButtonSkill1Right" : "ButtonSkill1Left");
    EXPECT_TRUE(b->isActive);
    EXPECT_GT(b->coolTime, 0);
    EXPECT_EQ(Lines("technique_finished").size(), 1u);
  }
}

TEST_F(IceMirror, TheCopiesAlternateAndTheReleaseClockCarriesOverCasts) {
  Play(kSilme);
  Cast("ButtonSkill1Right");
  // The reference stays in use through both casts, which works because the same mirror component
  // serves each of them.
  SilmeMirror& mirror = Mirror();
  world.Seconds(2.5f);
  std::vector<int> order;
  for (const std::string& line : Lines("mirror_copy_released")) {
    // The index is read from the text of the trace line; a line without index 1 counts as 0.
    order.push_back(line.find("\"index\":1") != std::string::npos ? 1 : 0);
  }
  ASSERT_GE(order.size(), 6u);
  // Released about every coolDownSpawn over the mirror's time, never before the first interval.
  EXPECT_NEAR(static_cast<float>(order.size()), mirror.skillTime / mirror.coolDownSpawn, 1.5f);
  // The expected order is 0, 1, 0, 1 and so on, so a fresh scene has to begin with index 0.
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i % 2)) << i;
  // What was left on the clock and the index both carry into the next cast.
  const float left = mirror.currentTime;
  const int next = mirror.currentIndex;
  world.Seconds(1);
  ASSERT_TRUE(Free());
  // An idle second must not move the clock or the index; if either ran between casts, the next
  // cast would start from a different point.
  EXPECT_FLOAT_EQ(mirror.currentTime, left);
  EXPECT_EQ(mirror.currentIndex, next);
  // Clearing the trace makes the first release line found below belong to the second cast.
  trace.clear();
  Cast("ButtonSkill1Right");
  // Only frames in which the mirror is spawning are added, which keeps the wind-up of the cast out
  // of the measured wait. With an interval of 0.3 and 0.1 left on the clock, for example, the
  // first copy would be due after 0.2 seconds.
  float spawning = 0;
  while (Lines("mirror_copy_released").empty() && spawning < 3) {
    world.Step(1);
    if (mirror.isSpawming) spawning += dash::test::SimWorld::kFrame;
  }
  ASSERT_EQ(Lines("mirror_copy_released").size(), 1u);
  EXPECT_NE(Lines("mirror_copy_released")[0].find("\"index\":" + std::to_string(next)),
            std::string::npos);
  // The first copy comes once the interval is made up, counting what the last cast left.
  EXPECT_NEAR(spawning, mirror.coolDownSpawn - left, 2 * dash::test::SimWorld::kFrame);
}

TEST_F(IceMirror, TheNeedlePassesThroughEnemiesWithoutAControllerOfTheirOwn) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Play(kSilme);
    Ref<AbstractEnemy> walker = Walker(right ? 2.0f : -2.0f);
    Cast(right ? "ButtonSkill2Right" : "ButtonSkill2Left");
    world.Seconds(0.3f);
    ASSERT_EQ(Count("SilmeIce2Object"), 1);
    GameObject* needle = nullptr;
    // The search goes by tag and then by name, since other objects may carry the Skill tag too.
    for (GameObject* o : world.rt().FindGameObjectsWithTag("Skill")) {
      if (o->name() == "SilmeIce2Object") needle = o;
    }
    const float from = needle->transform().position().x;
    world.Seconds(0.3f);
    // The fighter is free while the needle is still in flight: the cast does not wait for it to
    // leave the screen.
    EXPECT_TRUE(Free());
    const float to = needle->transform().position().x;
    // The difference is flipped for a left cast so that travel to the cast side is positive. More
    // than 2 units in 0.3 seconds means a speed above about 6.6 units a second.
    EXPECT_GT(right ? to - from : from - to, 2.0f);
    EXPECT_FALSE(Killed(walker));
    EXPECT_TRUE(Lines("technique_kill").empty());
    world.Seconds(1);
    EXPECT_EQ(Count("SilmeIce2Object"), 0);  // gone off the screen
  }
}

}  // namespace
}  // namespace dash::game::test
