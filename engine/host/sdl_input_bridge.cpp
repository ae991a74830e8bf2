/*
 * Translates keyboard, mouse and touch events into queued input, reporting the covered state ahead
 * of each one. Pointer positions take one path whatever their source: output pixels, then viewport
 * pixels through the host's callback, then the game's upward y. The viewport is asked for again
 * each time, so a resize or turn takes effect at the next event.
 */
#include "engine/host/sdl_input_bridge.h"

#include "engine/view/portrait_notice.h"

namespace dash {

Key SdlInputBridge::MapKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) {
    // Works by offset, so the Key letters must stay consecutive and in order, as must the digits
    // below: SDLK_c is two past SDLK_a and gives Key::A + 2.
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  }
  if (code >= SDLK_0 && code <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  }
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back key
      return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_F11: return Key::F11;
    default: return Key::Unknown;
  }
}

Vec2 SdlInputBridge::ToGame(float outputX, float outputY) const {
  ViewportPoint p = toViewport_(outputX, outputY);
  Viewport v = viewport_();
  // In a viewport 720 high, a point 100 from the top becomes y = 620.
  return {p.x, static_cast<float>(v.h) - p.y};  // the game counts y from the bottom
}

bool SdlInputBridge::Covered() const {
  const Viewport v = viewport_();
  // The bars are equal on both sides, so adding them twice gives the whole output: a 1280x720
  // viewport with y = 40 means 1280x800.
  return PortraitNotice::Covers(v.w + 2 * v.x, v.h + 2 * v.y);
}

void SdlInputBridge::ReportCover() { input_.QueueViewCovered(Covered()); }

bool SdlInputBridge::Handle(const SDL_Event& e) {
  // The window may have turned since the last event: the input learns of it before the press.
  ReportCover();
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key k = MapKey(e.key.keysym.sym);
      if (k == Key::Unknown) return false;
      if (e.type == SDL_KEYDOWN) {
        input_.QueueKeyDown(k);
      } else {
        input_.QueueKeyUp(k);
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other mouse buttons are left unused, so only the left one acts as the pointer.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        input_.QueuePointerDown(ToGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      } else {
        input_.QueuePointerUp(ToGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      input_.QueuePointerMove(ToGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Only the first finger is the pointer; touch coordinates are fractions of the output.
      Viewport v = viewport_();
      float outW = static_cast<float>(v.w + 2 * v.x), outH = static_cast<float>(v.h + 2 * v.y);
      Vec2 at = ToGame(e.tfinger.x * outW, e.tfinger.y * outH);
      if (e.type == SDL_FINGERDOWN) {
        // A second finger is ignored until the first lifts; its motion and release fail the id
        // check below, so they cannot drag or end the first finger's press.
        if (fingerDown_) return false;
        fingerDown_ = true;
        activeFinger_ = e.tfinger.fingerId;
        input_.QueuePointerDown(at);
      } else if (e.tfinger.fingerId != activeFinger_ || !fingerDown_) {
        return false;
      } else if (e.type == SDL_FINGERUP) {
        fingerDown_ = false;
        input_.QueuePointerUp(at);
      } else {
        input_.QueuePointerMove(at);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace dash
