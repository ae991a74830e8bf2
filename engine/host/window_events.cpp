/*
 * Reduces SDL's window and app lifecycle events to focus changes for the input, and tracks the
 * minimised and background states beside them.
 */
#include "engine/host/window_events.h"

namespace dash {

void WindowEvents::SetFocus(bool focused) {
  // Losing focus and being minimised often arrive together; only a real change is queued, so the
  // input hears of it once.
  if (focused == focused_) return;
  focused_ = focused;
  input_.QueueFocus(focused);
}

bool WindowEvents::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocus(true);
          return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocus(false);
          return true;
        // Some window managers minimise without taking the focus first.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          SetFocus(false);
          return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // Clears the flag only; focus comes back with FOCUS_GAINED, since a visible window need
          // not have it.
          minimised_ = false;
          return true;
        default:
          return false;
      }
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      SetFocus(false);
      return true;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      return true;
    default:
      return false;
  }
}

}  // namespace dash
