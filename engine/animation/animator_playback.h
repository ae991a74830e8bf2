#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/event_sink.h"

namespace dash {

// The running part of an animator: which state plays, how far into it, and which events fire.
//
// Timing rules:
// - A state is entered at time 0 and its events at 0 fire on the first Advance after entering,
//   even one with dt = 0. After that an event at t fires when an advance goes from prev to now with
//   prev < t <= now, so an event at the end of a non-looping clip fires when the end is reached.
// - Looping clips fire each pass's events in order, at most kMaxLoopsPerAdvance passes per advance;
//   a longer dt skips the extra passes silently (a hitch should not replay a footstep fifty times).
// - Every change of state (Play, PlayFromStart, Reset, a transition, a clip's `next`) starts the
//   new state at time 0 and ends the advance it happened in: the old state's remaining events are
//   dropped and the new state's time-0 events fire on the next Advance.
// - After the events, the first transition that applies switches state; failing that, a
//   non-looping clip that reached its end goes to its `next`, or holds the last frame.
// - Negative, NaN or infinite dt, and negative speeds, count as 0.
class AnimatorPlayback {
 public:
  static constexpr int kMaxLoopsPerAdvance = 8;

  // With no controller there are no states: everything is a no-op and CurrentState() is empty.
  AnimatorPlayback();
  explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

  // Switches to `name` at time 0, or keeps playing it if it is already current. Returns false and
  // changes nothing when there is no such state.
  bool Play(std::string_view name);
  // Switches to `name` at time 0 even if it is already current.
  bool PlayFromStart(std::string_view name);
  // Back to the default state at time 0 with every bool at its starting value.
  void Reset();

  // Returns false (and stores nothing) for a bool the controller does not declare.
  bool SetBool(std::string_view name, bool value);
  // False for an undeclared bool.
  bool GetBool(std::string_view name) const;

  // Moves time on by dt (seconds) times `speed` times the state's speed, handing fired events to
  // `sink`. When the sink returns false the advance stops at once and touches nothing more, so the
  // sink may destroy this playback; the events it skipped are not fired later.
  void Advance(float dt, EventSink sink = {});

  // Empty when the controller has no states.
  const std::string& CurrentState() const;
  bool IsPlaying(std::string_view name) const;
  // Seconds into the current clip: within [0, length) for a looping clip, [0, length] otherwise.
  float StateTime() const { return time_; }
  // Fraction of the clip played, counting whole passes of a looping clip: 2.25 is a quarter into
  // its third pass. A non-looping clip stops at 1; a clip of length 0 reads 1.
  float NormalizedTime() const;
  float CurrentClipLength() const;
  // Passes of the current looping clip completed since it was entered.
  std::int64_t CompletedLoops() const { return completedLoops_; }

  const AnimatorController& controller() const { return *controller_; }

  // A multiplier on top of each state's own speed.
  float speed = 1;
  // Whether the owner advances this with unscaled time; the owner reads it, playback ignores it.
  bool unscaledTime = false;

 private:
  void Enter(int stateIndex);
  // Each returns false when the advance must stop: the sink refused, or changed the state.
  bool AdvanceOnce(const AnimatorState& state, float step, EventSink& sink, std::uint64_t epoch);
  bool AdvanceLooping(const AnimatorState& state, float step, EventSink& sink, std::uint64_t epoch);
  bool FireWindow(const AnimationClip& clip, float from, float to, bool includeFrom,
                  EventSink& sink, std::uint64_t epoch);
  bool ApplyTransition();
  bool ConditionsHold(const Transition& transition) const;
  float EffectiveSpeed(const AnimatorState& state) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<std::pair<std::string, bool>> bools_;
  int current_ = -1;
  float time_ = 0;
  std::int64_t completedLoops_ = 0;
  // Events at time_ (always 0 here) have yet to fire: the state was just entered or just wrapped.
  bool fireAtStart_ = false;
  // Bumped by every state change and every advance, so an advance notices when its sink changed
  // the state or advanced this playback itself.
  std::uint64_t epoch_ = 0;
};

}  // namespace dash
