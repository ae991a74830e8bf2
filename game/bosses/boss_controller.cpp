/*
 * Runs a boss encounter as a one-way sequence: walk until the sight ray meets the fighter, open
 * the arrow panel, then either fall to blows or play the technique and leave. Update halts the
 * walk for good through hasStop, and the technique's timing lives in the Departure routine, which
 * a lethal blow cancels. Death and departure both reach MoveListController::CloseEncounter, while
 * the call to NextLevel here belongs to departure and is guarded by departed_.
 */
#include "game/bosses/boss_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/bosses/boss_detector_collision.h"
#include "game/bosses/fighter_facing.h"
#include "game/bosses/move_list_controller.h"
#include "game/bosses/move_list_holder.h"
#include "game/feel/impact.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/throw_script.h"
#include "game/items/drop_item.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"

namespace dash::game {

namespace {

constexpr const char* kReturnRoutine = "AutoReturnIdle";
// How long past the departure clip's end the boss waits for the clip's own closing event.
constexpr float kDepartureSlack = 0.5f;

std::string Opposite(const std::string& side) { return side == "right" ? "left" : "right"; }

}  // namespace

const MessageTable& BossController::Messages() {
  static const MessageTable table = MessageTable::Of<BossController>(
      &AbstractEnemyScript::Messages(),
      {{"SetSide", &BossController::SetSide},
       {"GenSkillObject", &BossController::GenSkillObject},
       {"ProcessWhenBossDissappear", &BossController::ProcessWhenBossDissappear},
       {"Attack", &BossController::Attack},
       {"GetHit", &BossController::GetHit},
       {"EndStun", &BossController::EndStun},
       {"SKillAttack", &BossController::SKillAttack},
       {"MulSpeed", &BossController::MulSpeed}});
  return table;
}

void BossController::Start() {
  if (animator) animator->Play("Running");
  instance = this;
}

void BossController::Update() {
  if (isRunning && !isAttacking && !isDie && !hasStop) {
    // Along its walking direction in the world, the same way its sight ray looks.
    const float step = moveSpeed * Time::deltaTime();
    transform().Translate({currentDirection == "right" ? step : -step, 0, 0}, Space::World);
  }
  // Cast after the step above, so the ray starts from this frame's position.
  const Vec2 origin = rayOrigion ? rayOrigion->position().xy() : transform().position().xy();
  const Vec2 direction = currentDirection == "right" ? Vec2{1, 0} : Vec2{-1, 0};
  if (auto* sight = GetComponent<BossDetectorCollision>()) {
    hits = sight->DetectedCollision(origin, direction, attackLength);
  } else {
    hits = Physics2D::RaycastAll(origin, direction, attackLength);
  }
  checkNearPlayer = false;
  // The first hit is its own body; only a longer ray can hold the fighter.
  if (hits.size() >= 2) {
    for (const RaycastHit2D& hit : hits) {
      if (!hit.collider || !hit.collider->CompareTag("Player") || hasStop) continue;
      if (animator) animator->Play("Idle");
      if (DirectionControl* facing = FighterDirectionControl()) {
        facing->changeDirection(currentSide);
      }
      if (MoveListHolder::instance) {
        MoveListHolder::instance->ShowMoveList();
      }
      isRunning = false;
      isNearPlayer = true;
      checkNearPlayer = true;
      hasStop = true;
      if (!MoveListHolder::instance) SKillAttack();  // no arrow panel: it takes its turn
      return;
    }
  }
  // Also reached on the frames after the stop, because hasStop makes the loop skip its hits.
  // isRunning then turns true again, so it is hasStop, not isRunning, that keeps the boss
  // standing.
  isNearPlayer = false;
  isRunning = true;
}

// The side is where the boss stands, so it walks the opposite way: "right" gives direction "left".
// Until this is called both fields hold their default "right".
void BossController::SetSide(const std::string& side) {
  currentSide = side;
  currentDirection = side == "right" ? "left" : "right";
}

void BossController::GenSkillObject() {
  if (hasPlayerFinishMove || !skillObject) return;
  const Transform& at = skillPosition ? *skillPosition : transform();
  GameObject& created = runtime().Instantiate(skillObject, at.position(), at.rotation());
  // The new object learns its side straight after creation. A BombirdVenkoThrow told "right" flies
  // toward -x, the same way a boss on that side walks.
  created.SendMessage("SetSide", currentSide);
}

// Reached by message, from the clip or from Departure's fallback. A boss that is already dead
// still closes the encounter here but is not traced as having left.
void BossController::ProcessWhenBossDissappear() {
  if (departed_) return;  // once, even from a looping clip
  departed_ = true;
  MoveListController::CloseEncounter();
  if (Spawner::instance) Spawner::instance->NextLevel();
  if (!isDie) {
    EventTrace::Emit("boss_left",
                     {{"kind", "BossController"}, {"id", static_cast<int>(gameObject().id())}});
  }
}

void BossController::Attack() {
  isAttacking = true;
  if (animator) animator->Play("Attack");
  // Cancels the previous countdown, which would otherwise clear isAttacking in the middle of this
  // new attack.
  StopRoutine(autoReturnIdle);
  autoReturnIdle = StartRoutine(kReturnRoutine, ReturnToIdle());
}

Routine BossController::ReturnToIdle() {
  co_await WaitForSeconds(smallDelayAfterAttack);
  // BossHealth can set isDie from outside during the wait, so it is tested again before "Idle"
  // could replace the death animation.
  if (isDie) co_return;
  if (animator) animator->Play("Idle");
  // The delay is counted with 0.3 s already taken off: 0.8 leaves 0.5 s of idling before
  // isAttacking clears, and the default 0.3 leaves none.
  co_await WaitForSeconds(delayToReturnIdle - 0.3f);
  isAttacking = false;
  if (!isNearPlayer && !isDie && animator) animator->Play("Running");
}

// Replaces a pending return with a fresh one, so a hit that interrupts an attack still ends with
// isAttacking cleared.
void BossController::GetHit() {
  StopRoutine(autoReturnIdle);
  if (animator) animator->Play("GetHit");
  autoReturnIdle = StartRoutine(kReturnRoutine, ReturnToIdle());
}

void BossController::EndStun() {
  isStun = false;
  isAttacking = false;
}

// skillStarted_ is never reset, so a boss gets one technique, and CanTakeTurn answers false from
// here on.
void BossController::SKillAttack() {
  if (isDie || skillStarted_) return;
  skillStarted_ = true;
  if (animator) animator->Play(skillName);
  StartRoutine("Departure", Departure());
}

Routine BossController::Departure() {
  co_await WaitForSeconds(delayBeforeDissappear);
  // Checked once, after the first wait: a finish begun by then keeps the boss in place, while one
  // begun later no longer holds back the departure.
  if (hasPlayerFinishMove) co_return;
  if (animator) animator->Play("Dissappear");
  gameObject().set_tag("Dissapear");
  // Asked after Play so that the wait is meant for the departure clip and not the technique's. A
  // 1.2 s clip gives 1.7 s before the fallback.
  const float clipLength = animator ? animator->CurrentClipLength() : 0;
  co_await WaitForSeconds(clipLength + kDepartureSlack);
  // The clip never closed the encounter: do it for it.
  if (!departed_) gameObject().SendMessage("ProcessWhenBossDissappear");
}

// Ratios compound: a speed of 2 after two calls with 1.5 is 4.5.
void BossController::MulSpeed(float ratio) { moveSpeed *= ratio; }

// Takes one point per blow. With health 3 the first two blows play "GetHit" and the third kills;
// the default of 1 dies at once. This form also reports the kill through RealDie, which the form
// with forces does not.
void BossController::Die() {
  if (isDie) return;
  health -= 1;
  if (health <= 0) {
    LethalHit(220, 300, true);
  } else {
    isStun = true;
    StopAllRoutines();
    if (animator) animator->Play("GetHit");
  }
  // Runs after a blow the boss survives as well, so any counted blow ends the arrow sequence.
  MoveListController::CloseEncounter();
}

void BossController::Die(float xForce, float yForce) {
  if (isDie) return;
  health -= 1;
  if (health <= 0) {
    LethalHit(xForce, yForce, false);
  } else {
    StopAllRoutines();
    if (animator) animator->Play("GetHit");
  }
  MoveListController::CloseEncounter();
}

void BossController::DieBySkill() {
  if (isDie) return;
  // Remaining points are dropped, so a technique kills whatever the health was.
  health = 0;
  LethalHit(220, 300, true);
  MoveListController::CloseEncounter();
}

// Routines stop first, so that a pending Departure cannot play "Dissappear" over the fall. Callers
// test isDie beforehand; this method does not.
void BossController::LethalHit(float xForce, float yForce, bool reportKill) {
  StopAllRoutines();
  isDie = true;
  gameObject().set_tag("Enemy_Die");
  if (auto* drop = GetComponent<DropItem>()) drop->GenItem();
  currentDirection = Opposite(currentSide);
  if (animator) animator->Play("Dying");
  // The kick goes against the walking direction: a boss on the "right" walks left and is thrown
  // toward +x, by 220 for a plain blow.
  if (rig2D) rig2D->AddForce({currentSide == "right" ? xForce : -xForce, yForce});
  EventTrace::Emit("enemy_died", {{"how", reportKill ? "strike" : "skill"},
                                  {"kind", "BossController"},
                                  {"id", static_cast<int>(gameObject().id())},
                                  {"x", transform().position().x}});
  Impact::BossFinished(gameObject());
  if (reportKill) RealDie();
}

}  // namespace dash::game
