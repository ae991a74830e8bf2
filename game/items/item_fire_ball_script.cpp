#include "game/items/item_fire_ball_script.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

void ItemFireBallScript::OnTriggerEnter2D(Collider2D& other) {
  AbstractEnemy* enemy = EnemyOf(other);
  if (!enemy) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
  StopEnemyMove(other.gameObject());
  enemy->DyingBySkill();
  if (SpecialEffectsHelper::Instance) {
    Transform& at = other.gameObject().transform();
    SpecialEffectsHelper::Instance->HitEffect1(at.position(), at.rotation());
  }
  runtime().Destroy(gameObject());
}

}  // namespace dash::game
