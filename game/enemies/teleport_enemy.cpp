#include "game/enemies/teleport_enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"
#include "game/waves/spawner.h"

namespace dash::game {

const MessageTable& TeleportEnemy::Messages() {
  static const MessageTable table = MessageTable::Of<TeleportEnemy>(
      &Enemy::Messages(), {{"Teleport", &TeleportEnemy::Teleport},
                           {"SetNonTeleporting", &TeleportEnemy::SetNonTeleporting}});
  return table;
}

void TeleportEnemy::Update() {
  attackCooldown -= Time::deltaTime();
  if (isTeleporting) return;
  UpdateSight();
  if (isDie || isStun) return;
  WalkOrAttack();
}

void TeleportEnemy::Dying() {
  if (isDie) return;
  health -= 1;
  StopAllRoutines();
  if (health > 0) {
    isTeleporting = true;
    if (animator) animator->Play("Teleport");
    gameObject().set_tag("Dissapear");
    return;
  }
  DeathSequence(220, 300, "strike", /*reportToSpawner=*/false);
  // The wave's count is advanced here rather than through KillEnemy; the effect is the same.
  if (Spawner* spawner = Spawner::instance.get()) {
    spawner->numberEnemyKilled += 1;
    if (spawner->numberEnemyKilled == spawner->enemyInWaveInCurrentLevel) spawner->NextLevel();
  }
}

const Transform* TeleportEnemy::Fighter() const {
  if (ControllerUseSkill::Instance) return &ControllerUseSkill::Instance->transform();
  if (GameObject* player = runtime().FindWithTag("Player")) return &player->transform();
  return nullptr;
}

void TeleportEnemy::Teleport() {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->MakeNormalSound(sound->teleport);
  const Transform* fighter = Fighter();
  if (!fighter) return;
  const float fighterX = fighter->position().x;
  const float y = transform().position().y;
  if (!IsFacingRight()) {
    transform().SetPosition({fighterX - teleportDistance, y, 0});
    transform().SetEulerAngles({0, 180, 0});
    if (animator) animator->Play("Appear");
  } else {
    transform().SetPosition({fighterX + teleportDistance, y, 0});
    if (animator) animator->Play("Appear");
    transform().SetEulerAngles({0, 0, 0});
  }
}

void TeleportEnemy::SetNonTeleporting() {
  isTeleporting = false;
  // A blow during an attack cut its clip short, so its FinishAttack never came.
  isAttacking = false;
  gameObject().set_tag("Enemy");
  // A fighter who dashed past the landing spot meanwhile is behind it: it turns to walk in, or it
  // would walk away ahead of a fighter striking after it for ever.
  if (const Transform* fighter = Fighter()) {
    const bool fighterOnRight = fighter->position().x > transform().position().x;
    if (fighterOnRight != IsFacingRight())
      transform().SetEulerAngles({0, fighterOnRight ? 180.f : 0.f, 0});
  }
}

}  // namespace dash::game
