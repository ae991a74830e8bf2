// How a run ends in the real fighter scene: whatever the fighter was doing when it fell, what
// comes after the fall, and how the next run starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "tests/support/fighter_run.h"

namespace dash::game {
namespace {

using test::FighterRun;

// A death inside the fire bomb's slow motion, then each way back into the street.
TEST(RunEnd, TheNextRunStartsAtFullSpeedAfterADeathInsideASlowMotion) {
  struct Case {
    const char* way;
    std::vector<const char*> clicks;
  };
  for (const Case& c : {Case{"continue", {"Yes"}}, Case{"replay", {"No", "Replay"}}}) {
    SCOPED_TRACE(c.way);
    FighterRun run;
    run.world.store->SetInt("life", 1);
    GameObject* bomb = run.world.rt().Find("ButtonSkill2Left");
    ASSERT_NE(bomb, nullptr);
    bomb->GetComponent<AbstractButtonSkill>()->coolTime = -1;
    run.world.Click(*bomb);
    ASSERT_TRUE(run.StepUntil([] { return Time::timeScale() < 1; }, 1));
    run.KillFighter();
    for (const char* button : c.clicks) ASSERT_TRUE(run.Click(button, 6)) << button;
    const int loads = run.Count("scene_loaded");
    ASSERT_TRUE(run.StepUntil([&] { return run.Count("scene_loaded") > loads; }, 1));
    run.world.Step(10);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

}  // namespace
}  // namespace dash::game
