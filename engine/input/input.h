#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/vec.h"
#include "engine/input/key.h"
#include "engine/input/pad_button.h"

namespace dash {

// One frame's view of the keys and the primary pointer (a touch or the left mouse button).
// Pointer positions are in pixels of the game view with the origin at the bottom-left.
// Events are queued as they arrive and become this frame's snapshot in BeginFrame, so the same
// frame always sees the same input whatever the order of the calls inside it.
class Input {
 public:
  enum class EventKind {
    KeyDown,
    KeyUp,
    PadDown,
    PadUp,
    FocusLost,
    FocusGained,
    ViewCovered,
    ViewUncovered,
    PointerDown,
    PointerUp,
    PointerMove,
    NextFrame
  };
  struct Event {
    EventKind kind;
    Key key = Key::Unknown;
    Vec2 at{};
    PadButton pad = PadButton::None;
  };

  // Snapshot.
  bool GetKeyDown(Key k) const { return down_[Index(k)]; }
  bool GetKey(Key k) const { return held_[Index(k)]; }
  bool GetKeyUp(Key k) const { return up_[Index(k)]; }
  // Button 0 is the primary pointer.
  bool GetMouseButtonDown(int button) const { return button == 0 && pointerDown_; }
  bool GetMouseButton(int button) const { return button == 0 && pointerHeld_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && pointerUp_; }
  Vec2 mousePosition() const { return pointer_; }
  // Where the pointer went down / up this frame (the same as mousePosition unless it moved).
  Vec2 pointerDownPosition() const { return pointerDownAt_; }
  Vec2 pointerUpPosition() const { return pointerUpAt_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  // Gamepad buttons. A pad's d-pad and shoulders also press the arrow keys, A presses Return and
  // B the back key (Escape), so what reads those keys answers a gamepad too.
  bool GetPadButtonDown(PadButton b) const { return padDown_[PadIndex(b)]; }
  bool GetPadButton(PadButton b) const { return padHeld_[PadIndex(b)]; }
  // Any key or pad button went down this frame.
  bool anyPressThisFrame() const { return anyPress_; }
  InputDevice lastDevice() const { return lastDevice_; }
  // The window has the player's attention (it has the focus and nothing covers the view); a loss
  // or a return of it this frame.
  bool hasFocus() const { return hasFocus_; }
  bool focusLost() const { return focusLost_; }
  bool focusGained() const { return focusGained_; }

  // Feeding: the host (from the platform's events) or a test (scripted input).
  void QueueKeyDown(Key k);
  void QueueKeyUp(Key k);
  void QueuePadDown(PadButton b);
  void QueuePadUp(PadButton b);
  void QueueFocus(bool focused);
  // Something of the host's covers the whole view (a notice the player must act on): the view
  // loses the player's attention as with a lost focus, and no press or release of a key, a pad
  // button or the pointer reaches the game until it is uncovered; a pointer held as the cover
  // comes is let go without a release.
  // Queues an event only when the cover comes or goes.
  void QueueViewCovered(bool covered);
  void QueuePointerDown(Vec2 pixels);
  void QueuePointerUp(Vec2 pixels);
  void QueuePointerMove(Vec2 pixels);
  // A whole tap: down this frame, up the next.
  void QueueTap(Vec2 pixels);
  // Any queued event as it is (what an input recording plays back).
  void Queue(const Event& event);
  void SetScreenSize(int width, int height);
  // Sees every event as it is queued and every change of the screen size (input recording).
  using EventObserver = std::function<void(const Event&)>;
  using ScreenObserver = std::function<void(int width, int height)>;
  void SetObservers(EventObserver events, ScreenObserver screen);

  // Turns the queued events into this frame's snapshot.
  void BeginFrame();
  // Takes this frame's press and release away from everyone after the caller (a full-screen ad
  // card over the game).
  void ConsumePointer() { pointerDown_ = pointerUp_ = false; }

 private:
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  static size_t PadIndex(PadButton b) { return static_cast<size_t>(b); }
  static Key KeyOfPad(PadButton b);
  void PressKey(Key k);
  void SetAttention(bool windowFocused, bool viewCovered);

  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  std::array<bool, kKeys> down_{}, held_{}, up_{};
  static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
  std::array<bool, kPadButtons> padDown_{}, padHeld_{};
  bool anyPress_ = false;
  InputDevice lastDevice_ = InputDevice::None;
  bool hasFocus_ = true, focusLost_ = false, focusGained_ = false;
  bool windowFocused_ = true, viewCovered_ = false, coverQueued_ = false;
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  Vec2 pointer_{}, pointerDownAt_{}, pointerUpAt_{};
  int screenWidth_ = 1280, screenHeight_ = 720;
  std::vector<Event> queue_;
  EventObserver eventObserver_;
  ScreenObserver screenObserver_;
};

}  // namespace dash
