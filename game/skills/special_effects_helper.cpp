/*
 * Spawns short-lived hit bursts and reward icons from prefabs. Burst calls, whether random, by
 * number or direct, all end in instantiate, which places the copy and schedules its removal. Icons
 * go through GenDrop, which sets no removal time. An empty prefab makes nothing on either path.
 */
#include "game/skills/special_effects_helper.h"

#include "engine/core/runtime.h"
#include "engine/view/particle_system.h"
#include "engine/view/renderer.h"
#include "game/services/platform.h"

namespace dash::game {

void SpecialEffectsHelper::Awake() {
  // The first helper to wake keeps the slot; a later one does not replace it.
  if (!Instance) Instance = this;
}

float SpecialEffectsHelper::StartLifetimeOf(GameObject& effect) {
  if (auto* particles = effect.GetComponent<ParticleSystem>()) return particles->startLifetime;
  // With no particle system the lifetime is 0, so instantiate asks for removal with no delay.
  return 0;
}

GameObject* SpecialEffectsHelper::instantiate(const Prefab& effect, Vec3 position,
                                              Rotation rotation) {
  if (!effect) return nullptr;
  // The caller's z is dropped: a hit at (5, 1.2, 0) bursts at (5, 1.2, -3).
  GameObject& copy = runtime().Instantiate(effect, {position.x, position.y, -3}, rotation);
  for (Renderer* renderer : copy.GetComponents<Renderer>()) renderer->sortingLayerName = "Effect";
  // Removal is scheduled here, so callers must not hold the returned pointer beyond the burst's
  // lifetime.
  runtime().Destroy(copy, StartLifetimeOf(copy));
  return &copy;
}

void SpecialEffectsHelper::HitEffect1(Vec3 position, Rotation rotation) {
  instantiate(hitEffect1, position, rotation);
}

void SpecialEffectsHelper::HitEffect2(Vec3 position, Rotation rotation) {
  instantiate(enemyGetHitEffect2, position, rotation);
}

void SpecialEffectsHelper::HitEffect3(Vec3 position, Rotation rotation) {
  instantiate(hitEffect3, position, rotation);
}

void SpecialEffectsHelper::KunaiHitEffect(Vec3 position, Rotation rotation) {
  instantiate(kunaiHitEffet, position, rotation);
}

void SpecialEffectsHelper::GenRandomEffect(GameObject& enemy) {
  // The upper bound is exclusive, so 4, the kunai burst in GenEffect, cannot come up.
  GenEffect(GameRandom().Range(1, 4), enemy);
}

void SpecialEffectsHelper::GenRandomEffect(GameObject* enemy) {
  if (enemy) GenRandomEffect(*enemy);
}

void SpecialEffectsHelper::GenEffect(int type, GameObject& enemy) {
  Vec3 position = enemy.transform().position();
  Rotation rotation = enemy.transform().rotation();
  switch (type) {
    case 1:
      HitEffect1(position, rotation);
      break;
    case 2:
      HitEffect2(position, rotation);
      break;
    case 3:
      HitEffect3(position, rotation);
      break;
    case 4:
      KunaiHitEffect(position, rotation);
      break;
    default:
      break;
  }
}

void SpecialEffectsHelper::GenEffect(int type, GameObject* enemy) {
  if (enemy) GenEffect(type, *enemy);
}

GameObject* SpecialEffectsHelper::GenDrop(const Prefab& icon, Vec3 position) {
  if (!icon) return nullptr;
  // Only the height is replaced: a body at (3, 2.1, 0) drops its icon at (3, 0.4, 0).
  return &runtime().Instantiate(icon, {position.x, 0.4f, position.z}, Rotation{});
}

void SpecialEffectsHelper::GenCoin(Vec3 position, int /*coinValue*/) { GenDrop(coin, position); }

void SpecialEffectsHelper::GenKunai(Vec3 position, int /*coinValue*/) { GenDrop(kunai, position); }

void SpecialEffectsHelper::GenLife(Vec3 position, int /*coinValue*/) {
  GenDrop(life, position);
}

void SpecialEffectsHelper::GenMana(Vec3 position) { GenDrop(mana, position); }

}  // namespace dash::game
