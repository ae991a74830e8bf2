/*
 * Replaces the plain kunai's blow with DyingBySkill and a random effect, reusing the inherited
 * helpers to find, trace and stop the enemy. It is spent on that one enemy.
 */
#include "game/feel/impact.h"
#include "game/items/strong_item_script.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

void StrongItemScript::OnTriggerEnter2D(Collider2D& other) {
  AbstractEnemy* enemy = EnemyOf(other);
  if (!enemy) return;
  TraceHit(other.gameObject());
  if (SoundManager::Instance)
    SoundManager::Instance->MakeNormalSound(SoundManager::Instance->kunai);
  // Walking is a separate component, so it is switched off on its own before the kill.
  StopEnemyMove(other.gameObject());
  enemy->DyingBySkill();
  Impact::Struck(other.gameObject(), Impact::Blow::kStrike);
  if (SpecialEffectsHelper::Instance) {
    SpecialEffectsHelper::Instance->GenRandomEffect(other.gameObject());
  }
  runtime().Destroy(gameObject());
}

}  // namespace dash::game
