#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/fighter/counter_script.h"
#include "game/fighter/mediator.h"
#include "game/flow/game_manager_test.h"
#include "game/kits/veyl_skill.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/skill1.h"
#include "game/waves/spawner.h"
#include "tests/support/fighter_clips.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {
namespace {

constexpr int kFramesPerSecond = 60;

// Counts the calls of the mediator operations; stands in for a kit's own mediator.
class StandInKitMediator : public Behaviour {
 public:
  DASH_MESSAGES()
  GameObject* counter = nullptr;
  int starts = 0;
  int ends = 0;
  int resumes = 0;
  void VeylEffect() {
    ++starts;
    if (counter) counter->SetActive(true);
  }
  void DisableVeylEffect() { ++ends; }
  void ResumeWhenVeyl() { ++resumes; }
};

const MessageTable& StandInKitMediator::Messages() {
  static const MessageTable table = MessageTable::Of<StandInKitMediator>(
      &Behaviour::Messages(), {{"VeylEffect", &StandInKitMediator::VeylEffect},
                               {"DisableVeylEffect", &StandInKitMediator::DisableVeylEffect},
                               {"ResumeWhenVeyl", &StandInKitMediator::ResumeWhenVeyl}});
  return table;
}

// Anything answering "SetNormalSpeed": the speed stance, or another stance on the same object.
class StandInStance : public Behaviour {
 public:
  DASH_MESSAGES()
  int calls = 0;
  void SetNormalSpeed() { ++calls; }
};

const MessageTable& StandInStance::Messages() {
  static const MessageTable table = MessageTable::Of<StandInStance>(
      &Behaviour::Messages(), {{"SetNormalSpeed", &StandInStance::SetNormalSpeed}});
  return table;
}

SoundManager::Clip NamedClip(const char* name) {
  return std::make_shared<AudioClip>(name, std::vector<float>(441, 0.1f));
}

// The fighter of a slow-time kit: its clips plus the technique's "Veyl" state (the sound and the
// red tint at 0.1 s, the dilation at 0.3 s, the finish at 0.9 s of a 1 s clip), a plain
// mediator (rate 2) or the kit variant, the countdown (10 s) with its number, effect and tint,
// the two-sided button, a fire technique and a spawner that stays idle.
class VeylWorld {
 public:
  static constexpr float kStartUseVeyl = 0.1f;
  static constexpr float kVeylEffect = 0.3f;
  static constexpr float kFinishVeyl = 0.9f;
  static constexpr int kDuration = 10;
  static constexpr float kFireIdleDelay = 0.6f;
  static constexpr float kButtonCooldown = 5;

  explicit VeylWorld(const std::string& fighterName = "Caldor") {
    SoundManager::Instance->kunaiDrop = NamedClip("kunaiDrop");
    SoundManager::Instance->veylSound = NamedClip("veylSound");
    f.animator->SetController(Clips());
    f.fighter->set_name(fighterName);

    GameObject& spawnerObject = rt().CreateObject("spawner");
    spawner = &spawnerObject.AddComponent<Spawner>();
    spawner->set_enabled(false);

    fireSkill = &rt().CreateObject("fire technique").AddComponent<Skill1>();
    fireSkill->delayToReturnIdle = kFireIdleDelay;
    fireBall = &rt().CreateObject("fire ball");
    fireBall->AddComponent<Animator>(LoopClip());

    button = &rt().CreateObject("two-sided button").AddComponent<ButtonSkill2Side>();
    button->coolTimeMax = kButtonCooldown;

    redBackground = &rt().CreateObject("red background");
    redBackground->SetActive(false);
    veylEffect = &rt().CreateObject("veyl effect");
    veylEffect->SetActive(false);
    counterEffect = &rt().CreateObject("counter effect");
    counterEffect->SetActive(false);

    counter = &rt().CreateObject("counter");
    counter->SetActive(false);
    GameObject& number = rt().CreateObject("number", &counter->transform());
    numberText = &number.AddComponent<Text>();
    countdown = &counter->AddComponent<CounterScript>();
    countdown->time = numberText;
    countdown->duration = kDuration;
    countdown->effect = counterEffect;
    countdown->redBackground = redBackground;

    veyl = &f.fighter->AddComponent<VeylSkill>();
    veyl->nameState = "Veyl";
    veyl->delayToReturnIdle = 0.2f;
    veyl->redBackground = redBackground;
    veyl->veylEffect = veylEffect;
    countdown->veylSkill = veyl;

    if (fighterName == "Rovane") {
      kitMediator = &f.fighter->AddComponent<StandInKitMediator>();
      kitMediator->counter = counter;
    } else {
      mediator = &f.fighter->AddComponent<Mediator>();
      mediator->attackScript = f.attack;
      mediator->moveScript = f.move;
      mediator->fireSkill = fireSkill;
      mediator->veylSkill = veyl;
      mediator->flickerEffect = f.fighter->GetComponent<FlickerEffect>();
      mediator->fireBall = fireBall;
      mediator->counter = counter;
      mediator->miss = f.missMarker;
      mediator->rate = 2;
    }
    world().Step(1);       // the new components' first frame
    button->coolTime = 0;  // ready
  }

  Runtime& rt() { return f.rt(); }
  dash::test::SimWorld& world() { return f.world; }
  FlickerEffect& flicker() { return *f.fighter->GetComponent<FlickerEffect>(); }
  float AnimationSpeed(GameObject* o) { return o->GetComponent<Animator>()->speed(); }

  // Taps the two-sided button and plays the clip up to the dilation's start.
  void CastUpToDilation() {
    button->UseSkill();
    StepUntil([&] { return counter->activeSelf(); }, kFramesPerSecond);
  }

  // Steps one frame at a time until `done` holds (at most `limit` frames); returns the frames.
  int StepUntil(const std::function<bool()>& done, int limit) {
    int frames = 0;
    while (!done() && frames < limit) {
      world().Step(1);
      ++frames;
    }
    return frames;
  }

  FighterWorld f;
  Spawner* spawner = nullptr;
  Skill1* fireSkill = nullptr;
  GameObject* fireBall = nullptr;
  ButtonSkill2Side* button = nullptr;
  GameObject* redBackground = nullptr;
  GameObject* veylEffect = nullptr;
  GameObject* counterEffect = nullptr;
  GameObject* counter = nullptr;
  Text* numberText = nullptr;
  CounterScript* countdown = nullptr;
  VeylSkill* veyl = nullptr;
  Mediator* mediator = nullptr;
  StandInKitMediator* kitMediator = nullptr;

 private:
  static std::shared_ptr<const AnimatorController> Clips() {
    AnimatorController c;
    AddFighterClips(c);
    c.State("Veyl", 1)
        .Event(kStartUseVeyl, "StartUseVeyl")
        .Event(kVeylEffect, "VeylEffect")
        .Event(kFinishVeyl, "FinishVeyl");
    c.Default("Idle");
    return std::move(c).Share();
  }

  static std::shared_ptr<const AnimatorController> LoopClip() {
    AnimatorController c;
    c.State("Burn", 1).Loop();
    return std::move(c).Share();
  }
};

// Each rate slows the world by its factor and the fighter's speeds and delays make up for it;
// the end puts every value back, the flicker to its defaults rather than a division back.
class RateCompensation : public ::testing::TestWithParam<float> {};

TEST_P(RateCompensation, SlowsTheWorldCompensatesTheFighterAndRestores) {
  const float r = GetParam();
  VeylWorld w;
  w.mediator->rate = r;
  w.flicker().blinkTime = 0.3f;  // a value of the scene, not the default
  w.flicker().duration = 2.4f;
  ASSERT_FLOAT_EQ(w.f.move->moveSpeed, 8);

  w.mediator->VeylEffect();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1 / r);
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 8 * r);
  EXPECT_FLOAT_EQ(w.f.animator->speed(), r);
  EXPECT_FLOAT_EQ(w.AnimationSpeed(w.fireBall), r);
  EXPECT_FLOAT_EQ(w.AnimationSpeed(w.f.missMarker), r);
  EXPECT_TRUE(w.counter->activeSelf());
  EXPECT_FLOAT_EQ(w.countdown->speed, 1 / r);
  EXPECT_FLOAT_EQ(w.f.attack->hit_delayTime, 0.2f / r);
  EXPECT_FLOAT_EQ(w.f.attack->miss_delayTime, 0.5f / r);
  EXPECT_FLOAT_EQ(w.fireSkill->delayToReturnIdle, VeylWorld::kFireIdleDelay / r);
  EXPECT_TRUE(w.veylEffect->activeSelf());
  EXPECT_FLOAT_EQ(w.spawner->rate, r);
  EXPECT_FLOAT_EQ(w.flicker().blinkTime, 0.3f / r);
  EXPECT_FLOAT_EQ(w.flicker().duration, 2.4f / r);
  EXPECT_TRUE(w.mediator->IsDilating());

  w.mediator->DisableVeylEffect();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 8);
  EXPECT_FLOAT_EQ(w.f.animator->speed(), 1);
  EXPECT_FLOAT_EQ(w.AnimationSpeed(w.fireBall), 1);
  EXPECT_FLOAT_EQ(w.AnimationSpeed(w.f.missMarker), 1);
  EXPECT_FLOAT_EQ(w.countdown->speed, 1);
  EXPECT_FLOAT_EQ(w.f.attack->hit_delayTime, 0.2f);
  EXPECT_FLOAT_EQ(w.f.attack->miss_delayTime, 0.5f);
  EXPECT_FLOAT_EQ(w.fireSkill->delayToReturnIdle, VeylWorld::kFireIdleDelay);
  EXPECT_FALSE(w.veylEffect->activeSelf());
  EXPECT_FLOAT_EQ(w.spawner->rate, 1);
  EXPECT_FLOAT_EQ(w.flicker().blinkTime, 0.1f);
  EXPECT_FLOAT_EQ(w.flicker().duration, 1.2f);
  EXPECT_FALSE(w.mediator->IsDilating());
}

INSTANTIATE_TEST_SUITE_P(Rates, RateCompensation, ::testing::Values(2.0f, 4.0f, 2.5f));

TEST(TimeDilation, RepeatedStartsAndEndsCompensateOnce) {
  VeylWorld w;
  w.mediator->DisableVeylEffect();  // not on: nothing to undo
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 8);
  EXPECT_FLOAT_EQ(w.f.attack->hit_delayTime, 0.2f);

  w.mediator->VeylEffect();
  w.mediator->VeylEffect();
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 16);
  EXPECT_FLOAT_EQ(w.f.attack->hit_delayTime, 0.1f);
  w.mediator->DisableVeylEffect();
  w.mediator->DisableVeylEffect();
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 8);
  EXPECT_FLOAT_EQ(w.f.attack->hit_delayTime, 0.2f);
}

TEST(TimeDilation, BadRateChangesNothing) {
  for (float rate : {0.0f, -2.0f}) {
    VeylWorld w;
    w.mediator->rate = rate;
    w.mediator->VeylEffect();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << rate;
    EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 8) << rate;
    EXPECT_FALSE(w.counter->activeSelf()) << rate;
    EXPECT_FALSE(w.mediator->IsDilating()) << rate;
  }
}

TEST(TimeDilation, LeavingTheSceneDuringTheDilationSetsTheTimeBack) {
  VeylWorld w;
  w.mediator->VeylEffect();
  w.rt().Destroy(*w.f.fighter);
  w.world().Step(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST(TimeDilation, TheFighterDashesAtItsRealTimePaceWhileTheWorldIsSlowed) {
  // Four frames into a dash the normal and the slowed fighter have covered the same ground.
  auto dashed = [](bool slowed) {
    VeylWorld w;
    w.f.PassStartLock();
    if (slowed) w.mediator->VeylEffect();
    w.world().TapAt(0.75f, 0.5f);
    w.world().Step(4);
    return w.f.X();
  };
  const float normal = dashed(false);
  EXPECT_GT(normal, 0.5f);
  EXPECT_NEAR(dashed(true), normal, 1e-4f);
}

// Through the button and the clip: the countdown of 10 shows 9 at once, counts once a real
// second and ends the dilation nine steps later; the button is frozen until then.
TEST(TimeDilation, CountdownOfTenShowsNineAndEndsNineRealSecondsLater) {
  VeylWorld w;
  w.button->UseSkill();
  EXPECT_TRUE(w.veyl->isUsingVeyl);
  EXPECT_EQ(w.f.State(), "Veyl");
  EXPECT_FALSE(w.button->isActive);
  w.StepUntil([&] { return w.redBackground->activeSelf(); }, kFramesPerSecond);
  EXPECT_EQ(w.f.PlaysOf("veylSound"), 1);

  w.StepUntil([&] { return w.counter->activeSelf(); }, kFramesPerSecond);
  ASSERT_TRUE(w.counter->activeSelf());
  EXPECT_EQ(w.numberText->text, "9");
  EXPECT_TRUE(w.numberText->enabled());
  EXPECT_TRUE(w.counterEffect->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);

  std::vector<int> shown = {9};
  int frames = 0;
  const int limit = 12 * kFramesPerSecond;
  while (w.counter->activeSelf() && frames < limit) {
    w.world().Step(1);
    ++frames;
    if (w.countdown->currentTime != shown.back()) shown.push_back(w.countdown->currentTime);
    if (w.counter->activeSelf()) {
      EXPECT_FALSE(w.button->isActive) << frames;
      EXPECT_FLOAT_EQ(w.button->coolTime, VeylWorld::kButtonCooldown) << frames;
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  // Each count waits half a scaled second, a real second, give or take the frame it lands in.
  EXPECT_GE(frames, 9 * kFramesPerSecond);
  EXPECT_LE(frames, 9 * (kFramesPerSecond + 1));

  EXPECT_FALSE(w.counter->activeSelf());
  EXPECT_FALSE(w.numberText->enabled());
  EXPECT_FALSE(w.counterEffect->activeSelf());
  EXPECT_FALSE(w.redBackground->activeSelf());
  EXPECT_FALSE(w.veylEffect->activeSelf());
  EXPECT_TRUE(w.button->isActive);
  EXPECT_FALSE(w.veyl->isUsingVeyl);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 8);
  EXPECT_FLOAT_EQ(w.f.animator->speed(), 1);
  EXPECT_FLOAT_EQ(w.countdown->speed, 1);

  w.world().Seconds(1);
  EXPECT_LT(w.button->coolTime, VeylWorld::kButtonCooldown);  // the cooldown runs now
}

TEST(TimeDilation, TheClipFinishFreesTheFighterButNotTheButton) {
  VeylWorld w;
  w.CastUpToDilation();
  EXPECT_FALSE(w.f.attack->canAttack);
  w.StepUntil([&] { return w.f.State() == "Idle"; }, 2 * kFramesPerSecond);
  EXPECT_EQ(w.f.State(), "Idle");
  EXPECT_TRUE(w.f.attack->canAttack);
  EXPECT_FALSE(w.f.skills->isUsingOneSkill);
  EXPECT_FALSE(w.button->isActive);
  EXPECT_TRUE(w.veyl->isUsingVeyl);
  EXPECT_TRUE(w.counter->activeSelf());
}

TEST(TimeDilation, ASecondStartDuringTheDilationIsRefusedWithTheRefusalSound) {
  VeylWorld w;
  w.CastUpToDilation();
  w.StepUntil([&] { return w.f.State() == "Idle"; }, 2 * kFramesPerSecond);
  ASSERT_FALSE(w.f.skills->isUsingOneSkill);  // the cast is over, only the dilation holds it
  const int refusalsBefore = w.f.PlaysOf("kunaiDrop");

  // The button ready again (as the mana item makes it): the technique itself refuses.
  w.button->coolTime = 0;
  w.button->UseSkill();
  EXPECT_EQ(w.f.PlaysOf("kunaiDrop"), refusalsBefore + 1);
  EXPECT_FLOAT_EQ(w.button->coolTime, 0);  // not restarted
  EXPECT_EQ(w.f.State(), "Idle");
  EXPECT_FALSE(w.f.skills->isUsingOneSkill);

  EXPECT_FALSE(w.veyl->UseSkill());
  EXPECT_EQ(w.f.PlaysOf("kunaiDrop"), refusalsBefore + 2);
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 16);  // compensated once
}

TEST(TimeDilation, ResumeWhenVeylAfterAPausePutsTheSlowScaleBack) {
  VeylWorld w;
  GameObject& controller = w.rt().CreateObject("run manager");
  controller.set_tag("GameController");
  GameManagerTest& run = controller.AddComponent<GameManagerTest>();
  w.world().Step(1);
  w.CastUpToDilation();
  const int left = w.countdown->currentTime;

  w.world().Press(Key::Escape);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  w.world().Seconds(3);
  EXPECT_EQ(w.countdown->currentTime, left);  // paused: no count

  // The resume sets the time back to 1 and asks the fighter to put its slow time back; asking
  // again changes nothing.
  run.Resume();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  w.mediator->ResumeWhenVeyl();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 16);
  EXPECT_FLOAT_EQ(w.f.attack->hit_delayTime, 0.1f);
  EXPECT_FLOAT_EQ(w.flicker().blinkTime, 0.05f);
  EXPECT_FLOAT_EQ(w.countdown->speed, 0.5f);
  EXPECT_TRUE(w.veylEffect->activeSelf());
  EXPECT_EQ(w.countdown->currentTime, left);  // the countdown is not restarted

  // Once the countdown is over there is nothing to put back.
  w.StepUntil([&] { return !w.counter->activeSelf(); }, 12 * kFramesPerSecond);
  ASSERT_FALSE(w.counter->activeSelf());
  w.mediator->ResumeWhenVeyl();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 8);
}

// A boss cuts the clip (the one-technique referee cancels the running technique).
TEST(TimeDilation, BossCutBeforeTheDilationFreesTheTechnique) {
  VeylWorld w;
  w.button->UseSkill();
  w.StepUntil([&] { return w.redBackground->activeSelf(); }, kFramesPerSecond);
  w.f.skills->CancelSkill();
  EXPECT_FALSE(w.veyl->isUsingVeyl);
  EXPECT_FALSE(w.redBackground->activeSelf());
  EXPECT_TRUE(w.button->isActive);
  EXPECT_EQ(w.f.State(), "Idle");
  w.world().Seconds(1);
  EXPECT_FALSE(w.counter->activeSelf());  // the cut clip never reached the dilation
}

TEST(TimeDilation, BossCutDuringTheDilationLeavesItToTheCountdown) {
  VeylWorld w;
  w.CastUpToDilation();
  w.f.skills->CancelSkill();
  EXPECT_EQ(w.f.State(), "Idle");
  w.world().Seconds(2);  // past the moment the cut clip would have ended
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FALSE(w.button->isActive);
  EXPECT_TRUE(w.veyl->isUsingVeyl);
  w.StepUntil([&] { return !w.counter->activeSelf(); }, 12 * kFramesPerSecond);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(w.f.move->moveSpeed, 8);
  EXPECT_TRUE(w.button->isActive);
  EXPECT_FALSE(w.veyl->isUsingVeyl);
}

TEST(TimeDilation, AFighterNamedRovaneUsesTheKitMediator) {
  VeylWorld w("Rovane");
  EXPECT_TRUE(w.veyl->isRovane);
  EXPECT_EQ(w.veyl->rovaneMediator, w.kitMediator);
  EXPECT_EQ(w.veyl->mediator, nullptr);

  w.CastUpToDilation();
  EXPECT_EQ(w.kitMediator->starts, 1);
  EXPECT_TRUE(w.veyl->CallMediator("ResumeWhenVeyl"));
  EXPECT_EQ(w.kitMediator->resumes, 1);
  w.StepUntil([&] { return !w.counter->activeSelf(); }, 12 * kFramesPerSecond);
  EXPECT_EQ(w.kitMediator->ends, 1);
  EXPECT_FALSE(w.veyl->isUsingVeyl);
}

// Plain countdowns (no technique): `duration` - 1 counts, `speed` scaled seconds apart.
struct CountdownCase {
  const char* name;
  int duration;
  float speed;
};

class PlainCountdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(PlainCountdown, ShowsOneLessAtOnceAndEndsAfterTheRestOfTheCounts) {
  const CountdownCase c = GetParam();
  VeylWorld w;
  w.countdown->veylSkill = nullptr;
  w.countdown->duration = c.duration;
  w.countdown->speed = c.speed;
  w.button->isActive = false;
  w.counter->SetActive(true);
  EXPECT_EQ(w.countdown->currentTime, c.duration - 1);
  const int stepFrames = static_cast<int>(c.speed * kFramesPerSecond);
  const int counts = c.duration - 1;
  const int frames = w.StepUntil([&] { return !w.counter->activeSelf(); }, 20 * kFramesPerSecond);
  EXPECT_FALSE(w.counter->activeSelf());
  EXPECT_GE(frames, counts * stepFrames);
  EXPECT_LE(frames, counts * (stepFrames + 1));
  EXPECT_EQ(w.numberText->text, "0");
  EXPECT_FALSE(w.numberText->enabled());
  EXPECT_TRUE(w.button->isActive);
}

INSTANTIATE_TEST_SUITE_P(Durations, PlainCountdown,
                         ::testing::Values(CountdownCase{"TenBySeconds", 10, 1},
                                           CountdownCase{"FourByHalves", 4, 0.5f},
                                           CountdownCase{"OneEndsAtOnce", 1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Countdown, TheSpeedStanceAloneHearsTheEnd) {
  VeylWorld w;
  GameObject& stanceObject = w.rt().CreateObject("stances");
  StandInStance& stance = stanceObject.AddComponent<StandInStance>();
  StandInStance& otherStance = stanceObject.AddComponent<StandInStance>();
  w.countdown->veylSkill = nullptr;
  w.countdown->fennickSkill = &stance;
  w.countdown->duration = 3;
  w.counter->SetActive(true);
  w.StepUntil([&] { return !w.counter->activeSelf(); }, 5 * kFramesPerSecond);
  EXPECT_EQ(stance.calls, 1);
  EXPECT_EQ(otherStance.calls, 0);
}

}  // namespace
}  // namespace dash::game::test
