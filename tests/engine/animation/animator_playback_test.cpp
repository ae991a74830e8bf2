/*
 * Checks how playback moves through a controller: advancing time, firing events into a sink,
 * following transitions and going on to the next state when a clip ends. The tests build a
 * controller, share it as constant data, and give it to a playback that holds the changing part:
 * current state, time, loops and bools. Most of them advance by set steps and compare the recorded
 * event names, the state and the time after it. A state entered during an advance starts at time
 * zero and fires its start events on the following advance, which is why many tests end with a
 * zero step. Further groups cover sinks that change or destroy the playback while it is firing.
 */
#include "engine/animation/animator_playback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/animation/event_recorder.h"

namespace dash {
namespace {

using testing::EventRecorder;

// Test names come from the label; print that instead of the case's bytes.
template <typename Case>
requires requires(const Case& c) { c.label; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Takes the controller by value and moves it on, so a caller hands over its builder data and gets
// back a shared, constant controller.
std::shared_ptr<const AnimatorController> Share(AnimatorController controller) {
  return std::move(controller).Share();
}

// ---- Play, PlayFromStart, Reset -------------------------------------------------------------

struct SwitchCase {
  std::string label;
  // Returns what the call under test returned, to be compared with accepted.
  std::function<bool(AnimatorPlayback&)> action;
  // False for names that match no state; such a call has to leave state and time as they were.
  bool accepted;
  std::string state;
  float time;
  // What an Advance(0) fires right after the action.
  std::string firedNext;
};

class PlaySwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(PlaySwitchTest, ContinuesRestartsOrIgnores) {
  AnimatorController controller;
  controller.State("Run", 1).Loop().Event(0, "Step").Event(0.5f, "Step2");
  controller.State("Idle", 1).Loop().Event(0, "Breathe");
  AnimatorPlayback playback(Share(std::move(controller)));
  EventRecorder recorder;
  // Starts every case from the same point: in Run at 0.25, with Step already fired and Step2 still
  // ahead at 0.5.
  playback.Advance(0.25f, recorder);
  ASSERT_EQ(recorder.Take(), "Step");

  const SwitchCase& c = GetParam();
  EXPECT_EQ(c.action(playback), c.accepted);
  EXPECT_EQ(playback.CurrentState(), c.state);
  EXPECT_TRUE(playback.IsPlaying(c.state));
  EXPECT_FLOAT_EQ(playback.StateTime(), c.time);
  // A zero step moves no time, so it can fire a start event that is still pending and nothing
  // else. This tells a restarted state from one that merely went on.
  playback.Advance(0, recorder);
  EXPECT_EQ(recorder.Take(), c.firedNext);
}

// Play on the current state keeps time 0.25 and leaves nothing pending, while PlayFromStart on the
// same state goes back to 0 and makes Step due again. Unknown and empty names return false and
// change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaySwitchTest,
    ::testing::Values(SwitchCase{"PlayCurrentContinues", [](auto& p) { return p.Play("Run"); },
                                 true, "Run", 0.25f, ""},
                      SwitchCase{"PlayOtherSwitchesAtOnce", [](auto& p) { return p.Play("Idle"); },
                                 true, "Idle", 0, "Breathe"},
                      SwitchCase{"PlayFromStartRestartsCurrent",
                                 [](auto& p) { return p.PlayFromStart("Run"); }, true, "Run", 0,
                                 "Step"},
                      SwitchCase{"PlayUnknownIgnored", [](auto& p) { return p.Play("Fly"); }, false,
                                 "Run", 0.25f, ""},
                      SwitchCase{"PlayFromStartUnknownIgnored",
                                 [](auto& p) { return p.PlayFromStart("Fly"); }, false, "Run",
                                 0.25f, ""},
                      SwitchCase{"PlayEmptyNameIgnored", [](auto& p) { return p.Play(""); }, false,
                                 "Run", 0.25f, ""}),
    [](const auto& p) { return p.param.label; });

TEST(AnimatorPlaybackReset, ReturnsToDefaultStateAndStartingBools) {
  AnimatorController controller;
  controller.State("Idle", 1).Loop().Event(0, "Breathe");
  controller.State("Run", 1).Loop();
  controller.Default("Idle").Bool("moving").Bool("alive", true);
  controller.TransitionFrom("Idle", "Run").When("moving");
  AnimatorPlayback playback(Share(std::move(controller)));
  EventRecorder recorder;
  playback.SetBool("moving", true);
  playback.SetBool("alive", false);
  // The first step fires Breathe in Idle and then takes the transition, which leaves Run at time
  // 0. The second step moves Run itself to 0.25, so the reset has both a different state and a
  // nonzero time to undo.
  playback.Advance(0.25f, recorder);
  playback.Advance(0.25f, recorder);
  ASSERT_EQ(playback.CurrentState(), "Run");
  recorder.Take();

  playback.Reset();
  EXPECT_EQ(playback.CurrentState(), "Idle");
  EXPECT_EQ(playback.StateTime(), 0);
  EXPECT_FALSE(playback.GetBool("moving"));
  EXPECT_TRUE(playback.GetBool("alive"));
  // Transitions are checked even on a zero step. If Reset had left moving at true, this call would
  // switch back to Run, so staying in Idle confirms that the bools were restored as well.
  playback.Advance(0, recorder);
  EXPECT_EQ(recorder.Take(), "Breathe");
  EXPECT_EQ(playback.CurrentState(), "Idle");
}

TEST(AnimatorPlaybackReset, ResetOfTheDefaultStateRestartsIt) {
  AnimatorController controller;
  controller.State("Idle", 1).Loop().Event(0, "Breathe");
  AnimatorPlayback playback(Share(std::move(controller)));
  EventRecorder recorder;
  playback.Advance(0.5f, recorder);
  ASSERT_EQ(recorder.Take(), "Breathe");
  // Unlike Play on the current state, Reset restarts the default state even when it is already
  // playing, so its start event is due again.
  playback.Reset();
  EXPECT_EQ(playback.StateTime(), 0);
  playback.Advance(0, recorder);
  EXPECT_EQ(recorder.Take(), "Breathe");
}

// ---- Event timing ---------------------------------------------------------------------------

struct TimingCase {
  std::string label;
  float length;
  bool loop;
  std::vector<std::pair<float, std::string>> events;
  // The dt passed to each Advance call, matched by index with fired.
  std::vector<float> steps;
  // What each step fires, in order.
  std::vector<std::string> fired;
  // Time within the current pass after the last step, so a looping clip reports what is left after
  // wrapping.
  float finalTime;
};

class EventTimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(EventTimingTest, FiresAsTimePassesTheEvent) {
  const TimingCase& c = GetParam();
  // The loop below indexes both lists with the same i, so a case with unequal lengths must stop
  // here.
  ASSERT_EQ(c.steps.size(), c.fired.size());
  AnimatorController controller;
  auto state = controller.State("Clip", c.length).Loop(c.loop);
  for (const auto& [time, name] : c.events) state.Event(time, name);
  AnimatorPlayback playback(Share(std::move(controller)));

  EventRecorder recorder;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    playback.Advance(c.steps[i], recorder);
    // Take hands over the names joined by spaces and empties the recorder, so each comparison
    // covers the events of one step. An empty string means that the step fired nothing.
    EXPECT_EQ(recorder.Take(), c.fired[i]) << "step " << i;
  }
  EXPECT_FLOAT_EQ(playback.StateTime(), c.finalTime);
}

// An event fires in the step that reaches or passes its time, and the start event in the first
// step even when dt is 0. In LongStepFiresEveryLoopInOrder, 3.25 s over a 1 s loop crosses three
// ends: a and b fire in three full passes, then a once more, and 0.25 is left. In
// LoopStartEventFiresOncePerPass, the second 0.25 step lands exactly on the end at 0.5, which
// wraps to 0 and fires a at once. Negative, NaN and infinite steps count as 0, so they can't spoil
// the stored time.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventTimingTest,
    ::testing::Values(
        TimingCase{"StartEventFiresOnFirstAdvanceEvenWithZeroDt",
                   1,
                   false,
                   {{0, "a"}},
                   {0, 0, 0.5f},
                   {"a", "", ""},
                   0.5f},
        TimingCase{
            "StartEventFiresOnceWithRealDt", 1, false, {{0, "a"}}, {0.25f, 0.25f}, {"a", ""}, 0.5f},
        TimingCase{"MidEventFiresWhenReachedExactly",
                   1,
                   false,
                   {{0.5f, "m"}},
                   {0.25f, 0.25f, 0.25f},
                   {"", "m", ""},
                   0.75f},
        TimingCase{"MidEventFiresWhenOvershot",
                   1,
                   false,
                   {{0.5f, "m"}},
                   {0.375f, 0.375f},
                   {"", "m"},
                   0.75f},
        TimingCase{
            "ZeroDtFiresNothingNew", 1, false, {{0.5f, "m"}}, {0.5f, 0, 0}, {"m", "", ""}, 0.5f},
        TimingCase{"EndEventFiresOnceWhenEndReached",
                   1,
                   false,
                   {{1, "end"}},
                   {0.5f, 0.5f, 0.5f},
                   {"", "end", ""},
                   1},
        TimingCase{"EndEventFiresWhenStepOvershootsEnd",
                   1,
                   false,
                   {{1, "end"}},
                   {0.75f, 0.75f, 1},
                   {"", "end", ""},
                   1},
        TimingCase{"OneStepFiresAllInTimeOrder",
                   1,
                   false,
                   {{0, "a"}, {0.25f, "b"}, {0.5f, "c"}, {1, "d"}},
                   {2},
                   {"a b c d"},
                   1},
        TimingCase{"EventsAtTheSameTimeFireInOrderAdded",
                   1,
                   false,
                   {{0.5f, "first"}, {0.5f, "second"}},
                   {1},
                   {"first second"},
                   1},
        TimingCase{"LongStepFiresEveryLoopInOrder",
                   1,
                   true,
                   {{0, "a"}, {0.5f, "b"}},
                   {3.25f},
                   {"a b a b a b a"},
                   0.25f},
        TimingCase{"LoopEndEventFiresBeforeNextPassStart",
                   1,
                   true,
                   {{0, "a"}, {1, "e"}},
                   {0.5f, 0.5f, 0.5f},
                   {"a", "e a", ""},
                   0.5f},
        TimingCase{"LoopStartEventFiresOncePerPass",
                   0.5f,
                   true,
                   {{0, "a"}},
                   {0.25f, 0.25f, 0.25f, 0.25f},
                   {"a", "a", "", "a"},
                   0},
        TimingCase{"NegativeDtCountsAsZero", 1, false, {{0.5f, "m"}}, {-1, 0.5f}, {"", "m"}, 0.5f},
        TimingCase{"NaNDtCountsAsZero", 1, false, {{0.5f, "m"}}, {kNaN, 0.5f}, {"", "m"}, 0.5f},
        TimingCase{
            "InfiniteDtCountsAsZero", 1, true, {{0.5f, "m"}}, {kInfinity, 0.5f}, {"", "m"}, 0.5f},
        TimingCase{
            "ZeroLengthClipFiresItsEventsOnce", 0, false, {{0, "a"}}, {0.5f, 0.5f}, {"a", ""}, 0},
        TimingCase{"EventsOutsideTheClipNeverFire",
                   1,
                   false,
                   {{-0.5f, "neg"}, {2, "late"}},
                   {0.5f, 1, 1},
                   {"", "", ""},
                   1}),
    [](const auto& p) { return p.param.label; });

TEST(AnimatorPlaybackLoops, CapsFiredPassesButKeepsTimeExact) {
  AnimatorController controller;
  controller.State("Spin", 1).Loop().Event(0.5f, "b");
  AnimatorPlayback playback(Share(std::move(controller)));
  EventRecorder recorder;
  // The step covers 100 full passes plus 0.25. The number of passes that fire events is capped at
  // kMaxLoopsPerAdvance, which bounds the work of one huge step, but the time and loop count still
  // include all 100.
  playback.Advance(100.25f, recorder);
  EXPECT_EQ(recorder.fired.size(), static_cast<std::size_t>(AnimatorPlayback::kMaxLoopsPerAdvance));
  EXPECT_FLOAT_EQ(playback.StateTime(), 0.25f);
  EXPECT_EQ(playback.CompletedLoops(), 100);
  EXPECT_FLOAT_EQ(playback.NormalizedTime(), 100.25f);
  recorder.fired.clear();
  // From 0.25 this reaches 0.5 exactly. The event fires again, so hitting the cap leaves nothing
  // blocked for later steps.
  playback.Advance(0.25f, recorder);
  EXPECT_EQ(recorder.Take(), "b");
}

TEST(AnimatorPlaybackLoops, NormalizedTimeCountsPasses) {
  AnimatorController controller;
  controller.State("Spin", 0.5f).Loop();
  AnimatorPlayback playback(Share(std::move(controller)));
  // Uses the form of Advance without a sink. 1.125 s over a 0.5 s clip is two passes with 0.125
  // left, and 0.125 / 0.5 adds 0.25 to the two passes for a normalized time of 2.25.
  playback.Advance(1.125f);
  EXPECT_FLOAT_EQ(playback.StateTime(), 0.125f);
  EXPECT_EQ(playback.CompletedLoops(), 2);
  EXPECT_FLOAT_EQ(playback.NormalizedTime(), 2.25f);
  EXPECT_FLOAT_EQ(playback.CurrentClipLength(), 0.5f);
}

// ---- Speed ----------------------------------------------------------------------------------

struct SpeedCase {
  std::string label;
  float stateSpeed;
  float playbackSpeed;
  // Advances of 1/16 s until the event at 0.5 fires; 0 = never.
  int advancesToFire;
};

class SpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTest, StateSpeedTimesPlaybackSpeedMovesEvents) {
  const SpeedCase& c = GetParam();
  AnimatorController controller;
  controller.State("Swing", 1).Speed(c.stateSpeed).Event(0.5f, "hit");
  AnimatorPlayback playback(Share(std::move(controller)));
  // Playback speed belongs to this one playback, while the state speed comes from the shared
  // controller. The two are multiplied.
  playback.speed = c.playbackSpeed;
  EventRecorder recorder;
  int firedAt = 0;
  // 32 steps are 2 s of input. The slowest case that moves needs 16, so no event by the end of the
  // loop means that the clip stands still.
  for (int i = 1; i <= 32 && firedAt == 0; ++i) {
    playback.Advance(0.0625f, recorder);
    if (!recorder.fired.empty()) firedAt = i;
  }
  EXPECT_EQ(firedAt, c.advancesToFire);
  if (c.advancesToFire > 0) {
    // The expected time is the input time multiplied by both speeds. For BothMultiply that is
    // 0.0625 * 2 * 2 * 2 = 0.5, right at the event.
    EXPECT_FLOAT_EQ(playback.StateTime(), 0.0625f * firedAt * c.stateSpeed * c.playbackSpeed);
  } else {
    EXPECT_EQ(playback.StateTime(), 0);
  }
}

// At normal speed the event at 0.5 needs 8 steps of 1/16 s; a combined speed of 2 needs 4 and a
// speed of 0.5 needs 16. CancelOut multiplies 4 by 0.25 and is back at 8. A negative or NaN speed
// holds the clip at time 0 instead of running it backwards or spoiling the time.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedTest,
    ::testing::Values(SpeedCase{"Normal", 1, 1, 8}, SpeedCase{"FastState", 2, 1, 4},
                      SpeedCase{"FastPlayback", 1, 2, 4}, SpeedCase{"BothMultiply", 2, 2, 2},
                      SpeedCase{"SlowState", 0.5f, 1, 16}, SpeedCase{"CancelOut", 4, 0.25f, 8},
                      SpeedCase{"PausedPlayback", 1, 0, 0},
                      SpeedCase{"NegativeCountsAsPaused", 1, -1, 0},
                      SpeedCase{"NaNCountsAsPaused", kNaN, 1, 0}),
    [](const auto& p) { return p.param.label; });

TEST(AnimatorPlaybackSpeed, UnscaledTimeIsOnlyStored) {
  AnimatorController controller;
  controller.State("Idle", 1);
  AnimatorPlayback playback(Share(std::move(controller)));
  EXPECT_FALSE(playback.unscaledTime);
  playback.unscaledTime = true;
  // The flag does not change what Advance does with its dt: 0.25 in gives 0.25 of clip time.
  // Picking scaled or unscaled time is left to the caller.
  playback.Advance(0.25f);
  EXPECT_TRUE(playback.unscaledTime);
  EXPECT_FLOAT_EQ(playback.StateTime(), 0.25f);
}

// ---- A sink that acts ------------------------------------------------------------------------

// "A" has events a0, x, y, z; "B" (the default) has b0 at its start.
std::shared_ptr<const AnimatorController> SinkController() {
  AnimatorController controller;
  // B comes first and no default is named, so a reset lands here. It is also where A goes at its
  // end.
  controller.State("B", 1).Loop().Event(0, "b0");
  controller.State("A", 1)
      .Event(0, "a0")
      .Event(0.25f, "x")
      .Event(0.5f, "y")
      .Event(0.75f, "z")
      .Next("B");
  return std::move(controller).Share();
}

struct SinkCase {
  std::string label;
  // Runs once, from inside the sink, when "x" fires; its result is the sink's.
  std::function<bool(AnimatorPlayback&)> onX;
  // What the single large advance fires, up to and including the event where the action stops it.
  std::string fired;
  std::string state;
  float time;
  // What a zero step fires afterwards: the start event of a state that was newly entered or
  // restarted, or nothing.
  std::string firedNext;
};

class SinkActionTest : public ::testing::TestWithParam<SinkCase> {};

TEST_P(SinkActionTest, StateChangeStopsTheOldStatesEvents) {
  const SinkCase& c = GetParam();
  AnimatorPlayback playback(SinkController());
  ASSERT_TRUE(playback.Play("A"));
  EventRecorder recorder;
  // The return value tells the playback whether to go on. Everything but x is accepted, so the
  // action of the case is the one thing that can cut the run short.
  recorder.onEvent = [&](const AnimationEvent& event) {
    return event.function == "x" ? c.onX(playback) : true;
  };
  // 0.875 passes all four events of A but stays short of its end at 1. A change to B can therefore
  // come from the action and not from Next.
  playback.Advance(0.875f, recorder);
  EXPECT_EQ(recorder.Take(), c.fired);
  EXPECT_EQ(playback.CurrentState(), c.state);
  EXPECT_FLOAT_EQ(playback.StateTime(), c.time);
  // Removes the action before the zero step, so that step shows just what was left pending.
  recorder.onEvent = nullptr;
  playback.Advance(0, recorder);
  EXPECT_EQ(recorder.Take(), c.firedNext);
}

// Firing goes on as long as the state was not changed or restarted, even if the sink called into
// the playback. SetBool returns false for the undeclared name, so that case negates it to accept
// the event. PlayFromStart on A stops the old run although the state name stays the same, so
// comparing names would not be enough to notice it. The time is 0 after a change, since the rest
// of the step is not passed on to the new state.
INSTANTIATE_TEST_SUITE_P(
    Cases, SinkActionTest,
    ::testing::Values(
        SinkCase{"NothingDoneFiresAll", [](auto&) { return true; }, "a0 x y z", "A", 0.875f, ""},
        SinkCase{"PlayCurrentContinues", [](auto& p) { return p.Play("A"); }, "a0 x y z", "A",
                 0.875f, ""},
        SinkCase{"SetBoolContinues", [](auto& p) { return !p.SetBool("none", true); }, "a0 x y z",
                 "A", 0.875f, ""},
        SinkCase{"PlayOtherStops", [](auto& p) { return p.Play("B"); }, "a0 x", "B", 0, "b0"},
        SinkCase{"PlayFromStartStops", [](auto& p) { return p.PlayFromStart("A"); }, "a0 x", "A", 0,
                 "a0"},
        SinkCase{"ResetStops",
                 [](auto& p) {
                   // The case accepts the event, so it is the reset itself and not a refusal that
                   // keeps y and z from firing.
                   p.Reset();
                   return true;
                 },
                 "a0 x", "B", 0, "b0"},
        // Refusing keeps the time already moved; the skipped events are dropped, and the clip's
        // end (reached in the refused advance) is acted on by the next one.
        SinkCase{"RefusingStopsEverything", [](auto&) { return false; }, "a0 x", "A", 0.875f, ""}),
    [](const auto& p) { return p.param.label; });

TEST(AnimatorPlaybackSink, RefusalAtTheEndDelaysNextToTheFollowingAdvance) {
  AnimatorPlayback playback(SinkController());
  playback.Play("A");
  EventRecorder recorder;
  recorder.onEvent = [](const AnimationEvent& event) { return event.function != "z"; };
  // The time moves the full step to the end of A, but refusing z ends the advance before the end
  // is acted on. The playback is still in A, finished and waiting.
  playback.Advance(1, recorder);
  EXPECT_EQ(recorder.Take(), "a0 x y z");
  EXPECT_EQ(playback.CurrentState(), "A");
  // Even a zero step notices that the clip is at its end and goes on to B. The refused event is
  // not offered again, and b0 has to wait for the step after this one.
  playback.Advance(0, recorder);
  EXPECT_EQ(recorder.Take(), "");
  EXPECT_EQ(playback.CurrentState(), "B");
}

TEST(AnimatorPlaybackSink, SinkMayDestroyThePlaybackWhenItRefuses) {
  auto playback = std::make_unique<AnimatorPlayback>(SinkController());
  playback->Play("A");
  int calls = 0;
  playback->Advance(1, [&](const AnimationEvent& event) {
    ++calls;
    // The event is read before the playback is destroyed, since it may not outlive it.
    if (event.function != "x") return true;
    playback.reset();
    // Refusing is what makes the destruction allowed: after false, Advance must not touch its own
    // members again, because the object is gone.
    return false;
  });
  EXPECT_EQ(playback, nullptr);
  // a0 and x were delivered. y and z were due in the same step but must not follow once the
  // playback is gone.
  EXPECT_EQ(calls, 2);
}

TEST(AnimatorPlaybackSink, SinkMayReplaceThePlayback) {
  AnimatorController other;
  other.State("Other", 1).Event(0.5f, "o");
  auto otherShared = std::move(other).Share();
  AnimatorPlayback playback(SinkController());
  playback.Play("A");
  EventRecorder recorder;
  recorder.onEvent = [&](const AnimationEvent& event) {
    // Assigns a whole new playback while the old one is in the middle of Advance. The sink still
    // returns true, so Advance has to notice by itself that the state it was firing for is no
    // longer current.
    if (event.function == "x") playback = AnimatorPlayback(otherShared);
    return true;
  };
  playback.Advance(1, recorder);
  EXPECT_EQ(recorder.Take(), "a0 x");
  EXPECT_EQ(playback.CurrentState(), "Other");
  // The replacement gets no share of the running step. Otherwise it would have moved and its event
  // o at 0.5 could have fired.
  EXPECT_EQ(playback.StateTime(), 0);
}

TEST(AnimatorPlaybackSink, EventCarriesItsArgument) {
  AnimatorController controller;
  controller.State("Cast", 1).Event(0.25f, "Spawn", std::string("fireball")).Event(0.5f, "Hit", 3);
  AnimatorPlayback playback(Share(std::move(controller)));
  std::vector<EventArg> args;
  // A plain lambda can serve as the sink. It copies the arguments out because the event is just a
  // reference for the length of the call.
  playback.Advance(1, [&](const AnimationEvent& event) {
    args.push_back(event.arg);
    return true;
  });
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], EventArg(std::string("fireball")));
  EXPECT_EQ(args[1], EventArg(3));
}

// ---- End of a non-looping clip ---------------------------------------------------------------

TEST(AnimatorPlaybackEnd, GoesToNextWhenTheClipEnds) {
  AnimatorController controller;
  controller.State("Idle", 1).Loop().Event(0, "idle0");
  controller.State("Attack", 0.5f).Event(0.25f, "hit").Event(0.5f, "done").Next("Idle");
  AnimatorPlayback playback(Share(std::move(controller)));
  playback.Play("Attack");
  EventRecorder recorder;
  playback.Advance(0.25f, recorder);
  EXPECT_EQ(recorder.Take(), "hit");
  EXPECT_EQ(playback.CurrentState(), "Attack");
  // 0.25 + 0.375 is 0.625, past the end at 0.5. The end event fires first, then the state changes.
  // The extra 0.125 is dropped, so Idle starts at exactly 0 and idle0 comes with the next step.
  playback.Advance(0.375f, recorder);
  EXPECT_EQ(recorder.Take(), "done");
  EXPECT_EQ(playback.CurrentState(), "Idle");
  EXPECT_EQ(playback.StateTime(), 0);
  playback.Advance(0.25f, recorder);
  EXPECT_EQ(recorder.Take(), "idle0");
  EXPECT_FLOAT_EQ(playback.StateTime(), 0.25f);
}

struct HoldCase {
  std::string label;
  // Empty or unknown, which must have the same effect: there is nowhere to go.
  std::string next;
};

class HoldLastFrameTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldLastFrameTest, StaysOnTheLastFrame) {
  AnimatorController controller;
  controller.State("Die", 0.5f).Event(0.5f, "dead").Next(GetParam().next);
  AnimatorPlayback playback(Share(std::move(controller)));
  EventRecorder recorder;
  // Four steps make 1 s, twice the clip length. The end event still fires once, because the time
  // stops at 0.5 and later steps pass nothing new.
  for (int i = 0; i < 4; ++i) playback.Advance(0.25f, recorder);
  EXPECT_EQ(recorder.Take(), "dead");
  EXPECT_EQ(playback.CurrentState(), "Die");
  EXPECT_FLOAT_EQ(playback.StateTime(), 0.5f);
  EXPECT_FLOAT_EQ(playback.NormalizedTime(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HoldLastFrameTest,
                         ::testing::Values(HoldCase{"NoNext", ""}, HoldCase{"UnknownNext", "Gone"}),
                         [](const auto& p) { return p.param.label; });

TEST(AnimatorPlaybackEnd, NextToItselfReplays) {
  AnimatorController controller;
  controller.State("Jab", 0.5f).Event(0, "start").Next("Jab");
  AnimatorPlayback playback(Share(std::move(controller)));
  EventRecorder recorder;
  // This step fires start and reaches the end at 0.5. Next names the same state, which counts as a
  // real restart here, unlike Play on the current state, so start is due again in the next step.
  playback.Advance(0.5f, recorder);
  EXPECT_EQ(recorder.Take(), "start");
  EXPECT_EQ(playback.StateTime(), 0);
  playback.Advance(0.25f, recorder);
  EXPECT_EQ(recorder.Take(), "start");
}

// Two clips of length 0 name each other as next, so both are at their end as soon as they start.
// Limiting an advance to one change of state keeps this from looping forever in a single call, and
// it also gives each state the chance to fire its event.
TEST(AnimatorPlaybackEnd, ZeroLengthStatesChainOneAdvanceEach) {
  AnimatorController controller;
  controller.State("Flash", 0).Event(0, "f").Next("Fade");
  controller.State("Fade", 0).Event(0, "g").Next("Flash");
  AnimatorPlayback playback(Share(std::move(controller)));
  EventRecorder recorder;
  playback.Advance(0, recorder);
  EXPECT_EQ(recorder.Take(), "f");
  EXPECT_EQ(playback.CurrentState(), "Fade");
  playback.Advance(0, recorder);
  EXPECT_EQ(recorder.Take(), "g");
  EXPECT_EQ(playback.CurrentState(), "Flash");
}

// ---- Transitions -----------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> TransitionController() {
  AnimatorController controller;
  controller.State("Idle", 1).Loop();
  controller.State("Run", 1).Loop();
  controller.State("Jump", 1);
  controller.State("Attack", 0.5f).Next("Recover");
  controller.State("Recover", 0.5f);
  controller.State("Hurt", 1);
  controller.Bool("moving").Bool("jump").Bool("grounded").Bool("hurt").Bool("cancel");
  // Transitions are tried in the order they are added. This one comes first, so hurt wins over
  // anything else that applies, such as moving in Idle.
  controller.TransitionFromAny("Hurt").When("hurt");
  controller.TransitionFrom("Idle", "Run").When("moving");
  controller.TransitionFrom("Run", "Idle").When("moving", false);
  // Chained conditions must all hold: jump without grounded does nothing.
  controller.TransitionFrom("Idle", "Jump").When("jump").When("grounded");
  // The exit time is a fraction of the clip: 0.5 of a 0.5 s clip is reached at 0.25 s. The bool
  // has to hold as well.
  controller.TransitionFrom("Attack", "Idle").When("cancel").ExitTime(0.5f);
  return std::move(controller).Share();
}

struct TransitionCase {
  std::string label;
  std::string start;
  // Names to set to true before the first step; the others keep their starting value of false.
  std::vector<std::string> bools;
  std::vector<float> steps;
  std::string state;
  float time;
};

class TransitionTest : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(TransitionTest, SwitchesWhenConditionsHold) {
  const TransitionCase& c = GetParam();
  AnimatorPlayback playback(TransitionController());
  // Play switches at once without looking at conditions, so a case can begin in any state.
  ASSERT_TRUE(playback.Play(c.start));
  for (const std::string& name : c.bools) ASSERT_TRUE(playback.SetBool(name, true));
  for (float step : c.steps) playback.Advance(step);
  EXPECT_EQ(playback.CurrentState(), c.state);
  EXPECT_FLOAT_EQ(playback.StateTime(), c.time);
}

// Time moves first and the conditions are checked after it, so a state entered by a step reports
// time 0. In AnyStateDoesNotRestartItsTarget the first step enters Hurt and the other two add up
// to 0.25; a restart on every step would leave it at 0 while hurt stays set.
// OtherStatesTransitionIgnored also sets moving, or Run would leave for Idle. In
// TransitionBeatsNext the 0.5 step reaches both the exit time and the clip's end, and the
// transition is preferred to Recover.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionTest,
    ::testing::Values(
        TransitionCase{"BoolSetSwitches", "Idle", {"moving"}, {0.125f}, "Run", 0},
        TransitionCase{"BoolUnsetStays", "Idle", {}, {0.125f}, "Idle", 0.125f},
        TransitionCase{"FalseConditionMatchesUnsetBool", "Run", {}, {0.125f}, "Idle", 0},
        TransitionCase{"ZeroDtStillChecks", "Idle", {"moving"}, {0}, "Run", 0},
        TransitionCase{"OneOfTwoConditionsStays", "Idle", {"jump"}, {0.125f}, "Idle", 0.125f},
        TransitionCase{"BothConditionsSwitch", "Idle", {"jump", "grounded"}, {0.125f}, "Jump", 0},
        TransitionCase{"OtherStatesTransitionIgnored",
                       "Run",
                       {"jump", "grounded", "moving"},
                       {0.125f},
                       "Run",
                       0.125f},
        TransitionCase{"AnyStateFromAnywhere", "Jump", {"hurt"}, {0.125f}, "Hurt", 0},
        TransitionCase{"AnyStateDoesNotRestartItsTarget",
                       "Idle",
                       {"hurt"},
                       {0.125f, 0.125f, 0.125f},
                       "Hurt",
                       0.25f},
        TransitionCase{"EarlierTransitionWins", "Idle", {"hurt", "moving"}, {0.125f}, "Hurt", 0},
        TransitionCase{"ExitTimeNotReached", "Attack", {"cancel"}, {0.125f}, "Attack", 0.125f},
        TransitionCase{"ExitTimeReached", "Attack", {"cancel"}, {0.125f, 0.125f}, "Idle", 0},
        TransitionCase{"NextWithoutTransition", "Attack", {}, {0.5f}, "Recover", 0},
        TransitionCase{"TransitionBeatsNext", "Attack", {"cancel"}, {0.5f}, "Idle", 0}),
    [](const auto& p) { return p.param.label; });

TEST(AnimatorPlaybackTransitions, NewStateStartsEventsOnTheNextAdvance) {
  AnimatorController controller;
  controller.State("Idle", 1).Loop();
  controller.State("Run", 1).Loop().Event(0, "run0");
  controller.Bool("moving");
  controller.TransitionFrom("Idle", "Run").When("moving");
  AnimatorPlayback playback(Share(std::move(controller)));
  playback.SetBool("moving", true);
  EventRecorder recorder;
  // The 0.25 s is spent in Idle, and Run is entered at the end of the step. Its event at time 0
  // does not fire in this call.
  playback.Advance(0.25f, recorder);
  EXPECT_EQ(recorder.Take(), "");
  EXPECT_EQ(playback.CurrentState(), "Run");
  playback.Advance(0.25f, recorder);
  EXPECT_EQ(recorder.Take(), "run0");
}

// ---- Parameters, defaults, copies ------------------------------------------------------------

TEST(AnimatorPlaybackBools, OnlyDeclaredBoolsAreStored) {
  AnimatorController controller;
  controller.State("Idle", 1);
  controller.Bool("grounded", true).Bool("moving");
  AnimatorPlayback playback(Share(std::move(controller)));
  EXPECT_TRUE(playback.GetBool("grounded"));
  EXPECT_FALSE(playback.GetBool("moving"));
  EXPECT_TRUE(playback.SetBool("moving", true));
  EXPECT_TRUE(playback.GetBool("moving"));
  // An undeclared name is refused and not added, so reading it still gives false. The return value
  // is how a caller can notice a misspelled name.
  EXPECT_FALSE(playback.SetBool("flying", true));
  EXPECT_FALSE(playback.GetBool("flying"));
}

struct DefaultCase {
  std::string label;
  std::string defaultState;
  std::string expected;
};

class DefaultStateTest : public ::testing::TestWithParam<DefaultCase> {};

// Names the state a new playback should start in. An unknown default falls back to the first state
// just as an empty one does, although Validate reports it as a problem, so playback does not
// depend on a validated controller.
TEST_P(DefaultStateTest, StartsInTheDefaultOrTheFirstState) {
  AnimatorController controller;
  controller.State("First", 1);
  controller.State("Second", 1);
  controller.Default(GetParam().defaultState);
  AnimatorPlayback playback(Share(std::move(controller)));
  EXPECT_EQ(playback.CurrentState(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultStateTest,
                         ::testing::Values(DefaultCase{"Named", "Second", "Second"},
                                           DefaultCase{"Empty", "", "First"},
                                           DefaultCase{"Unknown", "Third", "First"}),
                         [](const auto& p) { return p.param.label; });

TEST(AnimatorPlaybackEmpty, WithoutStatesEverythingIsANoOp) {
  // Covers three ways to have no states: no controller given, a null pointer, and a shared
  // controller that is empty. The loop variable is a copy because elements of a braced list are
  // constant and the calls below change the playback.
  for (AnimatorPlayback playback :
       {AnimatorPlayback(), AnimatorPlayback(nullptr), AnimatorPlayback(Share({}))}) {
    EventRecorder recorder;
    EXPECT_EQ(playback.CurrentState(), "");
    EXPECT_FALSE(playback.Play("Idle"));
    EXPECT_FALSE(playback.PlayFromStart("Idle"));
    playback.Reset();
    playback.Advance(1, recorder);
    EXPECT_TRUE(recorder.fired.empty());
    EXPECT_EQ(playback.StateTime(), 0);
    EXPECT_EQ(playback.NormalizedTime(), 0);
    EXPECT_EQ(playback.CurrentClipLength(), 0);
    // CurrentState returns an empty name here, but that is no state, so asking for the empty name
    // must not count as a match.
    EXPECT_FALSE(playback.IsPlaying(""));
  }
}

TEST(AnimatorPlaybackData, UnsortedEventsWrittenByHandFireInTimeOrder) {
  AnimatorController controller;
  AnimatorState state;
  state.name = "Hand";
  // Filled in directly, so the builder never sorts these events: c at 0.75 comes before a at 0.25.
  // The event with a NaN time can't be placed in any order; it must neither fire nor disturb the
  // other three.
  state.clip = AnimationClip{
      "Hand", 1, false, {{0.75f, "c", {}}, {0.25f, "a", {}}, {0.5f, "b", {}}, {kNaN, "n", {}}}};
  controller.states.push_back(state);
  auto shared = Share(std::move(controller));
  AnimatorPlayback playback(shared);
  EventRecorder recorder;
  playback.Advance(1, recorder);
  EXPECT_EQ(recorder.Take(), "a b c");
  EXPECT_EQ(shared->states[0].clip.events[0].function, "c");  // the shared data is left alone
}

TEST(AnimatorPlaybackCopies, ShareTheControllerButNotThePlayback) {
  AnimatorController controller;
  controller.State("Idle", 1).Loop();
  controller.State("Run", 1).Loop();
  AnimatorPlayback first(Share(std::move(controller)));
  first.Advance(0.25f);
  // The copy takes over the state and time reached so far, and from then on the two move apart.
  AnimatorPlayback second = first;
  second.Play("Run");
  second.Advance(0.5f);
  // Compares addresses: both playbacks use the very same controller object. That is fine because
  // it is constant, and everything that changes is held by each playback itself.
  EXPECT_EQ(&first.controller(), &second.controller());
  EXPECT_EQ(first.CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(first.StateTime(), 0.25f);
  EXPECT_EQ(second.CurrentState(), "Run");
  EXPECT_FLOAT_EQ(second.StateTime(), 0.5f);
}

}  // namespace
}  // namespace dash
