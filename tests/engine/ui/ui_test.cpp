/*
 * Checks how UI rectangles are laid out and how pointer presses become button clicks and toggle
 * changes. The anchor test calls RectTransform::Compute directly, while the others use Screen,
 * which holds a runtime, a canvas and one button with a click counter. The canvas is shown at half
 * scale, so canvas point (640, 360) is screen point (320, 180), and pointer positions are given in
 * screen units. Press and Release each queue one event and run a frame, which lets a test look at
 * the state between them.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace dash::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(UiLayout, AnchorsPlaceRectanglesAgainstTheParent) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect expected;
  };
  const UiRect parent{0, 0, 1280, 720};
  // The size is the anchors' span of the parent plus sizeDelta, and the pivot sits at the anchor
  // plus the position. For the top-right case x is 1280 - 20 - 200 = 1060 and y is 720 - 20 - 80 =
  // 620, with y counted upwards. For the stretched case the width is 1280 - 20 = 1260, centred on
  // 640, so x is 10.
  const Case cases[] = {
      // centred 100x50
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
      // top-right corner, 20 units in
      {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 80}, {1060, 620, 200, 80}},
      // bottom-left
      {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50}, {10, 10, 50, 50}},
      // stretched with a 10 inset
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 1260, 700}},
      // a bar across the top, 60 high
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 660, 1280, 60}},
  };
  for (const Case& c : cases) {
    RectTransform rt;
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;
    UiRect r = rt.Compute(parent);
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.w, c.expected.w);
    EXPECT_FLOAT_EQ(r.h, c.expected.h);
  }
}

// A canvas at 1280x720 reference shown on a 640x360 screen, a panel and a button on it.
struct Screen {
  Runtime rt;
  int clicks = 0;
  GameObject& canvas = rt.CreateObject("canvas");
  GameObject* button = nullptr;
  GameObject* cover = nullptr;

  Screen() {
    rt.input().SetScreenSize(640, 360);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    // Centred on the canvas, it covers 540..740 by 310..410 in canvas units, which is 270..370 by
    // 155..205 on the screen. kOnButton lies inside that and kOffButton outside.
    button = &Widget("resume", {0, 0}, {200, 100});
    button->AddComponent<Image>();
    // The listener keeps a pointer to this Screen, so the Screen must stay where it was built
    // while the button lives.
    button->AddComponent<Button>().AddListener([this] { ++clicks; });
    rt.Frame(kDt);
  }
  GameObject& Widget(std::string name, Vec2 at, Vec2 size) {
    GameObject& o = rt.CreateObject(std::move(name), &canvas.transform());
    o.AddComponent<RectTransform>().At(at).Size(size);
    return o;
  }
  void Press(Vec2 p) {
    rt.input().QueuePointerDown(p);
    rt.Frame(kDt);
  }
  void Release(Vec2 p) {
    rt.input().QueuePointerUp(p);
    rt.Frame(kDt);
  }
};

const Vec2 kOnButton{320, 180};   // screen centre
const Vec2 kOffButton{20, 20};

TEST(UiButtons, ClickOnReleaseOverTheSameControlOnly) {
  Screen s;
  s.Press(kOnButton);
  EXPECT_EQ(s.clicks, 0);
  // Between press and release the button is held but has not clicked yet.
  EXPECT_TRUE(s.button->GetComponent<Button>()->pressed());
  s.Release(kOnButton);
  EXPECT_EQ(s.clicks, 1);

  s.Press(kOnButton);
  s.Release(kOffButton);  // dragged off: no click
  s.Press(kOffButton);
  s.Release(kOnButton);  // pressed elsewhere: no click
  EXPECT_EQ(s.clicks, 1);
}

TEST(UiButtons, WorkWhileTimeStandsAndRespectInteractableAndVisibility) {
  Screen s;
  // A time scale of 0 stops scaled time, yet frames still run and handle input, as a pause menu
  // needs.
  s.rt.time().timeScale = 0;
  s.Press(kOnButton);
  s.Release(kOnButton);
  EXPECT_EQ(s.clicks, 1);
  s.button->GetComponent<Button>()->interactable = false;
  s.Press(kOnButton);
  s.Release(kOnButton);
  EXPECT_EQ(s.clicks, 1);
  // Enabled again first, so that hiding the button is the only thing left to stop the next click.
  s.button->GetComponent<Button>()->interactable = true;
  s.button->SetActive(false);
  s.Press(kOnButton);
  s.Release(kOnButton);
  EXPECT_EQ(s.clicks, 1);
}

TEST(UiButtons, APanelDrawnOverAButtonTakesThePress) {
  Screen s;
  // Created after the button and larger than it, the panel lies over the whole button.
  s.cover = &s.Widget("panel", {0, 0}, {400, 400});
  s.cover->AddComponent<Image>();
  s.rt.Frame(kDt);
  s.Press(kOnButton);
  s.Release(kOnButton);
  EXPECT_EQ(s.clicks, 0);
  // The panel stays where it is but no longer catches the pointer, so the press reaches the button
  // beneath.
  s.cover->GetComponent<Image>()->raycastTarget = false;
  s.Press(kOnButton);
  s.Release(kOnButton);
  EXPECT_EQ(s.clicks, 1);
}

TEST(UiButtons, RawPointerPressesStillReachTheGame) {
  Screen s;
  s.rt.input().QueuePointerDown(kOnButton);
  s.rt.Frame(kDt);
  // The UI does not swallow the press: the game still reads it as mouse button 0, even over a
  // button.
  EXPECT_TRUE(s.rt.input().GetMouseButtonDown(0));
}

TEST(UiButtons, ScreenCentreOfAWidgetHitsIt) {
  Screen s;
  // The result is in screen units, not canvas units, so it can be handed straight back to
  // SelectableAt or to Press.
  Vec2 c = s.rt.System<UiSystem>().ScreenCenterOf(*s.button->GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(c.x, 320);
  EXPECT_FLOAT_EQ(c.y, 180);
  EXPECT_EQ(s.rt.System<UiSystem>().SelectableAt(c), s.button->GetComponent<Button>());
}

TEST(UiToggles, SettingFromCodeNotifiesUnlessAskedNotTo) {
  Screen s;
  // Its canvas span of 890..990 is clear of the resume button, which ends at 740, so the click
  // below can only reach the toggle.
  GameObject& t = s.Widget("sound", {300, 0}, {100, 100});
  t.AddComponent<Image>();
  GameObject& check = s.rt.CreateObject("check", &t.transform());
  auto& toggle = t.AddComponent<Toggle>();
  toggle.graphic = &check;
  std::vector<bool> changes;
  toggle.AddListener([&](bool on) { changes.push_back(on); });
  toggle.SetIsOnWithoutNotify(false);
  // The silent setter still updates the graphic; only the listeners are left out.
  EXPECT_FALSE(check.activeSelf());
  EXPECT_TRUE(changes.empty());
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);  // no change, no call
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  s.rt.Frame(kDt);
  Vec2 c = s.rt.System<UiSystem>().ScreenCenterOf(*t.GetComponent<RectTransform>());
  s.Press(c);
  s.Release(c);
  // A click flips the toggle from on to off and notifies like SetIsOn.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(check.activeSelf());
}

TEST(UiLayout, ScaleShrinksAWidgetAboutItsPivot) {
  Screen s;
  // A bar anchored at its left edge, scaled to half: it keeps its left edge.
  GameObject& bar = s.Widget("bar", {0, 0}, {400, 40});
  bar.GetComponent<RectTransform>()->pivot = {0, 0.5f};
  bar.AddComponent<Image>();
  auto& button = bar.AddComponent<Button>();
  bar.transform().SetLocalScale({0.5f, 1, 1});
  s.rt.Frame(kDt);
  // Canvas units: the bar's pivot is at x 640, so it now spans 640..840; the screen is at half scale.
  auto& ui = s.rt.System<UiSystem>();
  // On the screen the scaled bar spans 320..420. The resume button also covers this point, but the
  // bar was created later and so lies on top.
  EXPECT_EQ(ui.SelectableAt({330, 180}), &button);
  // Unscaled, the bar would reach 520 on the screen and this point would hit it, so the miss shows
  // that hit tests use the scale.
  EXPECT_NE(ui.SelectableAt({430, 180}), &button);
}

TEST(UiButtons, AClickHandlerMayDestroyItsOwnButton) {
  Screen s;
  // The Ref turns false once the object is destroyed, which lets the test check that without
  // touching the raw pointer in s.button.
  Ref<GameObject> b(*s.button);
  s.button->GetComponent<Button>()->AddListener([&] { s.rt.Destroy(*b); });
  s.Press(kOnButton);
  s.Release(kOnButton);
  EXPECT_FALSE(b);
  // A press on the same spot finds no button any more, so the count stays at the one click that
  // destroyed it.
  s.Press(kOnButton);
  s.Release(kOnButton);
  EXPECT_EQ(s.clicks, 1);
}

}  // namespace
}  // namespace dash::test
