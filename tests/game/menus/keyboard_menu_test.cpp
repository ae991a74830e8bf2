// The menu with the keys alone: arrows to move, Return to press, Escape to go back.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/game/menus/menu_world.h"

namespace dash::game {
namespace {

using testing_menu::MenuWorld;

// The controls a tap could reach now: every one the arrows should be able to reach.
std::set<Selectable*> TappableControls(Runtime& rt) {
  // Takes its answer from the hit test, not from the arrow navigation, so the two can be checked
  // against each other.
  std::set<Selectable*> out;
  UiSystem& ui = rt.System<UiSystem>();
  rt.ForEachActiveComponent([&](Behaviour& b) {
    auto* s = dynamic_cast<Selectable*>(&b);
    auto* rect = s ? s->GetComponent<RectTransform>() : nullptr;
    // A control counts only if the hit test at its own centre returns it; one covered by a panel
    // yields something else there and is left out.
    if (rect && s->interactable && ui.SelectableAt(ui.ScreenCenterOf(*rect)) == s) out.insert(s);
  });
  return out;
}

// Every control the arrows lead to from `from`, following each direction from each.
std::set<Selectable*> ReachedByArrows(MenuWorld& m, Selectable* from) {
  UiSystem& ui = m.world.rt().System<UiSystem>();
  // Breadth-first walk: a control is queued only when first seen, so loops in the navigation
  // cannot keep it going.
  std::set<Selectable*> seen{from};
  std::deque<Selectable*> todo{from};
  while (!todo.empty()) {
    Selectable* at = todo.front();
    todo.pop_front();
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down}) {
      // The previous key may have moved the focus, so it is put back before each direction is
      // tried.
      ui.SetFocus(at);
      m.world.Press(k);
      if (Selectable* next = ui.focused(); next && seen.insert(next).second) todo.push_back(next);
    }
  }
  return seen;
}

// Nothing has the focus until the first arrow press gives it to some control. The sets must then
// be equal: a button the arrows miss fails, and so does one they reach that a tap could not.
TEST(KeyboardMenu, TheArrowsReachEveryButtonOfTheMainScreenAndReturnPressesTheFocusedOne) {
  MenuWorld m;
  UiSystem& ui = m.world.rt().System<UiSystem>();
  EXPECT_EQ(ui.focused(), nullptr);
  m.world.Press(Key::Down);
  Selectable* first = ui.focused();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ReachedByArrows(m, first), TappableControls(m.world.rt()));

  ui.SetFocus(m.Named("Play").GetComponent<Button>());
  m.world.Press(Key::Return);
  EXPECT_TRUE(m.menu().selectCharPanel->activeSelf());
  EXPECT_FALSE(m.menu().canExit);
}

TEST(KeyboardMenu, AnOpenPanelKeepsTheFocusAndEscapeStillClosesIt) {
  MenuWorld m;
  UiSystem& ui = m.world.rt().System<UiSystem>();
  ui.SetFocus(m.Named("Play").GetComponent<Button>());
  m.world.Press(Key::Return);
  ASSERT_TRUE(m.menu().selectCharPanel->activeSelf());
  m.world.Press(Key::Right);
  Selectable* inPanel = ui.focused();
  ASSERT_NE(inPanel, nullptr);
  // Gathered while the panel is open, so it holds what is on top now; the Play button underneath
  // must have dropped out.
  const std::set<Selectable*> panelControls = TappableControls(m.world.rt());
  EXPECT_FALSE(panelControls.contains(m.Named("Play").GetComponent<Button>()));
  // Checks one direction only: the arrows may not leave the panel, but they need not reach every
  // control in it.
  for (Selectable* s : ReachedByArrows(m, inPanel)) {
    EXPECT_TRUE(panelControls.contains(s)) << s->gameObject().name() << " lies under the panel";
  }
  // The walk has left the focus wherever its last key led, and Escape must close the panel from
  // there.
  m.world.Press(Key::Escape);
  EXPECT_FALSE(m.menu().selectCharPanel->activeSelf());
  EXPECT_TRUE(m.menu().canExit);
}

}  // namespace
}  // namespace dash::game
