/*
 * Checks coroutines that belong to a component: when they start, wait, resume and end. A test
 * starts a routine on a Worker, steps the runtime by frames of 0.1 s and reads what the routine
 * wrote into the worker's log or a counter. A routine's body runs at once up to its first wait, so
 * text logged before a co_await appears without a frame passing, while text after it needs enough
 * scaled time or frames.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "tests/engine/core/hook_log.h"

namespace dash::test {
namespace {

constexpr float kDt = 0.1f;

// A component whose routines write into a log, started from the test.
class Worker : public Behaviour {
 public:
  std::vector<std::string> log;

  Routine WaitThenMark(float seconds, std::string mark) {
    log.push_back("begin " + mark);
    co_await WaitForSeconds(seconds);
    log.push_back(mark);
  }
  // Never ends by itself. The counter belongs to the caller and must exist for as long as frames
  // are stepped.
  Routine FrameLoop(int* frames) {
    while (true) {
      co_await NextFrame();
      ++*frames;
    }
  }
  Routine Inner() {
    log.push_back("inner begin");
    co_await WaitForSeconds(0.15f);
    log.push_back("inner end");
  }
  Routine Outer() {
    log.push_back("outer begin");
    co_await Inner();
    log.push_back("outer end");
  }
  Routine StopsItself() {
    log.push_back("before stop");
    // This is called from inside the running routine, which carries on to its next co_await and is
    // not resumed from there.
    StopAllRoutines();
    co_await NextFrame();
    log.push_back("after stop");
  }
};

// A runtime with one object and one worker. The members are initialised in the order they are
// declared, so rt has to come first: the two references point to things created through it.
struct Fixture {
  Runtime rt;
  GameObject& object = rt.CreateObject("worker");
  Worker& w = object.AddComponent<Worker>();
};

TEST(Routines, RunSynchronouslyUpToTheirFirstWait) {
  Fixture f;
  f.w.StartRoutine(f.w.WaitThenMark(1, "done"));
  EXPECT_EQ(f.w.log, (std::vector<std::string>{"begin done"}));
}

TEST(Routines, ScaledWaitsEndAfterTheirTimeAndNeverWhileTimeStands) {
  struct Case {
    float wait;
    float scale;
    int frames;
    bool done;
  };
  // Frames of 0.1 s. A wait started in a frame counts from the next frame on.
  const Case cases[] = {
      {0.25f, 1, 2, false}, {0.25f, 1, 3, true},  {0.25f, 0.5f, 5, false}, {0.25f, 0.5f, 6, true},
      {0.0f, 1, 0, false},  {0.0f, 1, 1, true},   {-1.0f, 1, 1, true},     {0.5f, 0, 500, false},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.rt.time().timeScale = c.scale;
    f.w.StartRoutine(f.w.WaitThenMark(c.wait, "done"));
    f.rt.Step(c.frames, kDt);
    // The log holds the "begin" line from the start, so a second entry means that the wait has
    // ended.
    bool done = f.w.log.size() == 2;
    EXPECT_EQ(done, c.done) << "wait " << c.wait << " scale " << c.scale << " frames " << c.frames;
  }
}

TEST(Routines, OneFrameWaitsKeepCyclingWhileTimeStands) {
  Fixture f;
  int frames = 0;
  f.w.StartRoutine(f.w.FrameLoop(&frames));
  f.rt.time().timeScale = 0;
  f.rt.Step(5, kDt);
  // NextFrame counts frames and not time, so it resumes five times although deltaTime is 0.
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(f.rt.time().deltaTime, 0.0f);
}

TEST(Routines, StopByNameStopsEveryRoutineOfThatNameOnly) {
  Fixture f;
  f.w.StartRoutine("BackToIdle", f.w.WaitThenMark(0.2f, "a"));
  f.w.StartRoutine("BackToIdle", f.w.WaitThenMark(0.2f, "b"));
  f.w.StartRoutine("BackToMove", f.w.WaitThenMark(0.2f, "c"));
  f.w.StopRoutine("BackToIdle");
  EXPECT_FALSE(f.w.IsRoutineRunning("BackToIdle"));
  EXPECT_TRUE(f.w.IsRoutineRunning("BackToMove"));
  f.rt.Step(5, kDt);
  EXPECT_EQ(f.w.log.back(), "c");
  // The "begin" lines of the stopped routines remain in the log; only their final marks must be
  // missing.
  EXPECT_EQ(std::count(f.w.log.begin(), f.w.log.end(), "a"), 0);
  EXPECT_EQ(std::count(f.w.log.begin(), f.w.log.end(), "b"), 0);
}

TEST(Routines, StopByIdStopsOnlyThatOne) {
  Fixture f;
  RoutineId a = f.w.StartRoutine(f.w.WaitThenMark(0.2f, "a"));
  f.w.StartRoutine(f.w.WaitThenMark(0.2f, "b"));
  f.w.StopRoutine(a);
  f.rt.Step(5, kDt);
  EXPECT_EQ(f.w.log, (std::vector<std::string>{"begin a", "begin b", "b"}));
}

TEST(Routines, KeepRunningWhileTheComponentIsOffButEndWhenTheObjectIsHiddenOrDestroyed) {
  Fixture f;
  f.w.StartRoutine(f.w.WaitThenMark(0.2f, "off"));
  f.w.set_enabled(false);
  f.rt.Step(5, kDt);
  EXPECT_EQ(f.w.log.back(), "off");

  f.w.set_enabled(true);
  f.w.StartRoutine(f.w.WaitThenMark(0.2f, "hidden"));
  f.object.SetActive(false);
  // Showing the object again does not bring back the routine that hiding it ended, so the last
  // line stays "begin hidden".
  f.object.SetActive(true);
  f.rt.Step(5, kDt);
  EXPECT_NE(f.w.log.back(), "hidden");

  Ref<Worker> handle(f.w);
  f.w.StartRoutine(f.w.WaitThenMark(0.2f, "destroyed"));
  f.rt.Destroy(f.object);
  f.rt.Step(5, kDt);
  EXPECT_FALSE(handle);
  // Counts routines in the whole runtime, so this also shows that the destroyed worker's routine
  // is no longer held anywhere.
  EXPECT_EQ(f.rt.routines().live_count(), 0u);
}

TEST(Routines, HiddenObjectStartsNoRoutine) {
  Fixture f;
  f.object.SetActive(false);
  // An id of 0 means nothing was started. The log is empty because the body did not even run up to
  // its first wait.
  EXPECT_EQ(f.w.StartRoutine(f.w.WaitThenMark(0.1f, "x")), 0u);
  EXPECT_TRUE(f.w.log.empty());
}

TEST(Routines, AwaitingANestedRoutineContinuesWhenItEnds) {
  Fixture f;
  f.w.StartRoutine("outer", f.w.Outer());
  EXPECT_EQ(f.w.log, (std::vector<std::string>{"outer begin", "inner begin"}));
  // After one frame 0.1 s has passed, less than the inner wait of 0.15 s. The second frame passes
  // it, and the outer routine continues in that same frame, not one later.
  f.rt.Step(1, kDt);
  EXPECT_EQ(f.w.log.size(), 2u);
  f.rt.Step(1, kDt);
  EXPECT_EQ(f.w.log, (std::vector<std::string>{"outer begin", "inner begin", "inner end",
                                                "outer end"}));
  EXPECT_FALSE(f.w.IsRoutineRunning("outer"));
}

TEST(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Fixture f;
  f.w.StartRoutine(f.w.StopsItself());
  f.rt.Step(3, kDt);
  EXPECT_EQ(f.w.log, (std::vector<std::string>{"before stop"}));
}

TEST(Routines, RepeatedCallWithNoDelayRunsAtOnceThenEveryPeriod) {
  Fixture f;
  int calls = 0;
  f.w.InvokeRepeating("CountTime", [&] { ++calls; }, 0, 0.5f);
  EXPECT_EQ(calls, 1);
  // Six frames are 0.6 s, enough for one further call at 0.5 s but not for the one at 1 s.
  f.rt.Step(6, kDt);
  EXPECT_EQ(calls, 2);
  f.rt.time().timeScale = 0;
  f.rt.Step(50, kDt);
  EXPECT_EQ(calls, 2);
  // Time runs again before the next steps, so only the cancellation can keep the count at 2 during
  // these 2 s.
  f.rt.time().timeScale = 1;
  f.w.CancelInvoke("CountTime");
  f.rt.Step(20, kDt);
  EXPECT_EQ(calls, 2);
}

TEST(Routines, RepeatedCallWithADelayFirstFiresAfterIt) {
  Fixture f;
  int calls = 0;
  f.w.InvokeRepeating("combo", [&] { ++calls; }, 0.1f, 0.15f);
  EXPECT_EQ(calls, 0);
  // One frame of 0.1 s covers the delay, so the first call comes in this very frame.
  f.rt.Step(1, kDt);
  EXPECT_EQ(calls, 1);
  f.rt.Step(4, kDt);  // 0.4 s after the first call: two more periods of 0.15 s
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace dash::test
