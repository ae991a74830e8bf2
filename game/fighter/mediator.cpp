#include "game/fighter/mediator.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/counter_script.h"
#include "game/fighter/flicker_effect.h"
#include "game/fighter/move_script.h"
#include "game/services/event_trace.h"
#include "game/skills/abstract_skill.h"
#include "game/skills/time_dilation_skill.h"
#include "game/waves/spawner.h"

namespace dash::game {

namespace {
// What the flicker is reset to at the end, whatever it was before.
constexpr float kBlinkTime = 0.1f;
constexpr float kFlickerDuration = 1.2f;

void SetAnimationSpeed(GameObject* object, float speed) {
  if (!object) return;
  if (auto* animator = object->GetComponent<Animator>()) animator->set_speed(speed);
}
}  // namespace

const MessageTable& Mediator::Messages() {
  static const MessageTable table = MessageTable::Of<Mediator>(
      &Behaviour::Messages(), {{"VeylEffect", &Mediator::VeylEffect},
                               {"DisableVeylEffect", &Mediator::DisableVeylEffect},
                               {"ResumeWhenVeyl", &Mediator::ResumeWhenVeyl}});
  return table;
}

void Mediator::Start() { spawner = Spawner::instance.get(); }

void Mediator::OnDestroy() {
  if (dilating_) Time::SetTimeScale(1);
}

Animator* Mediator::FighterAnimator() const { return GetComponent<Animator>(); }

void Mediator::VeylEffect() {
  if (dilating_) return;
  if (!(rate > 0)) {
    LogLine("Mediator: rate must be above 0, time dilation skipped");
    return;
  }
  const float r = rate;
  dilating_ = true;
  appliedRate_ = r;

  Time::SetTimeScale(1 / r);
  if (moveScript) moveScript->moveSpeed *= r;
  if (Animator* animator = FighterAnimator()) animator->set_speed(r);
  SetAnimationSpeed(fireBall, r);
  if (counter) {
    // Its counts are spaced in scaled time: 1/r of them is one real second.
    if (auto* countdown = counter->GetComponent<CounterScript>()) countdown->speed = 1 / r;
    counter->SetActive(true);
  }
  if (attackScript) {
    attackScript->hit_delayTime *= 1 / r;
    attackScript->miss_delayTime *= 1 / r;
  }
  SetAnimationSpeed(miss, r);
  if (fireSkill) fireSkill->delayToReturnIdle *= 1 / r;
  if (GameObject* effect = veylSkill ? veylSkill->DilationEffect() : nullptr) {
    effect->SetActive(true);
  }
  if (!spawner) spawner = Spawner::instance.get();
  // The spawner's pace is multiplied back, so enemies keep coming at their real-time pace.
  if (spawner) spawner->rate = r;
  if (flickerEffect) {
    flickerEffect->blinkTime /= r;
    flickerEffect->duration /= r;
  }
  EventTrace::Emit("time_dilation", {{"on", true}, {"rate", r}});
}

void Mediator::DisableVeylEffect() {
  if (!dilating_) return;
  const float r = appliedRate_;
  dilating_ = false;

  Time::SetTimeScale(1);
  if (Animator* animator = FighterAnimator()) animator->set_speed(1);
  if (moveScript) moveScript->moveSpeed /= r;
  SetAnimationSpeed(fireBall, 1);
  if (counter) {
    if (auto* countdown = counter->GetComponent<CounterScript>()) countdown->speed = 1;
  }
  if (attackScript) {
    attackScript->hit_delayTime *= r;
    attackScript->miss_delayTime *= r;
  }
  SetAnimationSpeed(miss, 1);
  if (fireSkill) fireSkill->delayToReturnIdle *= r;
  if (GameObject* effect = veylSkill ? veylSkill->DilationEffect() : nullptr) {
    effect->SetActive(false);
  }
  if (!spawner) spawner = Spawner::instance.get();
  if (spawner) spawner->rate = 1;
  if (flickerEffect) {
    flickerEffect->blinkTime = kBlinkTime;
    flickerEffect->duration = kFlickerDuration;
  }
  EventTrace::Emit("time_dilation", {{"on", false}, {"rate", r}});
}

void Mediator::ResumeWhenVeyl() {
  if (!counter || !counter->activeInHierarchy()) return;
  DisableVeylEffect();
  VeylEffect();
}

}  // namespace dash::game
