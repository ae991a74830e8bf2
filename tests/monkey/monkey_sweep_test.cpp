// A hostile player in every scene: random taps, holds, drags, the back key, a second finger,
// window resizes, quits and relaunches on the same save. Nothing may crash, and the game must stay
// playable (see Monkey for what is checked).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/scenes/game_scenes.h"
#include "tests/support/monkey.h"

namespace dash::test {
namespace {

class MonkeySweepTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeySweepTest, TheSceneSurvivesRandomInput) {
  const int scene = GetParam();
  const auto folder =
      std::filesystem::temp_directory_path() / ("dash-monkey-sweep-" + std::to_string(scene));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Monkey monkey({.seed = static_cast<uint64_t>(1000 + scene),
                 .saveFolder = folder,
                 .segmentFrames = 300,
                 .recordings = folder});
  const std::vector<std::string> failures = monkey.Play(scene, 3);
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
  EXPECT_GE(monkey.framesRun(), 900u);
  if (failures.empty()) std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeySweepTest, ::testing::Range(0, game::LastGameScene() + 1),
                         [](const auto& p) { return "Scene" + std::to_string(p.param); });

}  // namespace
}  // namespace dash::test
