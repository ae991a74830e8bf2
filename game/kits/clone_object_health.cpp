/*
 * Turns blows on the clone into a countdown and, at zero, into a single burst. All three Dying
 * forms end in the one that takes only a direction, which plays the Explosion clip and arms the
 * CloneObject on the same object by setting that component's own hasExplosion flag.
 */
#include "game/feel/impact.h"
#include "game/kits/clone_object_health.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/fighter/fighter_sight.h"
#include "game/kits/clone_object.h"
#include "game/services/event_trace.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& CloneObjectHealth::Messages() {
  // Dying is overloaded, so the cast picks the form that takes only a direction.
  static const MessageTable table = MessageTable::Of<CloneObjectHealth>(
      &Health::Messages(),
      {{"Dying", static_cast<void (CloneObjectHealth::*)(const std::string&)>(
                     &CloneObjectHealth::Dying)},
       {"MakeWaterExplosionSound", &CloneObjectHealth::MakeWaterExplosionSound}});
  return table;
}

// The empty body keeps Health::Awake from running for the clone.
void CloneObjectHealth::Awake() {}

void CloneObjectHealth::Start() { FighterSight::AddStandIn(*this); }

void CloneObjectHealth::Dying(const std::string& /*direction*/) {
  if (cloneHealth > 0) {
    --cloneHealth;
    if (SpecialEffectsHelper* fx = SpecialEffectsHelper::Instance.get()) {
      fx->GenRandomEffect(gameObject());
    }
  }
  // With cloneHealth at 3, two blows leave 2 and 1 and return here, the third reaches 0 and
  // bursts, and later ones stop at hasExplosion.
  if (cloneHealth > 0 || hasExplosion) return;
  hasExplosion = true;
  if (auto* clip = GetComponent<Animator>()) clip->Play("Explosion");
  if (auto* clone = GetComponent<CloneObject>()) clone->hasExplosion = true;
  EventTrace::Emit("clone_burst", {{"object", gameObject().name()}});
  Impact::Explosion();
}

void CloneObjectHealth::Dying(const std::string& direction, float, float) { Dying(direction); }

void CloneObjectHealth::Dying() { Dying("right"); }

void CloneObjectHealth::MakeWaterExplosionSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterExplosionSound();
}

}  // namespace dash::game
