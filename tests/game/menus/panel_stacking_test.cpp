// Panels stack: with any panel of the menu open, a tap on any other control of the menu reaches
// either that panel or nothing, and opens nothing else.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/menus/panel_slide.h"
#include "tests/game/menus/menu_world.h"

namespace dash::game {
namespace {

using testing_menu::MenuWorld;

// Every panel that covers the menu, shown or slid in.
std::set<std::string> OpenPanels(MenuWorld& w) {
  std::set<std::string> open;
  for (const char* name : {"SettingWindow", "DailyWindow", "ComebackPanel", "QuitPanel",
                           "FreeCoinPanel", "VideoNotReady", "SelectSkillPanel", "NetworkPopup",
                           "ComingSoon", "WatchVideoPanel", "SelectCharPanel"}) {
    GameObject* o = w.world.rt().Find(name);
    if (o && o->activeInHierarchy()) open.insert(name);
  }
  w.world.rt().ForEachActiveComponent([&](Behaviour& c) {
    if (auto* slide = dynamic_cast<PanelSlide*>(&c); slide && slide->shown()) {
      open.insert(slide->gameObject().name());
    }
  });
  return open;
}

bool Within(const GameObject& o, const GameObject& panel) {
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &panel) return true;
  }
  return false;
}

// The object of the panel a menu button opens, by the names `OpenPanel` takes.
const char* PanelObject(const std::string& panel) {
  if (panel == "settings") return "SettingWindow";
  if (panel == "select") return "SelectCharPanel";
  if (panel == "shop") return "ShopWindow";
  if (panel == "daily") return "DailyWindow";
  if (panel == "credits") return "CreditPanel";
  if (panel == "howto") return "HowToPlayPage";
  if (panel == "quit") return "QuitPanel";
  return "FreeCoinPanel";
}

class PanelStacking : public ::testing::TestWithParam<const char*> {};

TEST_P(PanelStacking, OnlyTheTopPanelTakesTaps) {
  MenuWorld w;
  ASSERT_TRUE(w.menu().OpenPanel(GetParam()));
  w.world.Seconds(0.6f);  // past any slide
  GameObject& panel = w.Named(PanelObject(GetParam()));
  const std::set<std::string> before = OpenPanels(w);
  ASSERT_TRUE(before.count(panel.name())) << "the panel did not open";

  // Every control outside the panel that is on screen now.
  std::vector<Button*> others;
  w.world.rt().ForEachActiveComponent([&](Behaviour& c) {
    if (auto* b = dynamic_cast<Button*>(&c); b && !Within(b->gameObject(), panel)) {
      others.push_back(b);
    }
  });
  ASSERT_FALSE(others.empty());
  UiSystem& ui = w.world.rt().System<UiSystem>();
  const int coins = w.data().GetCoin();
  for (Button* b : others) {
    auto* rect = b->GetComponent<RectTransform>();
    if (!rect) continue;
    const Vec2 at = ui.ScreenCenterOf(*rect);
    if (at.x < 0 || at.y < 0 || at.x > w.world.width() || at.y > w.world.height()) continue;
    // The tap lands on the panel (or its veil), never on the control beneath.
    Selectable* reached = ui.SelectableAt(at);
    EXPECT_TRUE(reached == nullptr || Within(reached->gameObject(), panel))
        << b->gameObject().name() << " takes a tap under " << panel.name();
    if (reached) continue;  // a control of the top panel itself: its own rules
    w.Press(b);
    EXPECT_EQ(OpenPanels(w), before) << "a tap on " << b->gameObject().name();
  }
  EXPECT_EQ(w.data().GetCoin(), coins);
}

// Every modal panel dims what is under it: the menu behind is darker than without it.
TEST_P(PanelStacking, TheMenuBeneathIsDimmed) {
  MenuWorld w;
  ASSERT_TRUE(w.menu().OpenPanel(GetParam()));
  w.world.Seconds(0.6f);
  GameObject& panel = w.Named(PanelObject(GetParam()));
  // A full-screen dark veil is drawn under the panel: its own, or the one beside a sliding panel.
  GameObject* veil = panel.GetComponent<PanelSlide>() ? panel.GetComponent<PanelSlide>()->veil
                                                      : &panel;
  ASSERT_NE(veil, nullptr);
  EXPECT_TRUE(veil->activeInHierarchy());
  auto* rect = veil->GetComponent<RectTransform>();
  auto* image = veil->GetComponent<Image>();
  ASSERT_TRUE(rect && image);
  EXPECT_EQ(rect->anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(rect->anchorMax, (Vec2{1, 1}));
  EXPECT_GE(image->color.a, 0.5f);
  EXPECT_LT(image->color.r + image->color.g + image->color.b, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelStacking,
                         ::testing::Values("settings", "select", "shop", "daily", "credits",
                                           "howto", "quit", "freecoins"));

}  // namespace
}  // namespace dash::game
