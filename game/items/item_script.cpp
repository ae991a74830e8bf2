/*
 * Moves a thrown item each frame and resolves its contact with an enemy. The static helpers find
 * the enemy, trace the hit and stop its walking, so derived items can build their own contact from
 * them. The item destroys itself on its first enemy or on leaving view.
 */
#include "game/feel/impact.h"
#include "game/items/item_script.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/enemy_move.h"
#include "game/services/event_trace.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

// Scaled by frame time: a speed of 10 over 0.02 seconds moves it 0.2 units.
void ItemScript::Update() { transform().Translate({moveSpeed * Time::deltaTime(), 0, 0}); }

void ItemScript::OnBecameInvisible() { runtime().Destroy(gameObject()); }

// Also null for an object tagged "Enemy" that carries no AbstractEnemy.
AbstractEnemy* ItemScript::EnemyOf(Collider2D& other) {
  if (!other.CompareTag("Enemy")) return nullptr;
  return other.gameObject().GetComponent<AbstractEnemy>();
}

void ItemScript::StopEnemyMove(GameObject& enemy) {
  if (auto* move = enemy.GetComponent<EnemyMove>()) move->set_enabled(false);
}

void ItemScript::TraceHit(const GameObject& enemy) {
  EventTrace::Emit("kunai_hit", {{"id", static_cast<int>(enemy.id())}});
}

void ItemScript::OnTriggerEnter2D(Collider2D& other) {
  AbstractEnemy* enemy = EnemyOf(other);
  // Other contacts leave before the sound and the destruction, so the item flies on.
  if (!enemy) return;
  TraceHit(other.gameObject());
  if (SoundManager::Instance) SoundManager::Instance->MakeKunaiSound();
  enemy->Dying();
  Impact::Struck(other.gameObject(), Impact::Blow::kStrike);
  if (SpecialEffectsHelper::Instance) {
    Transform& at = other.gameObject().transform();
    SpecialEffectsHelper::Instance->KunaiHitEffect(at.position(), at.rotation());
  }
  runtime().Destroy(gameObject());
}

}  // namespace dash::game
