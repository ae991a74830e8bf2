/*
 * Checks the data side of animation: the chained calls that fill a controller, the lookups by
 * state name, and the validation that describes mistakes as text. The builder tests compare the
 * finished states, events and transitions field by field. The validation tests start from one
 * controller without problems, apply a single change to it and expect a single matching message.
 * Controllers here are plain values that a test can edit directly, which is how the cases produce
 * data the builder calls would not.
 */
#include "engine/animation/animator_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace dash {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Test names come from the label; print that instead of the case's bytes.
template <typename Case>
requires requires(const Case& c) { c.label; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

// A sound controller that each case below breaks in one way.
AnimatorController SoundController() {
  // The cases below refer to this data by index: state 0 is Idle, state 1 is Attack, transition 0
  // is Attack to Idle and transition 1 is any state to Attack. Anything a case adds therefore
  // appears as #2 in the messages. Reordering these calls breaks those cases.
  AnimatorController controller;
  controller.State("Idle", 1).Loop().Event(0.5f, "Blink");
  controller.State("Attack", 0.5f).Event(0.25f, "Hit").Next("Idle");
  controller.Bool("moving").Default("Idle");
  controller.TransitionFrom("Attack", "Idle").When("moving").ExitTime(0.5f);
  controller.TransitionFromAny("Attack").When("moving", false);
  return controller;
}

TEST(AnimatorControllerBuilder, ReadsLikeTheDataItMakes) {
  AnimatorController controller;
  // The events are added as 0.3, 0.2, 0.2 on purpose. The builder has to sort them by time and
  // keep the order of adding for equal times, which gives Attack, Shake, Sound.
  controller.State("Attack1", 0.45f)
      .Speed(1.5f)
      .Event(0.3f, "Sound", std::string("swing"))
      .Event(0.2f, "Attack", 2)
      .Event(0.2f, "Shake")
      .Next("Idle");
  controller.State("Idle", 1).Loop().ClipName("idle_breathe");
  controller.Bool("hurt", true).Default("Idle");
  controller.TransitionFromAny("Attack1").When("hurt", false).ExitTime(0.9f);

  ASSERT_EQ(controller.states.size(), 2u);
  const AnimatorState& attack = controller.states[0];
  EXPECT_EQ(attack.name, "Attack1");
  // Without a ClipName call the clip takes the name of its state.
  EXPECT_EQ(attack.clip.name, "Attack1");
  EXPECT_FLOAT_EQ(attack.clip.length, 0.45f);
  EXPECT_FALSE(attack.clip.loop);
  EXPECT_FLOAT_EQ(attack.speed, 1.5f);
  EXPECT_EQ(attack.next, "Idle");
  std::vector<std::string> order;
  for (const AnimationEvent& event : attack.clip.events) order.push_back(event.function);
  EXPECT_THAT(order, ElementsAre("Attack", "Shake", "Sound"));
  EXPECT_EQ(attack.clip.events[0].arg, EventArg(2));
  EXPECT_EQ(attack.clip.events[2].arg, EventArg(std::string("swing")));

  EXPECT_TRUE(controller.states[1].clip.loop);
  EXPECT_EQ(controller.states[1].clip.name, "idle_breathe");
  EXPECT_EQ(controller.defaultState, "Idle");
  EXPECT_EQ(controller.boolParams, (std::vector<std::pair<std::string, bool>>{{"hurt", true}}));
  ASSERT_EQ(controller.transitions.size(), 1u);
  // An empty from name stands for a transition out of any state.
  EXPECT_EQ(controller.transitions[0].from, "");
  EXPECT_EQ(controller.transitions[0].to, "Attack1");
  EXPECT_EQ(controller.transitions[0].boolConditions,
            (std::vector<std::pair<std::string, bool>>{{"hurt", false}}));
  EXPECT_EQ(controller.transitions[0].exitTime, 0.9f);
  EXPECT_THAT(controller.Validate(), IsEmpty());
}

TEST(AnimatorControllerBuilder, BuilderSurvivesLaterStates) {
  AnimatorController controller;
  auto first = controller.State("First", 1);
  // Adding this many states can make growing storage move its elements. The builder kept in first
  // must still reach state 0 afterwards, so it can't rely on an element address taken when it was
  // created.
  for (int i = 0; i < 64; ++i) controller.State("Filler" + std::to_string(i), 1);
  first.Next("Filler3");
  EXPECT_EQ(controller.states[0].next, "Filler3");
}

TEST(AnimatorControllerLookup, FindsStatesAndTheDefault) {
  const AnimatorController controller = SoundController();
  EXPECT_EQ(controller.FindState("Attack"), 1);
  // -1 means not found. An empty controller has no first state to fall back on, so its default
  // index is -1 too.
  EXPECT_EQ(controller.FindState("Nope"), -1);
  EXPECT_EQ(controller.DefaultStateIndex(), 0);
  EXPECT_EQ(AnimatorController{}.DefaultStateIndex(), -1);
}

struct ValidateCase {
  std::string label;
  // Makes one change to a fresh SoundController, which should lead to exactly one problem.
  std::function<void(AnimatorController&)> breakIt;
  // A part of the expected message, so a case can leave out the prefix that names the state or
  // transition.
  std::string problem;
};

class ValidateTest : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(ValidateTest, NamesTheProblem) {
  AnimatorController controller = SoundController();
  // Without this check a problem already in the starting controller could be mistaken for the one
  // the case causes.
  ASSERT_THAT(controller.Validate(), IsEmpty());
  GetParam().breakIt(controller);
  const std::vector<std::string> problems = controller.Validate();
  // Exactly one message is allowed: a single mistake must not set off follow-up complaints. On
  // failure the whole list is printed.
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_THAT(problems[0], HasSubstr(GetParam().problem));
}

// Every ordered comparison with NaN is false, so a test for length < 0 would let it through. The
// rule has to be that length >= 0 holds.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Where a case adds a state or a transition, it keeps the rest of that entry valid so that no
// second problem appears. The added transitions to or from Sleep, for example, still have a
// condition, because one with neither condition nor exit time is a problem of its own, as
// AlwaysApplies shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateTest,
    ::testing::Values(
        ValidateCase{"DuplicateState", [](auto& c) { c.State("Idle", 1).Loop(); },
                     "duplicate state 'Idle'"},
        ValidateCase{"UnnamedState", [](auto& c) { c.State("", 1); }, "state #2 has no name"},
        ValidateCase{"NegativeLength", [](auto& c) { c.states[1].clip.length = -1; },
                     "state 'Attack': clip length -1 is not >= 0"},
        ValidateCase{"NaNLength", [](auto& c) { c.states[1].clip.length = kNaN; },
                     "clip length nan is not >= 0"},
        ValidateCase{"LoopingZeroLength", [](auto& c) { c.State("Spin", 0).Loop(); },
                     "state 'Spin': a looping clip needs a length > 0"},
        ValidateCase{"NegativeSpeed", [](auto& c) { c.states[0].speed = -2; },
                     "state 'Idle': speed -2 is not >= 0"},
        ValidateCase{"EventPastTheEnd", [](auto& c) { c.states[1].clip.events[0].time = 0.75f; },
                     "event 'Hit' at 0.75 is outside the clip [0, 0.5]"},
        ValidateCase{"EventWithoutFunction",
                     [](auto& c) { c.states[1].clip.events[0].function.clear(); },
                     "state 'Attack': event with no function"},
        ValidateCase{"UnsortedEvents",
                     [](auto& c) {
                       // Pushing straight into the vector skips the sorting done by the builder's
                       // Event call. Blink is already there at 0.5, so 0.25 after it is out of
                       // order.
                       c.states[0].clip.events.push_back({0.25f, "Early", {}});
                     },
                     "state 'Idle': events are not in time order"},
        ValidateCase{"UnknownNext", [](auto& c) { c.states[1].next = "Sleep"; },
                     "state 'Attack': next state 'Sleep' does not exist"},
        ValidateCase{"NextOnALoop", [](auto& c) { c.states[0].next = "Attack"; },
                     "a looping clip never ends, so next 'Attack' is never used"},
        ValidateCase{"UnknownDefault", [](auto& c) { c.Default("Sleep"); },
                     "default state 'Sleep' does not exist"},
        ValidateCase{"DuplicateBool", [](auto& c) { c.Bool("moving", true); },
                     "duplicate bool 'moving'"},
        ValidateCase{"TransitionFromUnknown",
                     [](auto& c) { c.TransitionFrom("Sleep", "Idle").When("moving"); },
                     "transition #2 ('Sleep' -> 'Idle'): from state does not exist"},
        ValidateCase{"TransitionToUnknown",
                     [](auto& c) { c.TransitionFromAny("Sleep").When("moving"); },
                     "transition #2 (any -> 'Sleep'): to state does not exist"},
        ValidateCase{"TransitionToItself",
                     [](auto& c) { c.TransitionFrom("Idle", "Idle").When("moving"); },
                     "a state never transitions to itself"},
        ValidateCase{"UndeclaredBool",
                     [](auto& c) { c.transitions[0].boolConditions[0].first = "mvoing"; },
                     "transition #0 ('Attack' -> 'Idle'): condition on undeclared bool 'mvoing'"},
        ValidateCase{"NegativeExitTime", [](auto& c) { c.transitions[0].exitTime = -0.5f; },
                     "exit time -0.5 is not >= 0"},
        ValidateCase{"ExitTimePastAClipThatStops",
                     [](auto& c) { c.transitions[0].exitTime = 1.5f; },
                     "exit time 1.5 is past the end of a clip that does not loop"},
        ValidateCase{"AlwaysApplies", [](auto& c) { c.TransitionFrom("Idle", "Attack"); },
                     "has no condition and no exit time"}),
    [](const auto& p) { return p.param.label; });

TEST(AnimatorControllerValidate, ExitTimePastOneIsFineOnALoop) {
  AnimatorController controller = SoundController();
  // Idle loops, so its time counted in passes can grow beyond 1 and reach 3. The same field set to
  // 1.5 on Attack, which stops at its end, is a problem above. An exit time alone is also enough
  // to make a transition valid.
  controller.TransitionFrom("Idle", "Attack").ExitTime(3);
  EXPECT_THAT(controller.Validate(), IsEmpty());
}

TEST(AnimatorControllerValidate, EmptyControllerHasNoStates) {
  // The missing states are the whole report; no second message about a default state follows.
  EXPECT_THAT(AnimatorController{}.Validate(), ElementsAre("no states"));
}

}  // namespace
}  // namespace dash
