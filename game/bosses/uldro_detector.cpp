/*
 * Runs a charging enemy from first sight to removal. Update looks ahead over distanceWhenStop; a
 * Player hit switches the walking component off and starts WindUp, which plays the "PrepareAttack"
 * clip. The rush itself waits for the EnableMove message, after which Update moves the body and
 * looks again over the shorter or longer attackLength. The first hit there strikes the fighter and
 * starts RemoveAfterHit. isStop and isHitPlayer are one-way latches, so each routine is started
 * once at most.
 */
#include "game/bosses/uldro_detector.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/enemy_health.h"
#include "game/enemies/enemy_move.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "game/waves/spawner.h"

namespace dash::game {

namespace {
constexpr float kNearestStop = 2.5f;
constexpr float kFarthestStop = 5;
constexpr float kLeaveAfterHit = 1;

Collider2D* FirstPlayer(const std::vector<RaycastHit2D>& hits) {
  for (const RaycastHit2D& hit : hits) {
    if (hit.collider && hit.collider->CompareTag("Player")) return hit.collider;
  }
  return nullptr;
}
}  // namespace

const MessageTable& UldroDetector::Messages() {
  static const MessageTable table = MessageTable::Of<UldroDetector>(
      &EnemyDetectorCollision::Messages(),
      {{"EnableMove", &UldroDetector::EnableMove},
       {"SetAttackLength", &UldroDetector::SetAttackLength},
       {"StopAllThread", &UldroDetector::StopAllThread}});
  return table;
}

void UldroDetector::Awake() {
  directionControl = GetComponent<DirectionControl>();
  animator = GetComponent<Animator>();
  enemyMoveControl = GetComponent<EnemyMove>();
  healthScript = GetComponent<EnemyHealth>();
}

void UldroDetector::Start() {
  distanceWhenStop = GameRandom().Range(kNearestStop, kFarthestStop);
  if (auto* box = GetComponent<BoxCollider2D>()) widthBound = box->bounds().extents.x;
  rayLength = widthBound + attackLength;
  rayOrigion = transform().position().xy();
}

bool UldroDetector::Alive() const { return !EnemyIsDead(); }

void UldroDetector::Update() {
  // The base Update is not called, so the origin is refreshed here; without it the sight would be
  // cast from where the enemy first stood.
  rayOrigion = transform().position().xy();
  if (Alive() && !isStop) {
    hits = DetectedCollision(distanceWhenStop);
    if (FirstPlayer(hits)) {
      if (enemyMoveControl) enemyMoveControl->set_enabled(false);
      if (animator) animator->Play("Stop");
      isStop = true;
      StartRoutine("WindUp", WindUp());
    }
  }
  if (!isMoveAttack || !Alive()) return;
  // The sign of attackMoveSpeed alone picks the way of the rush: a speed of 6 over a 0.02 s frame
  // shifts the body 0.12 towards negative x.
  transform().Translate({-attackMoveSpeed * Time::deltaTime(), 0, 0});
  // Comes after the move, so the body runs on through the fighter during the second before it is
  // removed.
  if (isHitPlayer) return;
  hits = DetectedCollision(attackLength);
  if (Collider2D* player = FirstPlayer(hits)) {
    if (auto* fighter = player->gameObject().GetComponent<Health>()) {
      fighter->Dying(directionControl ? directionControl->currentDirection : "right");
    }
    // Set even if the object hit has no Health, so the rush still ends in removal.
    isHitPlayer = true;
    StartRoutine("RemoveAfterHit", RemoveAfterHit());
  }
}

Routine UldroDetector::WindUp() {
  co_await WaitForSeconds(timeStop);
  // The enemy may be killed during the pause; without this check its corpse would begin the attack
  // clip.
  if (healthScript && healthScript->isDie) co_return;
  if (animator) animator->Play("PrepareAttack");
}

Routine UldroDetector::RemoveAfterHit() {
  co_await WaitForSeconds(kLeaveAfterHit);
  // An enemy killed within that second has already died another way; going on would report it to
  // the spawner again.
  if (!Alive()) co_return;
  // Marked dead first so that nothing else counts the body in the frame it takes to go.
  if (auto* enemy = GetComponent<AbstractEnemy>()) enemy->isDie = true;
  if (healthScript) healthScript->isDie = true;
  gameObject().set_tag("Dissapear");
  if (Spawner::instance) Spawner::instance->KillEnemy();
  EventTrace::Emit("enemy_died", {{"how", "rush"},
                                  {"kind", gameObject().name()},
                                  {"id", static_cast<int>(gameObject().id())},
                                  {"x", transform().position().x}});
  runtime().Destroy(gameObject());
}

void UldroDetector::EnableMove() { isMoveAttack = true; }

void UldroDetector::SetAttackLength(float length) { attackLength = length; }

// Drops a pending wind-up or removal for good: the latches keep their values, so Update does not
// start it again.
void UldroDetector::StopAllThread() { StopAllRoutines(); }

void UldroDetector::SetSide(const std::string& direction) {
  // Looked up again so that a side given before Awake still reaches the direction component.
  if (!directionControl) directionControl = GetComponent<DirectionControl>();
  const bool right = direction == "right";
  rayDirection = right ? Vec2{-1, 0} : Vec2{1, 0};
  if (directionControl) directionControl->currentDirection = right ? "right" : "left";
}

}  // namespace dash::game
