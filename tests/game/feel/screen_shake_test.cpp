// The screen shake in the fighter's real scene: heavy moments swing the picture and it settles
// back to exactly where the camera is, which itself never moves for it; under reduced motion
// nothing shakes at all. (The boss finish's shake is checked with its hold, in hit_stop_test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "tests/game/feel/feel_scene.h"

namespace dash::game {
namespace {

enum class Heavy { kFighterHurt, kFireBombBursts, kGiantHandLands };

struct ShakeCase {
  const char* name;
  int fighter;
  Heavy moment;
  const char* traced;  // the event that shows the moment came
};

class Shakes : public test::FeelScene,
               public ::testing::WithParamInterface<std::tuple<ShakeCase, bool>> {
 protected:
  void Bring(Heavy moment) {
    switch (moment) {
      case Heavy::kFighterHurt:
        Hurt();
        break;
      case Heavy::kFireBombBursts:
        Target(2.5f);
        Cast("ButtonSkill2Right");
        break;
      case Heavy::kGiantHandLands:
        Cast("ButtonSkill2Side");
        break;
    }
  }
};

TEST_P(Shakes, AHeavyMomentShakesThePictureOnlyAndSettlesExactlyAtRest) {
  const auto& [c, reduced] = GetParam();
  PlayerSettings::Current().reducedMotion = reduced;
  Play(c.fighter);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  const float restY = camera->transform().position().y;
  Bring(c.moment);
  float most = 0;
  bool followed = true;
  for (int i = 0; i < 150; ++i) {
    world.Step(1);
    most = std::max(most, OffsetLength());
    // The camera itself stays on the fighter at its own height, shaken or not.
    const Vec3 at = camera->transform().position();
    followed = followed && at.y == restY && at.x == FighterX();
  }
  EXPECT_TRUE(followed);
  EXPECT_GE(Count(std::string("\"event\":\"") + c.traced + "\""), 1);
  // Nothing else heavy came meanwhile (a walker's blow would shake too).
  if (c.moment != Heavy::kFighterHurt) {
    EXPECT_EQ(Count("\"event\":\"fighter_hit\""), 0);
  }
  if (reduced) {
    EXPECT_EQ(most, 0.0f);
  } else {
    EXPECT_GT(most, 0.05f);
  }
  // Some way on it is still: not a hair of offset left.
  world.Seconds(1);
  EXPECT_EQ(camera->drawOffset.x, 0.0f);
  EXPECT_EQ(camera->drawOffset.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, Shakes,
    ::testing::Combine(::testing::Values(ShakeCase{"FighterHurt", 0, Heavy::kFighterHurt, "fighter_hit"},
                                         ShakeCase{"FireBombBursts", 0, Heavy::kFireBombBursts,
                                                   "technique_kill"},
                                         ShakeCase{"GiantHandLands", 10, Heavy::kGiantHandLands,
                                                   "big_hand_landed"}),
                       ::testing::Bool()),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) ? "Reduced" : "Full");
    });

}  // namespace
}  // namespace dash::game
