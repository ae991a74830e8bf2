#include "game/enemies/component_enemy.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody2d.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_health.h"
#include "game/enemies/enemy_move.h"
#include "game/fighter/direction_control.h"

namespace dash::game {

const MessageTable& ComponentEnemy::Messages() {
  static const MessageTable table =
      MessageTable::Of<ComponentEnemy>(&AbstractEnemy::Messages(), {});
  return table;
}

void ComponentEnemy::FetchParts() {
  health = GetComponent<EnemyHealth>();
  move = GetComponent<EnemyMove>();
  detector = GetComponent<EnemyDetectorCollision>();
  directionControl = GetComponent<DirectionControl>();
}

void ComponentEnemy::Awake() {
  AbstractEnemy::Awake();
  FetchParts();
  // An enemy turned half about y walks right: it stands left of the fighter.
  const std::string side = IsFacingRight() ? "left" : "right";
  if (directionControl) directionControl->currentDirection = side;
  // Every sight part of the object takes the side; none turns, the word already matches.
  gameObject().SendMessage("SetSide", side);
}

void ComponentEnemy::Start() {
  // Parts added after the create step (a template built outside one build) are found now.
  if (!animator) animator = GetComponent<Animator>();
  if (!rig2D) rig2D = GetComponent<Rigidbody2D>();
  if (!health || !move || !detector || !directionControl) FetchParts();
}

std::string ComponentEnemy::Side() const {
  return directionControl ? directionControl->currentDirection : "right";
}

void ComponentEnemy::Stun() {
  if (isDie) return;
  AbstractEnemy::Stun();
  if (move) move->set_enabled(false);
  if (detector) detector->set_enabled(false);
  // A pending return to walking would end the freeze early.
  if (auto* attack = GetComponent<EnemyAttack>()) attack->CancelAutoReturn();
}

void ComponentEnemy::Dying(float xForce, float yForce) {
  if (isDie) return;
  if (health) health->Dying(Side(), xForce, yForce);
}

void ComponentEnemy::Dying() {
  // Every death operation passes over a dead enemy, whatever its health part would do.
  if (isDie) return;
  // A blow ends a freeze: its push-back switches walking and sight on again.
  isStun = false;
  if (health) health->Dying(Side());
}

void ComponentEnemy::DyingBySkill() {
  if (isDie) return;
  if (health) health->DyingBySkill();
}

void ComponentEnemy::DyingBySkill(float xForce, float yForce) {
  if (isDie) return;
  if (health) health->DyingBySkill(Side(), xForce, yForce);
}

void ComponentEnemy::DyingByFennickSkill() {
  if (isDie) return;
  if (health) health->DyingByFennickSkick(Side());
}

void ComponentEnemy::IncreaseSpeed(float scale) {
  // The walk answers the spawner's message itself; this keeps a direct call equal to it.
  if (move) move->IncreaseSpeed(scale);
}

}  // namespace dash::game
