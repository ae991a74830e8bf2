/*
 * Slows the world and rescales the fighter's own values so that he keeps his pace, then reverses
 * it. Speeds are multiplied by the rate and waits divided by it; absent parts are skipped. Nothing
 * records the old values, so each BeginDilation needs one EndDilation with the same parts and
 * rate, or the multiplied fields drift.
 */
#include "game/fighter/dilation_compensation.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/counter_script.h"
#include "game/fighter/flicker_effect.h"
#include "game/fighter/move_script.h"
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

void SetCountdownSpeed(GameObject* counter, float speed) {
  if (!counter) return;
  if (auto* countdown = counter->GetComponent<CounterScript>()) countdown->speed = speed;
}

void ShowEffect(const DilationParts& parts, bool on) {
  if (GameObject* effect = parts.veylSkill ? parts.veylSkill->DilationEffect() : nullptr) {
    effect->SetActive(on);
  }
}
}  // namespace

void BeginDilation(const DilationParts& p, float r) {
  // The rate must not be zero, as it is divided by here and below. A rate of 2 gives a time scale
  // of 0.5.
  Time::SetTimeScale(1 / r);
  if (p.moveScript) {
    // With rate 2 and dashSpeed 1.5, a speed of 10 becomes 30, which at half time scale is 15 per
    // real second.
    p.moveScript->moveSpeed *= r * p.dashSpeed;
    p.moveScript->distanceMove *= p.dashLength;
  }
  SetAnimationSpeed(p.fighter, r);
  for (GameObject* o : p.animated) SetAnimationSpeed(o, r);
  // Its counts are spaced in scaled time: 1/r of them is one real second.
  SetCountdownSpeed(p.counter, 1 / r);
  // Shown only after its speed is set, because CounterScript::OnEnable passes that speed to its
  // repeating count straight away.
  if (p.counter) p.counter->SetActive(true);
  if (p.attackScript) {
    // A wait of 0.4 at rate 2 becomes 0.2 scaled seconds, still 0.4 real ones.
    p.attackScript->hit_delayTime *= 1 / r;
    p.attackScript->miss_delayTime *= 1 / r;
  }
  SetAnimationSpeed(p.miss, r);
  for (AbstractSkill* skill : p.delayedSkills) {
    if (skill) skill->delayToReturnIdle *= 1 / r;
  }
  ShowEffect(p, true);
  // The spawner's pace is multiplied back, so enemies keep coming at their real-time pace.
  if (p.spawner) p.spawner->rate = r;
  if (p.flickerEffect) {
    p.flickerEffect->blinkTime /= r;
    p.flickerEffect->duration /= r;
  }
}

void EndDilation(const DilationParts& p, float r) {
  Time::SetTimeScale(1);
  SetAnimationSpeed(p.fighter, 1);
  if (p.moveScript) {
    // Divides by the same product that BeginDilation multiplied by: 30 / (2 × 1.5) is 10 again.
    p.moveScript->moveSpeed /= r * p.dashSpeed;
    p.moveScript->distanceMove /= p.dashLength;
  }
  for (GameObject* o : p.animated) SetAnimationSpeed(o, 1);
  SetCountdownSpeed(p.counter, 1);
  if (p.attackScript) {
    p.attackScript->hit_delayTime *= r;
    p.attackScript->miss_delayTime *= r;
  }
  SetAnimationSpeed(p.miss, 1);
  for (AbstractSkill* skill : p.delayedSkills) {
    if (skill) skill->delayToReturnIdle *= r;
  }
  ShowEffect(p, false);
  if (p.spawner) p.spawner->rate = 1;
  if (p.flickerEffect) {
    p.flickerEffect->blinkTime = kBlinkTime;
    p.flickerEffect->duration = kFlickerDuration;
  }
}

}  // namespace dash::game
