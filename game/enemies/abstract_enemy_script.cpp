/*
 * Supplies a boss controller's default parts and death hooks. Awake caches the sibling components,
 * the two-number Die only asks for an effect, and the other death hooks do nothing until a
 * subclass overrides them. Remove and RealDie can also be called by message name.
 */
#include "game/enemies/abstract_enemy_script.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighter/detector_collision.h"
#include "game/skills/special_effects_helper.h"
#include "game/waves/spawner.h"

namespace dash::game {

const MessageTable& AbstractEnemyScript::Messages() {
  static const MessageTable table = MessageTable::Of<AbstractEnemyScript>(
      &Behaviour::Messages(),
      {{"Remove", &AbstractEnemyScript::Remove}, {"RealDie", &AbstractEnemyScript::RealDie}});
  return table;
}

void AbstractEnemyScript::Awake() {
  rig2D = GetComponent<Rigidbody2D>();
  animator = GetComponent<Animator>();
  detector = GetComponent<DetectorCollision>();
}

void AbstractEnemyScript::Die(float /*xForce*/, float /*yForce*/) {
  if (SpecialEffectsHelper::Instance) SpecialEffectsHelper::Instance->GenRandomEffect(gameObject());
}

void AbstractEnemyScript::Die() {}

void AbstractEnemyScript::DieBySkill() {}

void AbstractEnemyScript::Remove() { runtime().Destroy(gameObject(), time_remove); }

// Counting and destroying are separate steps: this leaves the object alive, and Remove reports no
// kill. No flag guards it, so each call counts one more kill.
void AbstractEnemyScript::RealDie() {
  if (Spawner::instance) Spawner::instance->KillEnemy();
}

void AbstractEnemyScript::MulSpeed(float /*ratio*/) {}

}  // namespace dash::game
