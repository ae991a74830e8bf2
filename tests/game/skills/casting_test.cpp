#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/enemies/enemy.h"
#include "game/fighter/throw_script.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/button_skill_1_left.h"
#include "game/skills/button_skill_1_right.h"
#include "game/skills/button_skill_2_left.h"
#include "game/skills/button_skill_2_right.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_script.h"
#include "game/skills/skill_two_side.h"
#include "tests/support/fighter_clips.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {
namespace {

constexpr float kCooldown = 2;
constexpr float kIdleDelay = 0.5f;

// FighterWorld's fighter (its strike, dash and health) with a throw, the three casting components,
// the technique helper and the five technique buttons, all ready and past the tap lock. The
// technique clips, 1 s each in clip time:
//   "Skill1Cast": hand seal at 0.1, slow motion 0.3 from 0.2 to 0.8, finish at 1.
//   "Skill2Cast": deeper slow motion 0.2 from 0.2 to 0.8, finish at 1.
//   "TwoSideCast": finish at 1.
// and "ScriptCast" (2 s, no events) for a script-style technique.
class CastingWorld {
 public:
  CastingWorld() {
    f.animator->SetController(Clips());
    {
      Runtime::BuildScope scope(rt());
      GameObject& o = *f.fighter;
      throwing = &o.AddComponent<ThrowScript>();
      skill1 = &Cast<Skill1>("Skill1Cast");
      skill2 = &Cast<Skill2>("Skill2Cast");
      twoSide = &Cast<SkillTwoSide>("TwoSideCast");
      helper = &o.AddComponent<SkillHelper>();
      left1 = &Button<ButtonSkill1Left>();
      right1 = &Button<ButtonSkill1Right>();
      left2 = &Button<ButtonSkill2Left>();
      right2 = &Button<ButtonSkill2Right>();
      side = &Button<ButtonSkill2Side>();
    }
    f.world.Seconds(kCooldown + 0.1f);  // every run starts cooling
  }

  Runtime& rt() { return f.rt(); }
  dash::test::SimWorld& world() { return f.world; }
  std::vector<AbstractButtonSkill*> Buttons() const { return {left1, right1, left2, right2, side}; }
  int Count(const std::string& event) const { return static_cast<int>(trace.Of(event).size()); }
  // Steps frames until `done`; gives up after `limit` frames. Returns the frames stepped.
  int StepUntil(const std::function<bool()>& done, int limit = 1200) {
    int frames = 0;
    while (!done() && frames < limit) {
      world().Step(1);
      ++frames;
    }
    return frames;
  }
  void RunToFinish() {
    const int before = Count("technique_finished");
    StepUntil([&] { return Count("technique_finished") > before; });
  }
  void Strike() { world().TapAt(0.8f, 0.5f); }

  TraceLines trace;
  FighterWorld f;
  ThrowScript* throwing = nullptr;
  Skill1* skill1 = nullptr;
  Skill2* skill2 = nullptr;
  SkillTwoSide* twoSide = nullptr;
  SkillHelper* helper = nullptr;
  AbstractButtonSkill* left1 = nullptr;
  AbstractButtonSkill* right1 = nullptr;
  AbstractButtonSkill* left2 = nullptr;
  AbstractButtonSkill* right2 = nullptr;
  AbstractButtonSkill* side = nullptr;

 private:
  static std::shared_ptr<const AnimatorController> Clips() {
    AnimatorController c;
    AddFighterClips(c);
    c.State("Skill1Cast", 1)
        .Event(0.1f, "MakeHandSealSound")
        .Event(0.2f, "Slowmotion")
        .Event(0.8f, "NormalTimeScale")
        .Event(1, "FinishSkillAttack1");
    c.State("Skill2Cast", 1)
        .Event(0.2f, "SlowTimeScale")
        .Event(0.8f, "NormalTimeScale")
        .Event(1, "FinishSkillAttack2");
    c.State("TwoSideCast", 1).Event(1, "FinishSkillAttack2Side");
    c.State("ScriptCast", 2);
    c.Default("Idle");
    return std::move(c).Share();
  }

  template <class C>
  C& Cast(const char* state) {
    C& cast = f.fighter->AddComponent<C>();
    cast.nameState = state;
    cast.delayToReturnIdle = kIdleDelay;
    return cast;
  }

  template <class B>
  B& Button() {
    GameObject& o = rt().CreateObject("technique button");
    B& button = o.AddComponent<B>();
    button.coolTimeMax = kCooldown;
    button.foreGround = &rt().CreateObject("overlay", &o.transform()).AddComponent<Image>();
    return button;
  }
};

// What a refused start must leave as it was.
struct Snapshot {
  std::string state;
  std::string facing;
  bool busy;
  bool canAttack;
  bool canThrow;
  std::vector<float> coolTimes;
  std::vector<bool> active;
  std::vector<float> fills;

  static Snapshot Of(const CastingWorld& c) {
    Snapshot s{c.f.State(), c.f.direction->currentDirection, c.f.skills->isUsingOneSkill,
               c.f.attack->canAttack, c.throwing->canThrow, {}, {}, {}};
    for (AbstractButtonSkill* b : c.Buttons()) {
      s.coolTimes.push_back(b->coolTime);
      s.active.push_back(b->isActive);
      s.fills.push_back(b->foreGround->fillAmount);
    }
    return s;
  }
  bool operator==(const Snapshot&) const = default;
};

struct RefusalCase {
  const char* name;
  std::function<void(CastingWorld&)> setup;
  std::function<AbstractButtonSkill*(CastingWorld&)> button;
  const char* why;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// A refused start through a ready button changes nothing and makes no sound; only the trace
// says why.
TEST_P(Refusals, ChangeNothingAndStaySilent) {
  const RefusalCase& rc = GetParam();
  CastingWorld c;
  rc.setup(c);
  AbstractButtonSkill* button = rc.button(c);
  ASSERT_TRUE(button->CanUseSkill());
  const Snapshot before = Snapshot::Of(c);
  const int refusals = c.Count("technique_refused");
  const int plays = static_cast<int>(c.world().audio->Plays().size());

  button->UseSkill();

  EXPECT_EQ(Snapshot::Of(c), before);
  EXPECT_EQ(static_cast<int>(c.world().audio->Plays().size()), plays);
  const auto refused = c.trace.Of("technique_refused");
  ASSERT_EQ(static_cast<int>(refused.size()), refusals + 1);
  EXPECT_NE(refused.back().find(std::string("\"why\":\"") + rc.why + "\""), std::string::npos)
      << refused.back();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, Refusals,
    ::testing::Values(
        RefusalCase{"FirstLeftWhileDashing", [](CastingWorld& c) { c.Strike(); },
                    [](CastingWorld& c) { return c.left1; }, "dashing"},
        RefusalCase{"SecondRightWhileDashing", [](CastingWorld& c) { c.Strike(); },
                    [](CastingWorld& c) { return c.right2; }, "dashing"},
        RefusalCase{"TwoSidedWhileDashing", [](CastingWorld& c) { c.Strike(); },
                    [](CastingWorld& c) { return c.side; }, "dashing"},
        RefusalCase{"FirstRightWhenDead", [](CastingWorld& c) { c.f.health->isDie = true; },
                    [](CastingWorld& c) { return c.right1; }, "dead"},
        RefusalCase{"SecondRightInTheDieState", [](CastingWorld& c) { c.f.animator->Play("Die"); },
                    [](CastingWorld& c) { return c.right2; }, "dying"},
        RefusalCase{"FirstLeftWhileTheSecondRuns", [](CastingWorld& c) { c.left2->UseSkill(); },
                    [](CastingWorld& c) { return c.left1; }, "busy"},
        RefusalCase{"SecondLeftWhileTheFirstRuns", [](CastingWorld& c) { c.right1->UseSkill(); },
                    [](CastingWorld& c) { return c.left2; }, "busy"},
        RefusalCase{"TwoSidedWhileTheFirstRuns", [](CastingWorld& c) { c.left1->UseSkill(); },
                    [](CastingWorld& c) { return c.side; }, "busy"},
        RefusalCase{"FirstRightWhileAThrowHoldsTheLock",
                    [](CastingWorld& c) { c.f.skills->SetUsingOneSkill(); },
                    [](CastingWorld& c) { return c.right1; }, "busy"},
        RefusalCase{"TwoSidedInItsOwnState",
                    [](CastingWorld& c) { c.f.animator->Play("TwoSideCast"); },
                    [](CastingWorld& c) { return c.side; }, "own_state"}),
    [](const auto& p) { return std::string(p.param.name); });

struct StartCase {
  const char* name;
  std::function<AbstractButtonSkill*(CastingWorld&)> button;
  const char* state;
  const char* facingBefore;
  const char* facingAfter;
  const char* slot;
  const char* side;
  // Indices into Buttons(): the ones the start freezes.
  std::vector<int> frozen;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class Starts : public ::testing::TestWithParam<StartCase> {};

// An accepted start turns the fighter (the two-sided one does not), claims the lock, keeps the
// strike and the throw off, freezes its own buttons only and plays its state.
TEST_P(Starts, TurnLockFreezeAndPlay) {
  const StartCase& sc = GetParam();
  CastingWorld c;
  c.f.direction->changeDirection(sc.facingBefore);

  sc.button(c)->UseSkill();

  EXPECT_EQ(c.f.State(), sc.state);
  EXPECT_EQ(c.f.direction->currentDirection, sc.facingAfter);
  EXPECT_TRUE(c.f.skills->isUsingOneSkill);
  EXPECT_FALSE(c.f.attack->canAttack);
  EXPECT_FALSE(c.throwing->canThrow);
  const auto buttons = c.Buttons();
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    SCOPED_TRACE(i);
    const bool frozen = std::find(sc.frozen.begin(), sc.frozen.end(), i) != sc.frozen.end();
    EXPECT_EQ(buttons[i]->isActive, !frozen);
    if (frozen) {
      EXPECT_FLOAT_EQ(buttons[i]->foreGround->fillAmount, 1);
    }
  }
  const auto started = c.trace.Of("technique_started");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NE(started[0].find(std::string("\"slot\":\"") + sc.slot + "\""), std::string::npos);
  EXPECT_NE(started[0].find(std::string("\"side\":\"") + sc.side + "\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Starts,
    ::testing::Values(
        StartCase{"FirstLeft", [](CastingWorld& c) { return c.left1; }, "Skill1Cast", "right",
                  "left", "skill1", "left", {0, 1}},
        StartCase{"FirstRight", [](CastingWorld& c) { return c.right1; }, "Skill1Cast", "left",
                  "right", "skill1", "right", {0, 1}},
        StartCase{"SecondLeft", [](CastingWorld& c) { return c.left2; }, "Skill2Cast", "right",
                  "left", "skill2", "left", {2, 3}},
        StartCase{"SecondRight", [](CastingWorld& c) { return c.right2; }, "Skill2Cast", "left",
                  "right", "skill2", "right", {2, 3}},
        StartCase{"TwoSided", [](CastingWorld& c) { return c.side; }, "TwoSideCast", "left",
                  "left", "two_side", "both", {4}}),
    [](const auto& p) { return std::string(p.param.name); });

// Between the finish and the return to idle the technique's state still holds its last frame:
// the left start refuses it, the right start (no such test) plays the technique anew, all the
// way to a second finish.
TEST(OwnState, LeftRefusedWhileItHoldsRightStartsItAnew) {
  struct Pair {
    const char* state;
    AbstractButtonSkill* CastingWorld::*left;
    AbstractButtonSkill* CastingWorld::*right;
  };
  for (Pair pair : {Pair{"Skill1Cast", &CastingWorld::left1, &CastingWorld::right1},
                    Pair{"Skill2Cast", &CastingWorld::left2, &CastingWorld::right2}}) {
    SCOPED_TRACE(pair.state);
    CastingWorld c;
    AbstractButtonSkill& left = *(c.*pair.left);
    AbstractButtonSkill& right = *(c.*pair.right);
    left.UseSkill();
    c.RunToFinish();
    ASSERT_EQ(c.Count("technique_finished"), 1);
    ASSERT_EQ(c.f.State(), pair.state);
    ASSERT_FALSE(c.f.skills->isUsingOneSkill);
    left.coolTime = right.coolTime = -1;

    left.UseSkill();
    EXPECT_FALSE(c.f.skills->isUsingOneSkill);
    EXPECT_FLOAT_EQ(left.coolTime, -1);
    const auto refused = c.trace.Of("technique_refused");
    ASSERT_FALSE(refused.empty());
    EXPECT_NE(refused.back().find("\"why\":\"own_state\""), std::string::npos);

    right.UseSkill();
    EXPECT_TRUE(c.f.skills->isUsingOneSkill);
    EXPECT_FLOAT_EQ(right.coolTime, kCooldown);
    EXPECT_EQ(c.f.direction->currentDirection, "right");
    c.RunToFinish();
    EXPECT_EQ(c.Count("technique_finished"), 2);
    EXPECT_FALSE(c.f.skills->isUsingOneSkill);
  }
}

// The clip's slow motion stretches the technique in real time: 0.2 s, then 0.6 clip seconds at
// 0.3 (2 s), then 0.2 s: 2.4 s, 144 frames. The clip sets the time back itself.
TEST(SlowMotion, SlowedClipLastsLongerAndSetsTimeBack) {
  CastingWorld c;
  c.left1->UseSkill();
  const int frames = c.StepUntil([&] { return c.Count("technique_finished") == 1; });
  EXPECT_GE(frames, 141);
  EXPECT_LE(frames, 147);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// The finish lets the fighter strike and throw at once and releases the lock; it stays in the
// technique's last pose for delayToReturnIdle and then stands idle.
TEST(Finish, StrikeAndThrowAtOnceIdleAfterTheDelay) {
  CastingWorld c;
  c.right2->UseSkill();
  c.RunToFinish();
  EXPECT_TRUE(c.f.attack->canAttack);
  EXPECT_TRUE(c.throwing->canThrow);
  EXPECT_FALSE(c.f.skills->isUsingOneSkill);
  EXPECT_TRUE(c.left2->isActive);
  EXPECT_TRUE(c.right2->isActive);
  c.world().Seconds(kIdleDelay - 0.05f);
  EXPECT_EQ(c.f.State(), "Skill2Cast");
  c.world().Seconds(0.1f);
  EXPECT_EQ(c.f.State(), "Idle");
}

TEST(Finish, TapStrikeWorksTheFrameAfter) {
  CastingWorld c;
  c.side->UseSkill();
  c.RunToFinish();
  c.Strike();
  EXPECT_EQ(c.f.State(), "Move");
  EXPECT_FALSE(c.f.attack->canAttack);
}

// A technique that played dead is alive again at its finish; a fighter whose bar ran out during
// it stays dead.
TEST(Finish, ClearsPlayedDeathOnlyForALivingFighter) {
  for (bool barEmpty : {false, true}) {
    SCOPED_TRACE(barEmpty ? "bar empty" : "bar left");
    CastingWorld c;
    c.left1->UseSkill();
    c.f.health->isDie = true;
    if (barEmpty) c.f.bar->current_Health = 0;
    c.RunToFinish();
    EXPECT_EQ(c.f.health->isDie, barEmpty);
  }
}

struct CancelCase {
  const char* name;
  std::function<AbstractButtonSkill*(CastingWorld&)> button;
  float scaleAtCut;  // the clip's slow motion in force when the boss arrives
  const char* slot;
  const char* side;
  std::vector<int> own;  // the slot's buttons in Buttons()
  friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
};

class BossArrival : public ::testing::TestWithParam<CancelCase> {};

// The boss arrives mid-technique: the time scale the clip lowered stays lowered, the fighter
// stands idle with strike and throw back, the lock is free and the slot's buttons count down
// again; the cut clip never reaches its finish.
TEST_P(BossArrival, LeavesNothingFrozenOrLockedButKeepsTheTimeScale) {
  const CancelCase& cc = GetParam();
  CastingWorld c;
  cc.button(c)->UseSkill();
  c.world().Seconds(0.3f);
  ASSERT_FLOAT_EQ(Time::timeScale(), cc.scaleAtCut);

  c.f.skills->CancelSkill();

  EXPECT_FLOAT_EQ(Time::timeScale(), cc.scaleAtCut);
  EXPECT_FALSE(c.f.skills->isUsingOneSkill);
  EXPECT_TRUE(c.f.attack->canAttack);
  EXPECT_TRUE(c.throwing->canThrow);
  EXPECT_EQ(c.f.State(), "Idle");
  const auto cancelled = c.trace.Of("technique_cancelled");
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_NE(cancelled[0].find(std::string("\"slot\":\"") + cc.slot + "\""), std::string::npos);
  EXPECT_NE(cancelled[0].find(std::string("\"side\":\"") + cc.side + "\""), std::string::npos);

  std::vector<float> before;
  for (int i : cc.own) before.push_back(c.Buttons()[i]->coolTime);
  c.world().Step(10);
  EXPECT_FLOAT_EQ(Time::timeScale(), cc.scaleAtCut);
  for (std::size_t k = 0; k < cc.own.size(); ++k) {
    AbstractButtonSkill* b = c.Buttons()[cc.own[k]];
    EXPECT_TRUE(b->isActive);
    EXPECT_LT(b->coolTime, before[k]);
    EXPECT_LT(b->foreGround->fillAmount, 1);
  }

  c.Strike();
  EXPECT_EQ(c.f.State(), "Move");
  c.world().Seconds(4);
  EXPECT_EQ(c.Count("technique_finished"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, BossArrival,
    ::testing::Values(CancelCase{"FirstSlowed", [](CastingWorld& c) { return c.left1; },
                                 0.3f, "skill1", "left", {0, 1}},
                      CancelCase{"SecondSlowedDeeper", [](CastingWorld& c) { return c.right2; },
                                 0.2f, "skill2", "right", {2, 3}},
                      CancelCase{"TwoSided", [](CastingWorld& c) { return c.side; }, 1, "two_side",
                                 "both", {4}}),
    [](const auto& p) { return std::string(p.param.name); });

// With no technique in progress the boss interruption leaves a running strike alone.
TEST(BossArrival, WithoutATechniqueLeavesAStrikeAlone) {
  CastingWorld c;
  c.Strike();
  ASSERT_EQ(c.f.State(), "Move");
  c.f.skills->CancelSkill();
  EXPECT_EQ(c.f.State(), "Move");
  EXPECT_FALSE(c.f.attack->canAttack);
  EXPECT_EQ(c.Count("technique_cancelled"), 0);
}

// The finishing technique of a won boss sequence: no refusal tests, no buttons, no turn.
TEST(MeetBoss, StartsWithoutTestsButtonsOrTurn) {
  CastingWorld c;
  c.f.direction->changeDirection("left");
  c.f.skills->SetUsingOneSkill();  // the sequence claims the lock when it is won
  const Snapshot before = Snapshot::Of(c);

  c.skill1->UseSkillWhenMeetBoss();

  const Snapshot after = Snapshot::Of(c);
  EXPECT_EQ(after.state, "Skill1Cast");
  EXPECT_EQ(after.facing, "left");
  EXPECT_TRUE(after.busy);
  EXPECT_FALSE(after.canAttack);
  EXPECT_FALSE(after.canThrow);
  EXPECT_EQ(after.coolTimes, before.coolTimes);
  EXPECT_EQ(after.active, before.active);
  c.RunToFinish();
  EXPECT_FALSE(c.f.skills->isUsingOneSkill);
  EXPECT_TRUE(c.f.attack->canAttack);
}

// The hand-seal clip event reaches every casting component on the fighter; the sound plays
// once, and not at all with sound switched off.
TEST(HandSeal, PlaysOnceWhenSoundIsOn) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    CastingWorld c;
    SoundManager::Instance->isSoundEnable = soundOn;
    c.left1->UseSkill();
    c.RunToFinish();
    EXPECT_EQ(c.f.PlaysOf("miss"), soundOn ? 1 : 0);
  }
}

// A walker in reach strikes the fighter every second. Between SetBatTu and SetBinhThuong its
// blows land (the hit sounds play) but cost no health.
TEST(Invulnerability, EnemyBlowsCostNothingUntilSwitchedBack) {
  CastingWorld c;
  Enemy* enemy = nullptr;
  {
    Runtime::BuildScope scope(c.rt());
    GameObject& o = c.rt().CreateObject("walker");
    o.set_tag("Enemy");
    o.transform().SetPosition({1.6f, 1, 0});
    o.AddComponent<Rigidbody2D>().gravityScale = 0;
    o.AddComponent<BoxCollider2D>(Vec2{0.6f, 1.6f}, Vec2{}, true);
    AnimatorController clips;
    clips.State("Running", 1).Loop();
    clips.State("Idle", 1).Loop();
    clips.State("Attack", 0.5f).Event(0.3f, "CastAttack").Event(0.5f, "FinishAttack");
    clips.Default("Running");
    o.AddComponent<Animator>(std::move(clips).Share());
    enemy = &o.AddComponent<Enemy>();
    enemy->moveSpeed = 0;
    enemy->attackLength = 1.5f;
    enemy->ATTACK_COOLDOWN = 1;
  }
  const float full = c.f.bar->current_Health;
  c.helper->SetBatTu();
  c.world().Seconds(2.5f);
  EXPECT_GE(c.f.HitSounds(), 2);
  EXPECT_FLOAT_EQ(c.f.bar->current_Health, full);
  EXPECT_EQ(c.Count("fighter_hit"), 0);

  c.helper->SetBinhThuong();
  c.world().Seconds(1.1f);
  EXPECT_EQ(c.Count("fighter_hit"), 1);
  EXPECT_FLOAT_EQ(c.f.bar->current_Health, full - 1);
}

// The script-style base: its start keeps strike and throw off and stops a pending return to idle;
// its finish gives them back and returns to idle after delayToReturnIdle.
TEST(ScriptStyle, StartAndFinishDriveStrikeThrowAndIdle) {
  CastingWorld c;
  SkillScript* script = nullptr;
  {
    Runtime::BuildScope scope(c.rt());
    script = &c.f.fighter->AddComponent<SkillScript>();
    script->delayToReturnIdle = kIdleDelay;
  }
  c.world().Step(1);
  ASSERT_EQ(script->attackControl, c.f.attack);
  ASSERT_EQ(script->throwScript, c.throwing);

  c.f.attack->AutoReturn(0.1f);
  c.f.animator->Play("ScriptCast");
  script->StartUseSkill();
  c.world().Seconds(0.5f);
  EXPECT_FALSE(c.f.attack->canAttack);
  EXPECT_FALSE(c.throwing->canThrow);
  EXPECT_EQ(c.f.State(), "ScriptCast");

  c.f.skills->SetUsingOneSkill();  // the subclass's claim
  script->FinishSkillAttack();
  EXPECT_TRUE(c.f.attack->canAttack);
  EXPECT_TRUE(c.throwing->canThrow);
  EXPECT_FALSE(c.f.skills->isUsingOneSkill);
  c.world().Seconds(kIdleDelay + 0.05f);
  EXPECT_EQ(c.f.State(), "Idle");
}

// Each technique event names its slot and side: a start, a refusal by a cooling button, a
// refusal by the one-technique rule, a finish and a boss interruption.
TEST(Trace, TechniqueEventsCarrySlotAndSide) {
  CastingWorld c;
  auto has = [](const std::string& line, const char* slot, const char* side) {
    return line.find(std::string("\"slot\":\"") + slot + "\"") != std::string::npos &&
           line.find(std::string("\"side\":\"") + side + "\"") != std::string::npos;
  };
  c.right2->UseSkill();
  c.left1->UseSkill();
  c.RunToFinish();
  c.left2->UseSkill();
  c.side->UseSkill();
  c.f.skills->CancelSkill();

  const auto started = c.trace.Of("technique_started");
  const auto refused = c.trace.Of("technique_refused");
  const auto finished = c.trace.Of("technique_finished");
  const auto cancelled = c.trace.Of("technique_cancelled");
  ASSERT_EQ(started.size(), 2u);
  ASSERT_EQ(refused.size(), 2u);
  ASSERT_EQ(finished.size(), 1u);
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_TRUE(has(started[0], "skill2", "right")) << started[0];
  EXPECT_TRUE(has(refused[0], "skill1", "left")) << refused[0];
  EXPECT_TRUE(has(finished[0], "skill2", "right")) << finished[0];
  EXPECT_TRUE(has(refused[1], "skill2", "left")) << refused[1];
  EXPECT_NE(refused[1].find("\"why\":\"cooling\""), std::string::npos);
  EXPECT_TRUE(has(started[1], "two_side", "both")) << started[1];
  EXPECT_TRUE(has(cancelled[0], "two_side", "both")) << cancelled[0];
}

}  // namespace
}  // namespace dash::game::test
