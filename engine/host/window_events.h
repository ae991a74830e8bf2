#pragma once

#include <SDL.h>

#include "engine/input/input.h"

namespace dash {

// Follows whether the player is with the window: its focus, minimising and hiding, and an app
// on a phone or in a browser going to the background. Each loss or return of focus reaches the
// game through the input (a run pauses on a loss); the host asks whether frames are worth
// running at all.
class WindowEvents {
 public:
  explicit WindowEvents(Input& input) : input_(input) {}

  // True when the event was about the window's state (other handlers may still want it).
  bool Handle(const SDL_Event& e);
  // Nothing of the window can be seen: minimised, hidden, or the app in the background.
  bool hidden() const { return minimised_ || background_; }
  bool focused() const { return focused_; }

 private:
  void SetFocus(bool focused);

  Input& input_;
  bool focused_ = true;
  bool minimised_ = false;
  bool background_ = false;
};

}  // namespace dash
