/*
 * Builds the fighter and walker animator controllers, checks their states, loops and events as
 * plain data, then plays them in a simulated world. The data tests look a state up by name and
 * read its clip. The playing tests put an Animator and an EventLog on one object, step the world
 * once, call Play and let simulated time run. The clip events then reach the log by name through
 * its message table, and the log keeps each call with the state time it came at. That order
 * matters: the log reads the time from the Animator beside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "game/art/fighter_controllers.h"
#include "game/art/walker_controllers.h"
#include "tests/support/sim_world.h"

namespace dash::game::art {
namespace {

// Records the clip events the base controllers call, with the state time they arrived at.
class EventLog : public Behaviour {
 public:
  struct Call {
    std::string name;
    float at;
    // Stays -1 for the events without an argument, so a test can tell Remove (-1) from
    // RemoveAfterTime with its delay (0.5).
    float arg = -1;
  };
  std::vector<Call> calls;

  void Attack() { Log("Attack"); }
  void ThrowItem() { Log("ThrowItem"); }
  void CastAttack() { Log("CastAttack"); }
  void FinishAttack() { Log("FinishAttack"); }
  void Remove() { Log("Remove"); }
  void RemoveAfterTime(float t) { Log("RemoveAfterTime", t); }
  DASH_MESSAGES()

 private:
  // Takes the time from the Animator on the same object while the event is being delivered, so
  // EventLog needs an Animator beside it.
  void Log(const char* name, float arg = -1) {
    calls.push_back({name, GetComponent<Animator>()->StateTime(), arg});
  }
};

const MessageTable& EventLog::Messages() {
  // Built once, on the first call, and shared by every EventLog. The strings are what clip events
  // are matched by, so they must equal the function names the controllers write into their clips.
  static const MessageTable t = MessageTable::Of<EventLog>(
      &Behaviour::Messages(), {{"Attack", &EventLog::Attack},
                               {"ThrowItem", &EventLog::ThrowItem},
                               {"CastAttack", &EventLog::CastAttack},
                               {"FinishAttack", &EventLog::FinishAttack},
                               {"Remove", &EventLog::Remove},
                               {"RemoveAfterTime", &EventLog::RemoveAfterTime}});
  return t;
}

// Turns the negative index of an unknown name into nullptr. The pointer leads into c.states, so it
// is good only while that controller lives and its list of states does not change.
const AnimatorState* Find(const AnimatorController& c, const std::string& name) {
  int i = c.FindState(name);
  return i < 0 ? nullptr : &c.states[static_cast<size_t>(i)];
}

TEST(FighterControllers, HaveEveryBaseStateWithItsLoopingAndEvents) {
  auto c = FighterControllers::Make(4);
  EXPECT_TRUE(c->Validate().empty());
  EXPECT_EQ(c->defaultState, "Idle");
  struct Expect {
    const char* state;
    bool loops;
    const char* event;  // nullptr: no event
  };
  const Expect table[] = {{"Idle", true, nullptr},      {"Move", true, nullptr},
                          {"Attack1", false, "Attack"}, {"Attack2", false, "Attack"},
                          {"Attack3", false, "Attack"}, {"Attack4", false, "Attack"},
                          {"Die", false, nullptr},      {"Throw", false, "ThrowItem"},
                          {"FastMove", true, nullptr},  {"Defend", false, nullptr}};
  for (const Expect& e : table) {
    const AnimatorState* s = Find(*c, e.state);
    ASSERT_NE(s, nullptr) << e.state;
    EXPECT_EQ(s->clip.loop, e.loops) << e.state;
    // Nothing goes back to "Idle" on its own: the game plays it.
    EXPECT_TRUE(s->next.empty()) << e.state;
    if (!e.event) {
      EXPECT_TRUE(s->clip.events.empty()) << e.state;
      continue;
    }
    // Stops the test here if the count is wrong, since the next lines read events[0].
    ASSERT_EQ(s->clip.events.size(), 1u) << e.state;
    EXPECT_EQ(s->clip.events[0].function, e.event);
    // The blow lands inside the clip, well before its end, so the strike never waits.
    EXPECT_GT(s->clip.events[0].time, 0) << e.state;
    // A clip of 0.5 s, for instance, must strike before 0.3 s.
    EXPECT_LT(s->clip.events[0].time, s->clip.length * 0.6f) << e.state;
  }
  EXPECT_EQ(Find(*c, "Attack5"), nullptr);
}

TEST(FighterControllers, AttackCountSetsTheComboAndBadCountsStillGiveOneAttack) {
  EXPECT_NE(Find(*FighterControllers::Make(6), "Attack6"), nullptr);
  std::vector<std::string> lines;
  // The sink holds a reference to `lines`, so the old sink goes back as soon as Make has returned,
  // before `lines` can go out of scope.
  LogSink old = SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  auto one = FighterControllers::Make(0);
  SetLogSink(old);
  EXPECT_NE(Find(*one, "Attack1"), nullptr);
  EXPECT_EQ(Find(*one, "Attack2"), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("attack count 0"), std::string::npos);
}

TEST(FighterControllers, KitsExtendTheBaseStatesWithoutLosingTheirDefault) {
  AnimatorController c;
  c.State("Skill2", 0.8f);
  // The default is chosen before the base states come in, so AddBaseStates has to respect a
  // default that is already set. Make, which starts with none, ends up with "Idle".
  c.Default("Skill2");
  FighterControllers::AddBaseStates(c, 3, {});
  EXPECT_EQ(c.defaultState, "Skill2");
  EXPECT_GE(c.FindState("Attack3"), 0);
  EXPECT_TRUE(c.Validate().empty());
}

TEST(FighterControllers, StrikeAndThrowCallTheirEventOnceAtTheBlowAndHoldTheLastFrame) {
  test::SimWorld world;
  GameObject& fighter = world.rt().CreateObject("fighter");
  FighterTimings timings;
  auto& anim = fighter.AddComponent<Animator>(FighterControllers::Make(2, timings));
  auto& log = fighter.AddComponent<EventLog>();
  world.Step(1);
  for (const char* state : {"Attack2", "Throw"}) {
    // Both states share one log, so without this the Throw round would still count the Attack
    // call.
    log.calls.clear();
    anim.Play(state);
    world.Seconds(1.0f);
    ASSERT_EQ(log.calls.size(), 1u) << state;
    const bool attack = std::string(state) != "Throw";
    EXPECT_EQ(log.calls[0].name, attack ? "Attack" : "ThrowItem");
    // Blow and release are fractions of their clips: a 0.5 s clip with a fraction of 0.4 would
    // strike at 0.2 s.
    float blow =
        attack ? timings.attack * timings.attackBlow : timings.throwClip * timings.throwRelease;
    // An event goes out on the frame that reaches its time, so the logged time may be up to one
    // frame late.
    EXPECT_NEAR(log.calls[0].at, blow, test::SimWorld::kFrame + 1e-4f) << state;
    EXPECT_EQ(anim.CurrentState(), state) << "held until the game plays Idle";
  }
}

TEST(WalkerControllers, HaveTheWalkerStatesAndAttackEventsInOrder) {
  auto c = WalkerControllers::Make();
  EXPECT_TRUE(c->Validate().empty());
  for (const char* s : {"Running", "Idle", "Attack", "Defend", "Dying", "Stun"}) {
    EXPECT_NE(Find(*c, s), nullptr) << s;
  }
  EXPECT_TRUE(Find(*c, "Running")->clip.loop);
  EXPECT_TRUE(Find(*c, "Idle")->clip.loop);
  EXPECT_TRUE(Find(*c, "Stun")->clip.loop);
  EXPECT_FALSE(Find(*c, "Dying")->clip.loop);
  const AnimationClip& attack = Find(*c, "Attack")->clip;
  ASSERT_EQ(attack.events.size(), 2u);
  EXPECT_EQ(attack.events[0].function, "CastAttack");
  EXPECT_EQ(attack.events[1].function, "FinishAttack");
  EXPECT_LT(attack.events[0].time, attack.events[1].time);
  EXPECT_FLOAT_EQ(attack.events[1].time, attack.length);
}

TEST(WalkerControllers, DyingEndsWithTheChosenRemoval) {
  struct Case {
    float removeDelay;
    const char* event;
    float arg;
  };
  // A delay of zero or more is expected to be handed on as the argument of RemoveAfterTime; the
  // negative one selects Remove, which has no argument.
  for (const Case& k : {Case{0.5f, "RemoveAfterTime", 0.5f}, Case{-1, "Remove", -1}}) {
    test::SimWorld world;
    GameObject& enemy = world.rt().CreateObject("enemy");
    WalkerTimings timings;
    timings.removeDelay = k.removeDelay;
    auto& anim = enemy.AddComponent<Animator>(WalkerControllers::Make(timings));
    auto& log = enemy.AddComponent<EventLog>();
    world.Step(1);
    anim.Play("Dying");
    world.Seconds(timings.dying * 0.9f);
    EXPECT_TRUE(log.calls.empty()) << "nothing before the end";
    // Brings the total to 1.9 times the clip, well past its end, so an event that repeated while
    // the last frame is held would show up as a second call.
    world.Seconds(timings.dying);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].name, k.event);
    // No frame of slack here, unlike the strike: the event sits on the clip's end, where the held
    // state time is expected to equal the length.
    EXPECT_FLOAT_EQ(log.calls[0].at, timings.dying);
    EXPECT_FLOAT_EQ(log.calls[0].arg, k.arg);
  }
}

}  // namespace
}  // namespace dash::game::art
