/*
 * Feeds hand-built SDL events to an SdlInputBridge and reads the outcome from the Input it writes
 * to. The bridge gets two callbacks, one turning output pixels into view points and one returning
 * the current viewport. Every check of the input state comes after a BeginFrame, which takes in
 * what Handle queued.
 */
#include <gtest/gtest.h>

#include "engine/host/sdl_input_bridge.h"

namespace dash::test {
namespace {

// A 1280x720 output showing a 1280x720 view: output pixels are view pixels.
struct Bridge {
  // Declared before the bridge because members are initialised in declaration order and the bridge
  // is built from it.
  Input input;
  SdlInputBridge bridge{input, [](float x, float y) { return ViewportPoint{x, y, true}; },
                        [] { return Viewport{0, 0, 1280, 720}; }};
};

// The event is zeroed before the button fields are filled. A which of 0 stands for an ordinary
// mouse, while SDL_TOUCH_MOUSEID marks a click that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Finger positions are fractions of the window, not pixels as for the mouse: (0.75, 0.5) on
// 1280x720 is (960, 360).
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInputBridge, ATouchAndTheMouseClickEmulatedFromItCountOnce) {
  Bridge b;
  b.bridge.Handle(Finger(SDL_FINGERDOWN, 0.75f, 0.5f));
  b.bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 960, 360, SDL_TOUCH_MOUSEID));
  b.input.BeginFrame();
  EXPECT_TRUE(b.input.GetMouseButtonDown(0));
  EXPECT_EQ(b.input.pointerDownPosition(), (Vec2{960, 360}));
  b.bridge.Handle(Finger(SDL_FINGERUP, 0.75f, 0.5f));
  b.bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, 960, 360, SDL_TOUCH_MOUSEID));
  b.input.BeginFrame();
  EXPECT_TRUE(b.input.GetMouseButtonUp(0));
  // Nothing was handled since the last frame, so a second press or release queued from the
  // emulated click could show up here.
  b.input.BeginFrame();
  EXPECT_FALSE(b.input.GetMouseButtonDown(0));
  EXPECT_FALSE(b.input.GetMouseButtonUp(0));
}

TEST(SdlInputBridge, MousePositionsCountFromTheBottomLeftAndOnlyTheFirstFingerPoints) {
  Bridge b;
  b.bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 700));
  b.input.BeginFrame();
  // SDL counts y from the top, so 700 becomes 720 - 700 = 20.
  EXPECT_EQ(b.input.pointerDownPosition(), (Vec2{100, 20}));
  b.bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 700));
  b.input.BeginFrame();

  b.bridge.Handle(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1));
  // The first finger is still down, so Handle turns the second one away.
  EXPECT_FALSE(b.bridge.Handle(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2)));
  b.input.BeginFrame();
  // 0.1 * 1280 = 128. The second finger would have given 1152.
  EXPECT_NEAR(b.input.pointerDownPosition().x, 128, 1e-3);
}

TEST(SdlInputBridge, KeysMapIncludingThePhonesBackKey) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  const Case cases[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
                        {SDLK_r, Key::R},           {SDLK_SPACE, Key::Space},
                        {SDLK_F1, Key::Unknown}};
  for (const Case& c : cases) EXPECT_EQ(SdlInputBridge::MapKey(c.code), c.key) << c.code;
}

// Upright, the turn-your-device notice covers the game: a press reaches nothing, mouse or finger;
// turned sideways again the next press counts.
TEST(SdlInputBridge, PressesUnderTheTurnYourDeviceNoticeAreDropped) {
  Input input;
  Viewport view{0, 437, 450, 253};  // a 450x1127 window, the game letterboxed in its middle
  SdlInputBridge bridge{input,
                        [&](float x, float y) {
                          // Takes off the 437 pixels above the game. The press at y 500 lands at
                          // 63, inside the view, so its position alone is no ground for dropping
                          // it.
                          return ViewportPoint{x, y - 437, true};
                        },
                        [&] { return view; }};
  // Handle still returns true for a press it drops.
  EXPECT_TRUE(bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 500)));
  EXPECT_TRUE(bridge.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f)));
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));

  // The bridge reads view through a by-reference capture, so this assignment is enough to turn the
  // device. No release was sent for the dropped presses, and the next one must count all the same.
  view = {0, 0, 1280, 720};
  bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 500));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
}

}  // namespace
}  // namespace dash::test
