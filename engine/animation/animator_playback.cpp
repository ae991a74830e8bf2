/*
 * Plays one state of a controller at a time. Advance moves the clip's time, hands the events it
 * passed to the sink, and then looks for a transition or the state's next. Since the sink may call
 * back into the playback or destroy it, time is stored before events fire, and an epoch number
 * shows whether the sink changed anything. A false result travels from FireWindow back up to
 * Advance, which then returns without touching a member.
 */
#include "engine/animation/animator_playback.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace dash {

namespace {

// NaN times sort last (and never fire), which keeps the ordering strict.
bool EarlierEvent(const AnimationEvent& a, const AnimationEvent& b) {
  const auto key = [](float t) {
    return std::isnan(t) ? std::numeric_limits<float>::infinity() : t;
  };
  return key(a.time) < key(b.time);
}

// Playback relies on each clip's events being in time order; data written by hand may not be.
std::shared_ptr<const AnimatorController> WithSortedEvents(
    std::shared_ptr<const AnimatorController> controller) {
  const bool sorted = std::all_of(
      controller->states.begin(), controller->states.end(), [](const AnimatorState& state) {
        return std::is_sorted(state.clip.events.begin(), state.clip.events.end(), EarlierEvent);
      });
  // Sorted data stays shared between playbacks. Otherwise a copy is sorted, because the original
  // is const and may have other owners.
  if (sorted) return controller;
  auto copy = std::make_shared<AnimatorController>(*controller);
  for (AnimatorState& state : copy->states) {
    // Stable, so events with equal times fire in the order they were written.
    std::stable_sort(state.clip.events.begin(), state.clip.events.end(), EarlierEvent);
  }
  return copy;
}

const std::shared_ptr<const AnimatorController>& EmptyController() {
  // Stands in for a null controller, so the methods can use controller_ without a null check.
  static const auto empty = std::make_shared<const AnimatorController>();
  return empty;
}

// Unique across all playbacks, so assigning another playback from inside a sink cannot make an
// advance believe nothing changed.
std::uint64_t NextEpoch() {
  // Adding 1 keeps 0, the initial value of epoch_, from being handed out. Relaxed order is enough
  // because only uniqueness matters.
  static std::atomic<std::uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Where a non-looping clip ends; a broken length ends it at once.
float ClipEnd(const AnimationClip& clip) {
  return std::isfinite(clip.length) && clip.length > 0 ? clip.length : 0.0f;
}

// A looping clip without a usable length is played as one that does not loop; otherwise
// NormalizedTime would divide by zero and AdvanceLooping would use up no time per pass.
bool Loops(const AnimationClip& clip) {
  return clip.loop && std::isfinite(clip.length) && clip.length > 0;
}

}  // namespace

AnimatorPlayback::AnimatorPlayback() : AnimatorPlayback(nullptr) {}

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : controller_(controller ? WithSortedEvents(std::move(controller)) : EmptyController()) {
  Reset();
}

void AnimatorPlayback::Enter(int stateIndex) {
  current_ = stateIndex;
  time_ = 0;
  completedLoops_ = 0;
  fireAtStart_ = true;
  epoch_ = NextEpoch();
}

bool AnimatorPlayback::Play(std::string_view name) {
  const int index = controller_->FindState(name);
  if (index < 0) return false;
  if (index != current_) Enter(index);
  return true;
}

bool AnimatorPlayback::PlayFromStart(std::string_view name) {
  const int index = controller_->FindState(name);
  if (index < 0) return false;
  Enter(index);
  return true;
}

void AnimatorPlayback::Reset() {
  // A copy, since the controller's starting values are shared and must not change with SetBool.
  bools_ = controller_->boolParams;
  const int index = controller_->DefaultStateIndex();
  if (index >= 0) {
    Enter(index);
  } else {
    current_ = -1;
    time_ = 0;
    completedLoops_ = 0;
    fireAtStart_ = false;
    epoch_ = NextEpoch();
  }
}

bool AnimatorPlayback::SetBool(std::string_view name, bool value) {
  for (auto& [param, stored] : bools_) {
    if (param == name) {
      stored = value;
      return true;
    }
  }
  return false;
}

bool AnimatorPlayback::GetBool(std::string_view name) const {
  for (const auto& [param, stored] : bools_) {
    if (param == name) return stored;
  }
  return false;
}

const std::string& AnimatorPlayback::CurrentState() const {
  static const std::string none;
  return current_ < 0 ? none : controller_->states[current_].name;
}

bool AnimatorPlayback::IsPlaying(std::string_view name) const {
  return current_ >= 0 && controller_->states[current_].name == name;
}

float AnimatorPlayback::NormalizedTime() const {
  if (current_ < 0) return 0;
  const AnimationClip& clip = controller_->states[current_].clip;
  // Three finished passes and 0.5 s into a 2 s clip give 3.25.
  if (Loops(clip)) return static_cast<float>(completedLoops_) + time_ / clip.length;
  const float end = ClipEnd(clip);
  return end > 0 ? time_ / end : 1.0f;
}

float AnimatorPlayback::CurrentClipLength() const {
  return current_ < 0 ? 0.0f : controller_->states[current_].clip.length;
}

float AnimatorPlayback::EffectiveSpeed(const AnimatorState& state) const {
  const float combined = speed * state.speed;
  return std::isfinite(combined) && combined > 0 ? combined : 0.0f;
}

void AnimatorPlayback::Advance(float dt, EventSink sink) {
  if (current_ < 0) return;
  const std::uint64_t epoch = epoch_ = NextEpoch();
  // A local owner keeps the events alive even if the sink destroys or replaces this playback.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  const AnimatorState& state = controller->states[current_];

  const float seconds = std::isfinite(dt) && dt > 0 ? dt : 0.0f;
  float step = seconds * EffectiveSpeed(state);
  // Two finite factors can still overflow: 1e20 * 1e20 does not fit a float, and the infinite step
  // then counts as 0.
  if (!std::isfinite(step)) step = 0;

  const bool looping = Loops(state.clip);
  const bool carryOn =
      looping ? AdvanceLooping(state, step, sink, epoch) : AdvanceOnce(state, step, sink, epoch);
  if (!carryOn) return;
  if (ApplyTransition()) return;
  // Time beyond the end is not carried over: a 1 s clip at 0.9 with a step of 0.3 starts its next
  // state at 0, not 0.2.
  if (!looping && !state.next.empty() && time_ >= ClipEnd(state.clip)) {
    const int next = controller->FindState(state.next);
    // Unlike a transition, next may name the current state, which then starts over.
    if (next >= 0) Enter(next);
  }
}

bool AnimatorPlayback::AdvanceOnce(const AnimatorState& state, float step, EventSink& sink,
                                   std::uint64_t epoch) {
  const float from = time_;
  const bool includeFrom = fireAtStart_;
  // Once time rests at the end, from equals to and the window is empty, so events at the end do
  // not fire again.
  const float to = std::min(from + step, ClipEnd(state.clip));
  // Time moves before the events fire, so a sink that stops the advance leaves a consistent state.
  time_ = to;
  fireAtStart_ = false;
  return FireWindow(state.clip, from, to, includeFrom, sink, epoch);
}

bool AnimatorPlayback::AdvanceLooping(const AnimatorState& state, float step, EventSink& sink,
                                      std::uint64_t epoch) {
  const float length = state.clip.length;
  float remaining = step;
  for (int pass = 0; pass < kMaxLoopsPerAdvance; ++pass) {
    const float from = time_;
    const bool includeFrom = fireAtStart_;
    const float to = from + remaining;
    // With length 1, time 0.75 and step 0.5, the first pass fires up to 1 and leaves 0.25, and the
    // second fires from 0 through 0.25. Landing exactly on the length wraps too, so events at the
    // end and at 0 fire in the same advance.
    if (to < length) {
      time_ = to;
      fireAtStart_ = false;
      return FireWindow(state.clip, from, to, includeFrom, sink, epoch);
    }
    // The max guards against rounding that would leave a tiny negative remainder.
    remaining = std::max(0.0f, remaining - (length - from));
    time_ = 0;
    fireAtStart_ = true;
    ++completedLoops_;
    if (!FireWindow(state.clip, from, length, includeFrom, sink, epoch)) return false;
  }
  // Past the cap, time lands where it would have without firing the skipped passes' events.
  completedLoops_ += static_cast<std::int64_t>(std::floor(remaining / length));
  // A step of 10.5 from the start of a 1 s clip fires eight passes and leaves 2.5, which adds two
  // loops and puts time at 0.5.
  time_ = std::fmod(remaining, length);
  fireAtStart_ = false;
  return true;
}

bool AnimatorPlayback::FireWindow(const AnimationClip& clip, float from, float to, bool includeFrom,
                                  EventSink& sink, std::uint64_t epoch) {
  for (const AnimationEvent& event : clip.events) {
    // Relies on the sorted order: every later event lies beyond the window as well.
    if (event.time > to) break;
    // Leaving out the start keeps an event on the edge of two advances from firing twice: at 0.5
    // it fires going from 0 to 0.5, not from 0.5 to 1.
    const bool reached = event.time > from || (includeFrom && event.time == from);
    if (!reached) continue;
    // Nothing of this playback may be touched once the sink refuses: it may be gone.
    if (!sink(event)) return false;
    // Reading epoch_ is allowed only because the sink returned true, which promises that this
    // playback still exists.
    if (epoch_ != epoch) return false;
  }
  return true;
}

bool AnimatorPlayback::ConditionsHold(const Transition& transition) const {
  for (const auto& [param, wanted] : transition.boolConditions) {
    // An undeclared bool reads false, so a condition that wants false holds for it.
    if (GetBool(param) != wanted) return false;
  }
  // In a looping clip the exit time is a threshold, not a point in each pass: 0.5 still holds at
  // 1.2.
  return !transition.exitTime || NormalizedTime() >= *transition.exitTime;
}

bool AnimatorPlayback::ApplyTransition() {
  const std::string& currentName = controller_->states[current_].name;
  for (const Transition& transition : controller_->transitions) {
    if (!transition.from.empty() && transition.from != currentName) continue;
    const int target = controller_->FindState(transition.to);
    // Re-entering the current state would restart it every advance while the conditions hold.
    if (target < 0 || target == current_) continue;
    if (!ConditionsHold(transition)) continue;
    Enter(target);
    return true;
  }
  return false;
}

}  // namespace dash
