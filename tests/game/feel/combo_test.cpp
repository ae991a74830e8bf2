// The combo count in the fighter's real scene: strikes that land add to it, a miss or a blow the
// fighter takes ends it (traced with its count), the HUD shows it under the score with a
// flourish at 10, and the game-over panel shows the run's best.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/art/ui_style.h"
#include "game/feel/combo_label.h"
#include "tests/game/feel/feel_scene.h"

namespace dash::game {
namespace {

class Combo : public test::FeelScene {
 protected:
  // Plays `moves`: H a strike that fells a walker (alternating sides), M a miss, X a blow taken.
  void PlayMoves(const std::string& moves) {
    float side = 1;
    for (char m : moves) {
      switch (m) {
        case 'H':
          ASSERT_TRUE(StrikeDown(1.2f * side));
          side = -side;
          break;
        case 'M':
          ASSERT_TRUE(Miss());
          break;
        case 'X':
          Hurt();
          break;
      }
    }
  }
  Text* Label() { return world.rt().Find("Combo")->GetComponent<Text>(); }
  std::string Ended() {
    std::string out;
    for (const std::string& line : trace) {
      if (line.find("\"event\":\"combo_ended\"") == std::string::npos) continue;
      const size_t at = line.find("\"count\":");
      const size_t why = line.find("\"why\":\"");
      out += line.substr(at + 8, line.find(',', at) - at - 8) + line.substr(why + 7, 1) + " ";
    }
    return out;
  }
};

struct MovesCase {
  const char* moves;
  int count;
  int best;
  const char* label;
  const char* ended;  // each ended streak: its count and m(iss) or h(urt)
};

class ComboMoves : public Combo, public ::testing::WithParamInterface<MovesCase> {};

TEST_P(ComboMoves, FollowHitsAndEndOnAMissOrAHurt) {
  const MovesCase c = GetParam();
  Play(0);
  PlayMoves(c.moves);
  world.Step(1);
  EXPECT_EQ(ComboCount(), c.count);
  EXPECT_EQ(ComboCounter::instance->best, c.best);
  EXPECT_EQ(Label()->text, c.label);
  EXPECT_EQ(Ended(), c.ended);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ComboMoves,
    ::testing::Values(MovesCase{"H", 1, 1, "", ""},  // one hit is no streak yet
                      MovesCase{"HHH", 3, 3, "3 COMBO", ""},
                      MovesCase{"HHMH", 1, 2, "", "2m "},
                      MovesCase{"HHHXHH", 2, 3, "2 COMBO", "3h "},
                      MovesCase{"MHHHHMXHH", 2, 4, "2 COMBO", "4m "},  // nothing to end twice
                      MovesCase{"HMHX", 0, 1, "", "1m 1h "}),
    [](const auto& p) { return std::string(p.param.moves); });

TEST_F(Combo, TheTenthHitFlourishesAndSettles) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    PlayerSettings::Current().reducedMotion = reduced;
    Play(0);
    auto* label = world.rt().Find("Combo")->GetComponent<ComboLabel>();
    PlayMoves("HHHHHHHHH");
    EXPECT_FALSE(label->flourishing());
    Ref<AbstractEnemy> tenth = Target(1.2f);
    world.Press(Key::Right);
    ASSERT_TRUE(StepUntil([&] { return Killed(tenth); }, 2));
    world.Step(1);
    EXPECT_TRUE(label->flourishing());
    EXPECT_EQ(Label()->text, "10 COMBO!");
    EXPECT_EQ(Label()->color, art::UiStyle::kGold);
    world.Step(5);
    if (reduced) {
      EXPECT_EQ(Label()->fontSize, label->fontSize);  // the gold alone
    } else {
      EXPECT_GT(Label()->fontSize, label->fontSize * 1.2f);
    }
    world.Seconds(ComboLabel::kFlourishSeconds);
    EXPECT_FALSE(label->flourishing());
    EXPECT_EQ(Label()->text, "10 COMBO");
    EXPECT_EQ(Label()->fontSize, label->fontSize);
  }
}

TEST(ComboMilestones, TenTwentyFiveFiftyAndEveryFiftyAfter) {
  struct Case {
    int before, count;
    bool flourish;
  } cases[] = {{8, 9, false},    {9, 10, true},    {10, 11, false}, {24, 25, true},
               {23, 26, true},   {49, 50, true},   {50, 99, false}, {99, 100, true},
               {100, 149, false}, {149, 150, true}, {0, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ComboLabel::Milestone(c.before, c.count), c.flourish) << c.before << " -> " << c.count;
  }
}

TEST_F(Combo, TheGameOverPanelShowsTheRunsBestStreak) {
  Play(0);
  PlayMoves("HHHHMHH");
  // The fighter falls; the continue offer is declined.
  for (int i = 0; i < 10 && !Health::Instance->isDie; ++i) Hurt();
  ASSERT_TRUE(StepUntil([&] { return world.rt().Find("No") != nullptr; }, 4));
  world.Click(*world.rt().Find("No"));
  ASSERT_TRUE(StepUntil([&] { return world.rt().Find("BestCombo") != nullptr; }, 2));
  world.Step(1);
  EXPECT_EQ(world.rt().Find("BestCombo")->GetComponent<Text>()->text, "BEST COMBO 4");
}

}  // namespace
}  // namespace dash::game
