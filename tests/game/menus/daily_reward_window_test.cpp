/*
 * Replays app launches on chosen dates and checks that the daily reward pays at most once per
 * later day, with its ladder of seven amounts. Each calendar keeps one store for its whole run and
 * builds a new menu world on it per launch, so what an earlier launch claimed decides what the
 * next one may offer. A launch first checks the buttons and animators, then claims if its row says
 * so and follows the menu back to the main panel. A separate test drives the script that switches
 * a button's animator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/menus/daily_reward_script.h"
#include "tests/game/menus/menu_world.h"

namespace dash::game {
namespace {

using testing_menu::MenuWorld;

// One launch of the app: the date on the device, what the menu must offer, and whether the
// player claims.
struct Launch {
  // The date this launch's world is built with; rows run in launch order, and dates may repeat or
  // go backwards.
  LocalDate today;
  bool offered;
  int ladderDay;  // the day offered (or next offered)
  bool claim;
};

// Launches that share one store, so each row's expectations depend on the claims in the rows above
// it. The name becomes the test's suffix.
struct Calendar {
  const char* name;
  std::vector<Launch> launches;
};

// Coins by ladder day, indexed from 1 to 7; the 0 in front only fills the unused index, so day 3
// reads 300 directly.
const int kLadder[] = {0, 100, 300, 500, 1000, 1500, 2000, 3000};

class DailyRewardWindow : public ::testing::TestWithParam<Calendar> {};

// Claims go through the day's button in the window; a launch on the same day, or with the clock
// set back, offers nothing; month and year ends count as later days.
TEST_P(DailyRewardWindow, OffersOneClaimPerLaterDay) {
  // Lives outside the loop because it is all that carries over from one launch to the next; the
  // world itself is rebuilt every time.
  auto store = std::make_shared<MemoryStore>();
  int launch = 0;
  for (const Launch& l : GetParam().launches) {
    SCOPED_TRACE("launch " + std::to_string(launch++));
    MenuWorld w(store, l.today);
    MenuScreenScript& menu = w.menu();
    // An assert, since the loops below index this list up to 6 and a shorter one would be read out
    // of bounds.
    ASSERT_EQ(menu.dailyRewardClaimButtons.size(), 7u);
    EXPECT_EQ(menu.dailyRewardButton->interactable, l.offered);
    auto* attention = menu.dailyRewardButton->GetComponent<Animator>();
    EXPECT_EQ(attention->enabled(), l.offered);
    // Holds even when nothing is offered: after day 1 is claimed, a relaunch on the same date
    // already reports day 2.
    EXPECT_EQ(w.data().GetCurrentDayReward(), l.ladderDay);
    for (int d = 1; d <= 7; ++d) {
      Button* claim = menu.dailyRewardClaimButtons[static_cast<size_t>(d - 1)];
      // At most one of the seven buttons is live. With day 2 offered, only index 1 may be pressed
      // or animate; with no offer, none may.
      bool live = l.offered && d == l.ladderDay;
      EXPECT_EQ(claim->interactable, live) << "day " << d;
      EXPECT_EQ(claim->GetComponent<Animator>()->enabled(), live) << "day " << d;
    }
    // A launch without a claim ends here and must leave the ladder where it was.
    if (!l.claim) continue;

    // Read after the checks and before the claim, so both later comparisons measure this launch's
    // gain alone.
    int coins = w.data().GetCoin();
    w.Press(menu.dailyRewardButton);
    EXPECT_TRUE(menu.dailyWindown->activeSelf());
    EXPECT_FALSE(menu.canExit);
    w.Press(menu.dailyRewardClaimButtons[static_cast<size_t>(l.ladderDay - 1)]);
    EXPECT_EQ(w.data().GetCoin(), coins + kLadder[l.ladderDay]);
    EXPECT_EQ(w.PlaysOf("reward"), 1);
    EXPECT_FALSE(menu.dailyWindown->activeSelf());
    EXPECT_TRUE(menu.combackPanel->activeSelf());
    EXPECT_FALSE(menu.dailyRewardButton->interactable);
    EXPECT_FALSE(menu.dailyRewardClaimButtons[static_cast<size_t>(l.ladderDay - 1)]->interactable);
    // A second press of the spent button pays nothing.
    menu.dailyWindown->SetActive(true);
    // The claim closed the window, so it is shown again just for this press and hidden afterwards
    // to restore the state that the steps below expect.
    w.Press(menu.dailyRewardClaimButtons[static_cast<size_t>(l.ladderDay - 1)]);
    menu.dailyWindown->SetActive(false);
    EXPECT_EQ(w.data().GetCoin(), coins + kLadder[l.ladderDay]);
    // The comeback panel is still open, so leaving stays blocked until it is closed.
    EXPECT_FALSE(menu.canExit);
    menu.CloseCombackPanel();
    EXPECT_TRUE(menu.canExit);
    EXPECT_TRUE(menu.mainPanel->activeSelf());
  }
}

// Unclaimed or skipped days cost nothing: in MonthEnd day 3 is offered on 28 February, left, and
// offered again on 1 March; in SeventhDayWraps the gap from 5 to 9 March still leads to day 6.
// After day 7 the ladder starts over at day 1. In ClockSetBack, returning to 10 June offers
// nothing because that date was already claimed.
INSTANTIATE_TEST_SUITE_P(Menu, DailyRewardWindow,
                         ::testing::Values(Calendar{"YearEnd",
                                                    {{{2024, 12, 31}, true, 1, true},
                                                     {{2024, 12, 31}, false, 2, false},
                                                     {{2025, 1, 1}, true, 2, true},
                                                     {{2025, 1, 1}, false, 3, false}}},
                                           Calendar{"MonthEnd",
                                                    {{{2025, 1, 31}, true, 1, true},
                                                     {{2025, 2, 1}, true, 2, true},
                                                     {{2025, 2, 28}, true, 3, false},
                                                     {{2025, 3, 1}, true, 3, true}}},
                                           Calendar{"ClockSetBack",
                                                    {{{2025, 6, 10}, true, 1, true},
                                                     {{2025, 6, 9}, false, 2, false},
                                                     {{2024, 12, 25}, false, 2, false},
                                                     {{2025, 6, 10}, false, 2, false},
                                                     {{2025, 6, 11}, true, 2, true}}},
                                           Calendar{"SeventhDayWraps",
                                                    {{{2025, 3, 1}, true, 1, true},
                                                     {{2025, 3, 2}, true, 2, true},
                                                     {{2025, 3, 3}, true, 3, true},
                                                     {{2025, 3, 4}, true, 4, true},
                                                     {{2025, 3, 5}, true, 5, true},
                                                     {{2025, 3, 9}, true, 6, true},
                                                     {{2025, 3, 10}, true, 7, true},
                                                     {{2025, 3, 11}, true, 1, true}}}),
                         [](const auto& p) { return std::string(p.param.name); });

// No frame is stepped between adding the components and the first call, so the script must find
// its animator without relying on an earlier update. The later calls go by method name through
// SendMessage, which must reach the same methods.
TEST(DailyRewardScriptTest, SwitchesItsAnimatorEvenBeforeItsFirstFrame) {
  test::SimWorld world;
  GameObject& button = world.rt().CreateObject("Daily");
  auto& animator = button.AddComponent<Animator>();
  auto& script = button.AddComponent<DailyRewardScript>();
  script.DisableAnimator();
  EXPECT_FALSE(animator.enabled());
  button.SendMessage("EnableAnimator");
  EXPECT_TRUE(animator.enabled());
  button.SendMessage("DisableAnimator");
  EXPECT_FALSE(animator.enabled());
}

}  // namespace
}  // namespace dash::game
