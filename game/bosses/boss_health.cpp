/*
 * Counts blows against a boss and carries out its death once. Most entry points test Dead, take a
 * point through CountBlow and, when none is left, hand a kick to BossDeath. The death flag is
 * shared with BossController: Dead reads both copies and BossDeath writes both, so a death
 * recorded on either side blocks further blows here.
 */
#include "game/bosses/boss_health.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/move_list_controller.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/enemy_move.h"
#include "game/feel/impact.h"
#include "game/flow/game_manager_test.h"
#include "game/items/drop_item.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"

namespace dash::game {

const MessageTable& BossHealth::Messages() {
  static const MessageTable table = MessageTable::Of<BossHealth>(&EnemyHealth::Messages(), {});
  return table;
}

void BossHealth::Awake() {
  EnemyHealth::Awake();
  controller_ = GetComponent<BossController>();
}

void BossHealth::Dying(const std::string& /*direction*/, float xForce, float yForce) {
  if (Dead() || !CountBlow()) return;
  // A positive force pushes along the walking direction, whereas the forms with fixed forces push
  // against it.
  BossDeath(WalksRight() ? xForce : -xForce, yForce, "strike");
}

void BossHealth::Dying(const std::string& /*direction*/) {
  if (Dead() || !CountBlow()) return;
  BossDeath(WalksRight() ? -220.0f : 220.0f, 300, "strike");
}

void BossHealth::DyingByFennickSkick(const std::string& /*direction*/) {
  if (Dead()) return;
  // This death skips CountBlow, so it has to stop a running push-back itself.
  StopAllRoutines();
  BossDeath(0, 800, "fennick");
}

// Takes the plain blow's path, so a death by this form is traced as "strike".
void BossHealth::DyingBySkill(const std::string& direction) { Dying(direction); }

void BossHealth::DyingBySkill() {
  if (Dead() || !CountBlow()) return;
  BossDeath(WalksRight() ? -300.0f : 300.0f, 300, "skill");
}

bool BossHealth::Dead() const { return isDie || (controller_ && controller_->isDie); }

bool BossHealth::CountBlow() {
  // Stops an earlier push-back so that two never run together. With health 3, two blows push back
  // and the third returns true.
  StopAllRoutines();
  health -= 1;
  if (health <= 0) return true;
  if (enemyMove) StartRoutine("PullBack", enemyMove->PullBack());
  return false;
}

void BossHealth::BossDeath(float xForce, float yForce, const char* how) {
  if (dropItemScript) dropItemScript->GenItem();
  gameObject().set_tag("Dissapear");
  // The flags go up before the score, spawner and panel calls, so a blow arriving during those
  // finds the boss dead and is not counted twice.
  isDie = true;
  if (controller_) controller_->isDie = true;
  if (auto* kind = GetComponent<AbstractEnemy>()) kind->isDie = true;
  if (GameManagerTest::instance) GameManagerTest::instance->IncreaseScore();
  EventTrace::Emit("enemy_died", {{"how", how},
                                  {"kind", "BossHealth"},
                                  {"id", static_cast<int>(gameObject().id())},
                                  {"x", transform().position().x}});
  if (Spawner::instance) Spawner::instance->KillEnemy();
  if (rig2D) rig2D->AddForce({xForce, yForce});
  ChangeToAction();
  Impact::BossFinished(gameObject());
  if (MoveListController::instance) MoveListController::instance->ChangeToNormalWhenMiss();
  // Nothing else would bring the fighter's controls back after this death.
  MoveListController::CloseEncounter();
  DisableComponentWhenDie();
}

bool BossHealth::WalksRight() const {
  // Without a controller the boss counts as walking left, so a plain blow kicks it by +220.
  return controller_ ? controller_->currentDirection == "right" : false;
}

}  // namespace dash::game
