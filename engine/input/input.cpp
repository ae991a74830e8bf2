/*
 * Collects input events as they arrive and replays them into one frame's snapshot. Queued events
 * show only after BeginFrame, which clears the one-frame flags, applies the queue in order to the
 * held state and may stop early, leaving the rest for the next frame. Focus and cover events meet
 * in SetAttention, which merges them into a single state. The screen size does not go through the
 * queue and changes at once.
 */
#include "engine/input/input.h"

namespace dash {

// The observer hears of an event here, before BeginFrame decides its effect, so it also sees
// presses that a cover later drops.
void Input::Queue(const Event& event) {
  queue_.push_back(event);
  if (eventObserver_) eventObserver_(event);
}

void Input::QueueKeyDown(Key k) { Queue({EventKind::KeyDown, k, {}}); }
void Input::QueueKeyUp(Key k) { Queue({EventKind::KeyUp, k, {}}); }
void Input::QueuePadDown(PadButton b) { Queue({EventKind::PadDown, Key::Unknown, {}, b}); }
void Input::QueuePadUp(PadButton b) { Queue({EventKind::PadUp, Key::Unknown, {}, b}); }
void Input::QueueFocus(bool focused) {
  Queue({focused ? EventKind::FocusGained : EventKind::FocusLost, Key::Unknown, {}});
}
void Input::QueueViewCovered(bool covered) {
  // Compared with the last state queued, not with viewCovered_, which lags until BeginFrame: two
  // calls with true before a frame queue one event.
  if (covered == coverQueued_) return;
  coverQueued_ = covered;
  Queue({covered ? EventKind::ViewCovered : EventKind::ViewUncovered, Key::Unknown, {}});
}
void Input::QueuePointerDown(Vec2 p) { Queue({EventKind::PointerDown, Key::Unknown, p}); }
void Input::QueuePointerUp(Vec2 p) { Queue({EventKind::PointerUp, Key::Unknown, p}); }
void Input::QueuePointerMove(Vec2 p) { Queue({EventKind::PointerMove, Key::Unknown, p}); }

// The marker between the two ends the frame. Two taps queued together take three frames: down,
// then up and down, then up.
void Input::QueueTap(Vec2 p) {
  QueuePointerDown(p);
  Queue({EventKind::NextFrame, Key::Unknown, {}});
  QueuePointerUp(p);
}

void Input::SetScreenSize(int width, int height) {
  // Clamped before the comparison, so 0 x 720 is kept as 1 x 720 and repeating it does not call
  // the observer again.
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

Key Input::KeyOfPad(PadButton b) {
  switch (b) {
    case PadButton::DpadLeft:
    case PadButton::LeftShoulder:
      return Key::Left;
    case PadButton::DpadRight:
    case PadButton::RightShoulder:
      return Key::Right;
    case PadButton::DpadUp:
      return Key::Up;
    case PadButton::DpadDown:
      return Key::Down;
    case PadButton::A:
      return Key::Return;
    case PadButton::B:
      return Key::Escape;
    default:
      return Key::Unknown;
  }
}

void Input::PressKey(Key k) {
  if (!held_[Index(k)]) {  // auto-repeat is not a new press
    down_[Index(k)] = true;
    anyPress_ = true;
  }
  held_[Index(k)] = true;
}

// Attention needs both the focus and an uncovered view. Losing the focus while already covered
// changes nothing, so one absence raises focusLost_ once, and attention returns only when both are
// back.
void Input::SetAttention(bool windowFocused, bool viewCovered) {
  windowFocused_ = windowFocused;
  if (viewCovered && !viewCovered_) pointerHeld_ = false;  // its release belongs to nothing now
  viewCovered_ = viewCovered;
  const bool attention = windowFocused_ && !viewCovered_;
  if (attention == hasFocus_) return;
  hasFocus_ = attention;
  if (attention) {
    focusGained_ = true;
    return;
  }
  focusLost_ = true;
  // Releases happen elsewhere now and never reach us; a held key must not swallow the next press.
  held_.fill(false);
  padHeld_.fill(false);
}

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  padDown_.fill(false);
  // Only the one-frame flags are cleared; held keys, held buttons and pointer positions carry
  // over.
  anyPress_ = focusLost_ = focusGained_ = false;
  pointerDown_ = pointerUp_ = false;
  size_t used = 0;
  for (; used < queue_.size(); ++used) {
    // A reference into queue_, so nothing called in this loop may queue an event: the vector could
    // move its storage.
    const Event& e = queue_[used];
    const bool press = e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp ||
                       e.kind == EventKind::PadDown || e.kind == EventKind::PadUp ||
                       e.kind == EventKind::PointerDown || e.kind == EventKind::PointerUp;
    // viewCovered_ changes as the events are replayed, so a press queued before the cover in the
    // same frame still counts. A skipped event is still used up.
    if (press && viewCovered_) continue;  // nothing under the cover may react to it
    switch (e.kind) {
      case EventKind::KeyDown:
        PressKey(e.key);
        lastDevice_ = InputDevice::Keyboard;
        break;
      case EventKind::KeyUp:
        held_[Index(e.key)] = false;
        // Set even when the key was not held, as after a loss of attention cleared it.
        up_[Index(e.key)] = true;
        break;
      case EventKind::PadDown:
        lastDevice_ = InputDevice::Gamepad;
        if (padHeld_[PadIndex(e.pad)]) break;
        padHeld_[PadIndex(e.pad)] = true;
        padDown_[PadIndex(e.pad)] = true;
        anyPress_ = true;
        // The key it stands for goes down with it (the key's own held state stays the keyboard's).
        if (Key k = KeyOfPad(e.pad); k != Key::Unknown) down_[Index(k)] = true;
        break;
      case EventKind::PadUp:
        padHeld_[PadIndex(e.pad)] = false;
        if (Key k = KeyOfPad(e.pad); k != Key::Unknown) up_[Index(k)] = true;
        break;
      case EventKind::FocusLost:
      case EventKind::FocusGained:
        SetAttention(e.kind == EventKind::FocusGained, viewCovered_);
        break;
      case EventKind::ViewCovered:
      case EventKind::ViewUncovered:
        SetAttention(windowFocused_, e.kind == EventKind::ViewCovered);
        break;
      case EventKind::PointerDown:
        lastDevice_ = InputDevice::Pointer;
        // A second press while the pointer is held only moves it.
        if (!pointerHeld_) {
          pointerDown_ = true;
          pointerDownAt_ = e.at;
        }
        pointerHeld_ = true;
        pointer_ = e.at;
        break;
      case EventKind::PointerUp:
        // A release with no press behind it, such as one after a cover let the pointer go, moves
        // the pointer but is not reported.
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
      // The marker is used up too, or each later frame would stop at it again.
      ++used;
      break;
    }
    // A press and its release in one frame: keep the release for the next frame so both count.
    if (used + 1 < queue_.size() && pointerDown_ && queue_[used + 1].kind == EventKind::PointerUp) {
      // Count the press as done and leave the release at the front of the queue. Moves in between
      // do not matter, as pointerDown_ stays set for the whole frame.
      ++used;
      break;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace dash
