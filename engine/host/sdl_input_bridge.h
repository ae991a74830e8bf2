#pragma once

#include <SDL.h>

#include <functional>

#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/render/render_types.h"

namespace dash {

// Turns SDL events into the runtime's input. Touches and the mouse both make taps; SDL also
// reports every touch as an emulated mouse click, which is dropped so one tap counts once. While
// the output is taller than wide the turn-your-device notice covers the game: the input hears of
// it as a covered view (the game loses the player's attention and no press reaches it).
class SdlInputBridge {
 public:
  // Maps output pixels (as in mouse events) to viewport pixels, top-left origin.
  using ToViewport = std::function<ViewportPoint(float x, float y)>;

  SdlInputBridge(Input& input, ToViewport toViewport, std::function<Viewport()> viewport)
      : input_(input), toViewport_(std::move(toViewport)), viewport_(std::move(viewport)) {}

  // True when the event was used.
  bool Handle(const SDL_Event& e);

  // Tells the input whether the notice covers the view now; the host calls it once a frame, before
  // the frame (the window may turn without any input event).
  void ReportCover();

  static Key MapKey(SDL_Keycode code);

 private:
  Vec2 ToGame(float outputX, float outputY) const;
  bool Covered() const;

  Input& input_;
  ToViewport toViewport_;
  std::function<Viewport()> viewport_;
  SDL_FingerID activeFinger_ = -1;
  bool fingerDown_ = false;
};

}  // namespace dash
