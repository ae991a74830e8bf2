/*
 * Drives an animator on a game object through whole runtime frames and checks which clip events
 * reach a component on the same object. The tests build a Fixture, pick a state with Play, step
 * the runtime, then read the calls that Walker recorded. Time comes from the runtime's clock, so
 * time scale, enabled flags and object activity all take part in the result.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"

namespace dash::test {
namespace {

constexpr float kDt = 0.05f;

// Receives clip events; may hide or destroy its object from one.
class Walker : public Behaviour {
 public:
  std::vector<std::string> calls;
  bool destroyOnDying = false;
  void CastAttack() { calls.push_back("CastAttack"); }
  void FinishAttack() { calls.push_back("FinishAttack"); }
  void RemoveAfterTime(float t) { calls.push_back("RemoveAfterTime " + std::to_string(t)); }
  void Remove() {
    calls.push_back("Remove");
    if (destroyOnDying) runtime().Destroy(gameObject());
  }
  DASH_MESSAGES()
};
const MessageTable& Walker::Messages() {
  // Clip events name their handler as text, so a handler that a clip should reach needs an entry
  // under that same name here.
  static const MessageTable t = MessageTable::Of<Walker>(
      &Behaviour::Messages(), {{"CastAttack", &Walker::CastAttack},
                               {"FinishAttack", &Walker::FinishAttack},
                               {"RemoveAfterTime", &Walker::RemoveAfterTime},
                               {"Remove", &Walker::Remove}});
  return t;
}

std::shared_ptr<const AnimatorController> WalkerController() {
  AnimatorController c;
  c.State("Running", 0.4f).Loop();
  c.State("Attack", 0.5f).Event(0.2f, "CastAttack").Event(0.5f, "FinishAttack").Next("Running");
  // Remove and Never share the time 0.3, so another event is still due in the same frame when
  // Remove destroys the object.
  c.State("Dying", 0.3f).Event(0.1f, "RemoveAfterTime", 2.0f).Event(0.3f, "Remove").Event(0.3f,
                                                                                        "Never");
  c.Default("Running");
  return std::move(c).Share();
}

struct Fixture {
  Runtime rt;
  // Members are built in declaration order: the runtime has to exist before the object, and the
  // object before its components.
  GameObject& o = rt.CreateObject("walker");
  Walker& w = o.AddComponent<Walker>();
  Animator& anim = o.AddComponent<Animator>(WalkerController());
};

TEST(AnimatorComponent, ReplayingTheCurrentStateEveryFrameStillReachesTheBlow) {
  Fixture f;
  f.anim.Play("Attack");
  // Six frames make 0.3 s, past the event at 0.2. If Play restarted the current state, its time
  // would return to zero before every frame and the blow would never come.
  for (int i = 0; i < 6; ++i) {
    f.anim.Play("Attack");  // an attack call every frame until the blow
    f.rt.Frame(kDt);
  }
  ASSERT_EQ(f.w.calls.size(), 1u);
  EXPECT_EQ(f.w.calls[0], "CastAttack");
  f.rt.Step(6, kDt);
  EXPECT_EQ(f.w.calls.back(), "FinishAttack");
  EXPECT_EQ(f.anim.CurrentState(), "Running");
}

TEST(AnimatorComponent, EventsReachSwitchedOffComponentsButNotWhileTheAnimatorIsOffOrTimeStands) {
  Fixture f;
  f.w.set_enabled(false);
  f.anim.Play("Attack");
  f.anim.set_enabled(false);
  // Twenty frames are one second, enough to pass both Attack events, so an empty list shows that
  // the clip did not move.
  f.rt.Step(20, kDt);
  EXPECT_TRUE(f.w.calls.empty());
  f.anim.set_enabled(true);
  f.rt.time().timeScale = 0;
  f.rt.Step(20, kDt);
  EXPECT_TRUE(f.w.calls.empty());
  f.rt.time().timeScale = 1;
  // 0.25 s passes CastAttack at 0.2 but not FinishAttack at 0.5, so the earlier steps added no
  // time.
  f.rt.Step(5, kDt);
  EXPECT_EQ(f.w.calls, (std::vector<std::string>{"CastAttack"}));
}

TEST(AnimatorComponent, AnEventOnTheLastFrameFiresAndMayDestroyTheObject) {
  Fixture f;
  f.w.destroyOnDying = true;
  Ref<GameObject> handle(f.o);
  f.anim.Play("Dying");
  f.rt.Step(10, kDt);
  EXPECT_FALSE(handle);
}

TEST(AnimatorComponent, EventArgumentsArrive) {
  Fixture f;
  f.anim.Play("Dying");
  f.rt.Step(3, kDt);
  ASSERT_FALSE(f.w.calls.empty());
  EXPECT_EQ(f.w.calls[0], "RemoveAfterTime 2.000000");
}

TEST(AnimatorComponent, ShowingTheObjectAgainRestartsFromTheDefaultState) {
  Fixture f;
  f.anim.Play("Attack");
  f.rt.Step(2, kDt);
  f.o.SetActive(false);
  f.o.SetActive(true);
  EXPECT_EQ(f.anim.CurrentState(), "Running");
  // Switching only the animator off keeps its state (a frozen pose).
  f.anim.Play("Attack");
  f.anim.set_enabled(false);
  f.anim.set_enabled(true);
  EXPECT_EQ(f.anim.CurrentState(), "Attack");
}

TEST(AnimatorComponent, UnscaledAnimatorsPlayWhilePausedAndSpeedMultipliesTime) {
  Fixture f;
  f.anim.set_unscaledTime(true);
  f.rt.time().timeScale = 0;
  f.anim.Play("Attack");
  f.rt.Step(5, kDt);  // 0.25 s
  EXPECT_EQ(f.w.calls, (std::vector<std::string>{"CastAttack"}));

  Fixture g;
  g.rt.time().timeScale = 0.5f;
  // 0.5 * 2 cancels out, so five frames move the clip by 0.25 s, as in the unscaled half above.
  g.anim.set_speed(2);  // a fighter at full speed in a slowed world
  g.anim.Play("Attack");
  g.rt.Step(5, kDt);
  EXPECT_EQ(g.w.calls, (std::vector<std::string>{"CastAttack"}));
}

}  // namespace
}  // namespace dash::test
