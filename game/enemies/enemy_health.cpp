/*
 * Takes an assembled enemy's blows and runs its death. Each contract method first stops this
 * component's routines, then ignores the call if the enemy is already dead. The Dying forms go
 * through TakePoint, which either starts EnemyMove's push-back here or reports a kill; the skill
 * forms go straight to Die. Die marks the enemy dead, pays out score and wave kill, throws the
 * body and leaves removal to DisableComponentWhenDie.
 */
#include "game/enemies/enemy_health.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_move.h"
#include "game/fighter/direction_control.h"
#include "game/flow/game_manager_test.h"
#include "game/items/drop_item.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"

namespace dash::game {

namespace {
constexpr float kRemoveAfterDeath = 2;
}  // namespace

const MessageTable& EnemyHealth::Messages() {
  static const MessageTable table = MessageTable::Of<EnemyHealth>(
      &AbstractAction::Messages(),
      {{"Remove", &EnemyHealth::Remove},
       {"RemoveAfterTime", &EnemyHealth::RemoveAfterTime},
       {"DisableComponentWhenDie", &EnemyHealth::DisableComponentWhenDie}});
  return table;
}

void EnemyHealth::Awake() {
  directionControl = GetComponent<DirectionControl>();
  attackController = GetComponent<EnemyAttack>();
  dropItemScript = GetComponent<DropItem>();
  detectorCollision = GetComponent<EnemyDetectorCollision>();
  enemyMove = GetComponent<EnemyMove>();
  // A blow may land before the first frame; the action base would fetch these only then.
  animator = GetComponent<Animator>();
  rig2D = GetComponent<Rigidbody2D>();
}

void EnemyHealth::Dying(const std::string& direction, float xForce, float yForce) {
  // The push-back runs as a routine of this component, so stopping here cuts it short and the new
  // blow can start its own.
  StopAllRoutines();
  if (isDie) return;
  if (TakePoint()) Die(direction, xForce, yForce, true, "strike");
}

void EnemyHealth::Dying(const std::string& direction) {
  StopAllRoutines();
  if (isDie) return;
  if (TakePoint()) Die(direction, 220, 300, true, "strike");
}

void EnemyHealth::DyingByFennickSkick(const std::string& direction) {
  StopAllRoutines();
  if (isDie) return;
  // No sideways force: the body goes straight up.
  Die(direction, 0, 800, true, "fennick");
}

void EnemyHealth::DyingBySkill(const std::string& direction) {
  StopAllRoutines();
  if (isDie) return;
  Die(direction, 220, 300, true, "skill");
}

void EnemyHealth::DyingBySkill() {
  StopAllRoutines();
  if (isDie) return;
  const std::string side = directionControl ? directionControl->currentDirection : "right";
  // Passes false for `turn` because the side is the enemy's own facing, not one given by the
  // striker.
  Die(side, 300, 300, false, "skill");
}

void EnemyHealth::DyingBySkill(const std::string& direction, float xForce, float yForce) {
  StopAllRoutines();
  if (isDie) return;
  Die(direction, xForce, yForce, true, "skill");
}

bool EnemyHealth::TakePoint() {
  health -= 1;
  // Starting from 2, the first blow leaves 1 and pushes back; the second reaches 0 and returns
  // true. A part-less enemy without EnemyMove still loses the point but stays in place.
  if (health <= 0) return true;
  if (enemyMove) StartRoutine("PullBack", enemyMove->PullBack());
  return false;
}

// Expects the caller to have tested isDie, since the drop, score and kill count are not guarded
// here.
void EnemyHealth::Die(const std::string& direction, float xForce, float yForce, bool turn,
                      const char* how) {
  if (detectorCollision) detectorCollision->set_enabled(false);
  if (dropItemScript) dropItemScript->GenItem();
  gameObject().set_tag("Dissapear");
  isDie = true;
  // The other parts stop on the kind's flag.
  if (auto* kind = GetComponent<AbstractEnemy>()) kind->isDie = true;
  if (GameManagerTest::instance) GameManagerTest::instance->IncreaseScore();
  if (Spawner::instance) Spawner::instance->KillEnemy();
  // A return to walking still pending after a missed blow would otherwise outlive the enemy.
  if (attackController) attackController->CancelAutoReturn();
  if (turn && directionControl) directionControl->changeDirection(direction);
  // "left" throws towards negative x, any other word towards positive: 220 becomes -220 for
  // "left".
  if (rig2D) rig2D->AddForce({direction == "left" ? -xForce : xForce, yForce});
  ChangeToAction();
  DisableComponentWhenDie();
  // The object is still there to be read, as its removal is delayed.
  EventTrace::Emit("enemy_died", {{"how", how},
                                  {"kind", gameObject().name()},
                                  {"id", static_cast<int>(gameObject().id())},
                                  {"x", transform().position().x}});
}

void EnemyHealth::Remove() { runtime().Destroy(gameObject()); }

void EnemyHealth::RemoveAfterTime(float time) {
  // A later blow cancels this timer, because the contract methods stop all routines even on a dead
  // enemy.
  StartRoutine("RemoveAfterTime", RemoveLater(time));
}

Routine EnemyHealth::RemoveLater(float time) {
  co_await WaitForSeconds(time);
  runtime().Destroy(gameObject());
}

void EnemyHealth::DisableComponentWhenDie() {
  // Looks the parts up afresh instead of using the fields, so the message also works on its own,
  // apart from Die.
  if (auto* attack = GetComponent<EnemyAttack>()) attack->set_enabled(false);
  if (auto* move = GetComponent<EnemyMove>()) move->set_enabled(false);
  if (auto* detector = GetComponent<EnemyDetectorCollision>()) detector->set_enabled(false);
  runtime().Destroy(gameObject(), kRemoveAfterDeath);
}

}  // namespace dash::game
