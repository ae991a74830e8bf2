#include "engine/input/input.h"

namespace dash {

void Input::Queue(const Event& event) {
  queue_.push_back(event);
  if (eventObserver_) eventObserver_(event);
}

void Input::QueueKeyDown(Key k) { Queue({EventKind::KeyDown, k, {}}); }
void Input::QueueKeyUp(Key k) { Queue({EventKind::KeyUp, k, {}}); }
void Input::QueuePointerDown(Vec2 p) { Queue({EventKind::PointerDown, Key::Unknown, p}); }
void Input::QueuePointerUp(Vec2 p) { Queue({EventKind::PointerUp, Key::Unknown, p}); }
void Input::QueuePointerMove(Vec2 p) { Queue({EventKind::PointerMove, Key::Unknown, p}); }

void Input::QueueTap(Vec2 p) {
  QueuePointerDown(p);
  Queue({EventKind::NextFrame, Key::Unknown, {}});
  QueuePointerUp(p);
}

void Input::SetScreenSize(int width, int height) {
  width = width > 0 ? width : 1;
  height = height > 0 ? height : 1;
  if (width == screenWidth_ && height == screenHeight_) return;
  screenWidth_ = width;
  screenHeight_ = height;
  if (screenObserver_) screenObserver_(width, height);
}

void Input::SetObservers(EventObserver events, ScreenObserver screen) {
  eventObserver_ = std::move(events);
  screenObserver_ = std::move(screen);
}

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  pointerDown_ = pointerUp_ = false;
  size_t used = 0;
  for (; used < queue_.size(); ++used) {
    const Event& e = queue_[used];
    switch (e.kind) {
      case EventKind::KeyDown:
        if (!held_[Index(e.key)]) down_[Index(e.key)] = true;  // auto-repeat is not a new press
        held_[Index(e.key)] = true;
        break;
      case EventKind::KeyUp:
        held_[Index(e.key)] = false;
        up_[Index(e.key)] = true;
        break;
      case EventKind::PointerDown:
        if (!pointerHeld_) {
          pointerDown_ = true;
          pointerDownAt_ = e.at;
        }
        pointerHeld_ = true;
        pointer_ = e.at;
        break;
      case EventKind::PointerUp:
        if (pointerHeld_) {
          pointerUp_ = true;
          pointerUpAt_ = e.at;
        }
        pointerHeld_ = false;
        pointer_ = e.at;
        break;
      case EventKind::PointerMove:
        pointer_ = e.at;
        break;
      case EventKind::NextFrame:
        break;
    }
    if (e.kind == EventKind::NextFrame) {
      ++used;
      break;
    }
    // A press and its release in one frame: keep the release for the next frame so both count.
    if (used + 1 < queue_.size() && pointerDown_ && queue_[used + 1].kind == EventKind::PointerUp) {
      ++used;
      break;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace dash
