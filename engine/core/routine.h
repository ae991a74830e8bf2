#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace dash {

// What a suspended routine waits for.
enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Child };

// A timed routine: a coroutine that a component starts and the runtime resumes.
//   Routine ReturnToIdle() { co_await WaitForSeconds(0.2f); if (!IsDie()) Play("Idle"); }
// It runs synchronously up to its first wait when started; waits are in scaled time.
class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float remaining = 0;          // seconds left, for WaitKind::Seconds
    uint64_t waitFrame = 0;       // the frame the wait began in (set by the scheduler)
    bool waitStamped = false;     // whether waitFrame has been set for the current wait
    std::coroutine_handle<promise_type> child;  // a nested routine being awaited

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // `co_await Other()` runs the nested routine to its end, then continues.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) noexcept {
      parent.promise().wait = WaitKind::Child;
      parent.promise().waitStamped = false;
      parent.promise().child = child;
    }
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
template <WaitKind Kind>
struct SimpleWait {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Kind;
    h.promise().remaining = seconds;
    h.promise().waitStamped = false;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled time; a wait of 0 or less resumes next frame. Never completes while
// the time scale is 0.
struct WaitForSeconds : detail::SimpleWait<WaitKind::Seconds> {
  explicit WaitForSeconds(float s) { seconds = s; }
};
// Resumes in the next frame's routine step.
struct NextFrame : detail::SimpleWait<WaitKind::NextFrame> {};
// Resumes at the end of the current frame, after rendering.
struct EndOfFrame : detail::SimpleWait<WaitKind::EndOfFrame> {};

}  // namespace dash
