/*
 * Runs a thrown kunai from flight to explosion, with a ray in Update whose effect depends on the
 * stage. Touching the ground calls Land, which starts the countdown; the countdown or
 * ManualExplosion plays the "Explosion" state, and StartExplosing makes the ray deadly again. Hide
 * deactivates the object for reuse, so the stage flags and the ray's length must be back at their
 * starting values by the next throw.
 */
#include "game/feel/impact.h"
#include "game/kits/shadow_kunai.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/kits/skill_stun.h"
#include "game/services/event_trace.h"
#include "game/skills/button_skill_2_left.h"
#include "game/skills/button_skill_2_right.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

namespace {
constexpr const char* kExplodeRoutine = "Explosion";
}  // namespace

const MessageTable& ShadowKunai::Messages() {
  static const MessageTable table = MessageTable::Of<ShadowKunai>(
      &Behaviour::Messages(), {{"Explosion", &ShadowKunai::Explosion},
                               {"ManualExplosion", &ShadowKunai::ManualExplosion},
                               {"Hide", &ShadowKunai::Hide},
                               {"StartExplosing", &ShadowKunai::StartExplosing}});
  return table;
}

void ShadowKunai::Update() {
  if (isOnGround) {
    currentOrigion = onGroundOrigion;
  } else {
    currentOrigion = flyOrigion;
    const float dt = Time::deltaTime();
    transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0});
  }
  const Transform& from = currentOrigion ? *currentOrigion : transform();
  // The cast drops the fraction, so a turn of 180.4 still counts as facing left.
  const float d = static_cast<int>(transform().eulerAngles().y) == 180 ? -1.0f : 1.0f;
  hits = Physics2D::RaycastAll(from.position().xy(), {d, 0}, length);
  const SkillKill kill{.killer = &gameObject(), .how = isOnGround ? "explosion" : "flight"};
  for (const RaycastHit2D& hit : hits) {
    if (!hit.collider) continue;
    GameObject& target = hit.collider->gameObject();
    // Flying kills, lying on the ground only stuns, and exploding kills again. The ray runs on
    // every update, so an enemy walking into reach later is caught as well.
    if (isExplosing || !isOnGround) {
      kill.Apply(target);
    } else {
      SkillStun(target, gameObject());
    }
  }
}

void ShadowKunai::OnTriggerEnter2D(Collider2D& other) {
  // Without the flag, touching a second ground collider would land it again, with another trace
  // and another countdown.
  if (other.CompareTag("Ground") && !isOnGround) Land();
}

void ShadowKunai::Land() {
  isOnGround = true;
  EventTrace::Emit("shadow_kunai_landed", {{"x", transform().position().x}});
  Explosion();
  if (auto* animator = GetComponent<Animator>()) animator->Play("OnGround");
}

// Only starts the countdown. With `delayTime` 1 the clip begins 1 s after landing, and the ray
// kills only from StartExplosing on.
void ShadowKunai::Explosion() { StartRoutine(kExplodeRoutine, ExplodeAfter(delayTime)); }

Routine ShadowKunai::ExplodeAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  if (auto* animator = GetComponent<Animator>()) animator->Play("Explosion");
}

void ShadowKunai::ManualExplosion() {
  // Drops the pending countdown, which would otherwise run out during the explosion and play its
  // clip a second time.
  StopAllRoutines();
  if (auto* animator = GetComponent<Animator>()) animator->Play("Explosion");
}

void ShadowKunai::StartExplosing() {
  isExplosing = true;
  // The blast can widen the reach but not shorten it: with `explosionLength` 0 it stays 0.8, with
  // 2 it becomes 2.
  if (explosionLength > length) length = explosionLength;
  EventTrace::Emit("shadow_kunai_exploded", {{"x", transform().position().x}});
  Impact::Explosion();
}

void ShadowKunai::Hide() {
  // Later throws start from `origionLength`, the first from `length` as set, so the two must be
  // equal for every throw to reach as far.
  length = origionLength;
  isOnGround = false;
  gameObject().SetActive(false);
  // The second technique's cooldown runs from here, not from the fighter's landing.
  if (ButtonSkill2Left::Instance) ButtonSkill2Left::Instance->SetCooldownAcive(true);
  if (ButtonSkill2Right::Instance) ButtonSkill2Right::Instance->SetCooldownAcive(true);
}

// Repeats the reset for a kunai switched off by other means than Hide. `isExplosing` is cleared
// only here, so Hide relies on the deactivation to get it done.
void ShadowKunai::OnDisable() {
  isExplosing = false;
  isOnGround = false;
  length = origionLength;
}

}  // namespace dash::game
