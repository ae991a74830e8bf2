/*
 * Drives keyboard, pad and pointer input through a whole Runtime and checks which buttons were
 * clicked, which control has the focus and whether the focus ring was drawn. Grid builds the scene
 * and runs one frame before a test touches it. Input is only queued by a test and takes effect in
 * the next Frame, so a check comes after a frame has run. Clicks arrive through listeners that
 * append the button's name, and the ring is found by its colour among the rectangles the backend
 * recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/null_render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/navigation_group.h"
#include "engine/ui/ui_system.h"
#include "engine/view/render_system.h"

namespace dash::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Remembers the rectangles of the last frame drawn.
class RectRecorder : public NullRenderBackend {
 public:
  // Clearing at the start of a frame keeps the list to that frame; without it a ring drawn earlier
  // would satisfy RingDrawn for good.
  void BeginFrame(Color clear) override {
    rects.clear();
    NullRenderBackend::BeginFrame(clear);
  }
  void DrawRect(const Rect& r, Color c) override { rects.push_back({r, c}); }
  std::vector<std::pair<Rect, Color>> rects;
};

// A 3x2 grid of buttons on a navigable panel, and a veil that can cover them.
struct Grid {
  Runtime rt;
  RectRecorder backend;
  // Members initialise in declared order, so this must stay below rt, which creates the object.
  GameObject& canvas = rt.CreateObject("canvas");
  std::vector<std::string> clicked;
  GameObject* veil = nullptr;
  // RingDrawn looks for exactly this colour, so nothing else in the scene may be drawn in it.
  Color ring{1, 0, 1, 1};

  Grid() {
    rt.input().SetScreenSize(1280, 720);
    rt.System<RenderSystem>().SetBackend(&backend);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<NavigationGroup>().focusColor = ring;
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Names run row by row: row 1, column 2 gives 'a' + 5, so the top row is a, b, c and the
        // bottom row d, e, f.
        std::string name = std::string(1, static_cast<char>('a' + row * 3 + col));
        GameObject& b = rt.CreateObject(name, &canvas.transform());
        // Centres fall at x -300, 0 and 300 and at y 100 and -100, which leaves 100 units between
        // neighbours both ways.
        b.AddComponent<RectTransform>()
            .At({(col - 1) * 300.0f, (0.5f - row) * 200.0f})
            .Size({200, 100});
        b.AddComponent<Image>();
        // The name is captured by value because the loop variable is gone when a click comes.
        b.AddComponent<Button>().AddListener([this, name] { clicked.push_back(name); });
      }
    }
    veil = &rt.CreateObject("veil", &canvas.transform());
    veil->AddComponent<RectTransform>().Stretch();
    veil->AddComponent<Image>();
    veil->SetActive(false);
    rt.Frame(kDt);
  }
  // The backend is declared after rt and so is destroyed before it; the render system has to drop
  // its pointer first.
  ~Grid() { rt.System<RenderSystem>().SetBackend(nullptr); }
  Button& Named(const std::string& n) { return *rt.Find(n)->GetComponent<Button>(); }
  // Down and up get a frame each, so one call runs two frames and a later RingDrawn sees the frame
  // of the release.
  void Press(Key k) {
    rt.input().QueueKeyDown(k);
    rt.Frame(kDt);
    rt.input().QueueKeyUp(k);
    rt.Frame(kDt);
  }
  std::string Focused() {
    Selectable* s = rt.System<UiSystem>().focused();
    return s ? s->gameObject().name() : "";
  }
  bool RingDrawn() const {
    for (const auto& [r, c] : backend.rects) {
      if (c == ring) return true;
    }
    return false;
  }
};

TEST(KeyboardUi, AShortcutClicksItsControlOnlyWhileATapCouldReachIt) {
  Grid g;
  Shortcut q;
  q.key = Key::Q;
  g.Named("b").shortcuts.push_back(q);
  bool allowed = false;
  Shortcut x;
  x.pad = PadButton::X;
  // Captured by reference, so changing allowed below changes the answer without replacing the
  // shortcut.
  x.when = [&] { return allowed; };
  g.Named("c").shortcuts.push_back(x);

  g.Press(Key::Q);
  EXPECT_EQ(g.clicked, (std::vector<std::string>{"b"}));
  g.rt.input().QueuePadDown(PadButton::X);
  g.rt.Frame(kDt);
  g.rt.input().QueuePadUp(PadButton::X);
  g.rt.Frame(kDt);
  EXPECT_EQ(g.clicked.size(), 1u) << "its condition said no";
  allowed = true;
  g.rt.input().QueuePadDown(PadButton::X);
  g.rt.Frame(kDt);
  // Checked on the frame of the press, with no release queued: a shortcut clicks on the way down.
  EXPECT_EQ(g.clicked.back(), "c");

  g.clicked.clear();
  g.veil->SetActive(true);  // a panel over the controls takes their keys as it takes taps
  g.Press(Key::Q);
  // The veil blocked an enabled button above; now the veil goes but the button is disabled, so
  // each reason is tried alone.
  g.Named("b").interactable = false;
  g.veil->SetActive(false);
  g.Press(Key::Q);
  EXPECT_TRUE(g.clicked.empty());
}

TEST(KeyboardUi, ArrowsMoveTheFocusToTheNearestControlThatWayAndReturnClicksIt) {
  Grid g;
  g.Press(Key::Down);  // the first press shows the focus on the top-left control
  EXPECT_EQ(g.Focused(), "a");
  EXPECT_TRUE(g.clicked.empty());
  struct Step {
    Key key;
    const char* focus;
  };
  // The third Right finds no column beyond c, so the focus stays there and does not wrap round.
  const Step path[] = {{Key::Right, "b"}, {Key::Right, "c"}, {Key::Right, "c"},
                       {Key::Down, "f"},  {Key::Left, "e"},  {Key::Up, "b"}};
  for (const Step& s : path) {
    g.Press(s.key);
    EXPECT_EQ(g.Focused(), s.focus);
  }
  g.Press(Key::Return);
  EXPECT_EQ(g.clicked, (std::vector<std::string>{"b"}));
  // A pad's d-pad and A do the same.
  g.rt.input().QueuePadDown(PadButton::DpadLeft);
  g.rt.Frame(kDt);
  g.rt.input().QueuePadUp(PadButton::DpadLeft);
  // The d-pad moved the focus from b to a in the frame before, so A clicks a even though it shares
  // its frame with the d-pad's release.
  g.rt.input().QueuePadDown(PadButton::A);
  g.rt.Frame(kDt);
  EXPECT_EQ(g.Focused(), "a");
  EXPECT_EQ(g.clicked.back(), "a");
}

TEST(KeyboardUi, TheFocusRingShowsOnlyWhileKeysAreInUseAndNeverOnACoveredControl) {
  Grid g;
  g.Press(Key::Right);
  // The first arrow press only shows the focus, so Right ends on a and not on b.
  EXPECT_EQ(g.Focused(), "a");
  EXPECT_TRUE(g.RingDrawn());
  g.rt.input().QueuePointerDown({5, 5});  // a tap elsewhere: the player is on the mouse now
  g.rt.Frame(kDt);
  EXPECT_FALSE(g.RingDrawn());
  // This release is handled in the same frame as the key press that follows, and the ring must
  // still come back.
  g.rt.input().QueuePointerUp({5, 5});
  g.Press(Key::Right);
  EXPECT_TRUE(g.RingDrawn());
  g.veil->SetActive(true);
  g.rt.Frame(kDt);
  EXPECT_FALSE(g.RingDrawn());
  g.Press(Key::Right);  // nothing to move to under the veil
  EXPECT_EQ(g.Focused(), "");
}

}  // namespace
}  // namespace dash::test
