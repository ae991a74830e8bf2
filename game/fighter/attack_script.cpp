/*
 * Turns key presses, taps and messages into a dash followed by a strike, then brings the fighter
 * back to idle. StartAttack takes the canAttack lock, turns the fighter and starts the dash;
 * Attack later casts the shared detection ray and kills what it finds; AutoReturn schedules
 * ReturnToIdle. A hit reopens the lock at once, while a miss keeps it closed until the return has
 * run. One named routine holds the pending return, so each new strike can cancel the one before
 * it.
 */
#include "game/feel/impact.h"
#include "game/fighter/attack_script.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/move_script.h"
#include "game/flow/game_manager.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
// Seconds after Start during which taps are ignored. The arrow keys do not wait for it.
constexpr float kClickDelay = 0.4f;
// The return is started and stopped by this name, which is how CancelAutoReturn reaches a wait
// that is already running.
constexpr const char* kReturnRoutine = "AutoReturn";
}  // namespace

const MessageTable& AttackScript::Messages() {
  static const MessageTable table = MessageTable::Of<AttackScript>(
      &AbstractAction::Messages(), {{"Attack", &AttackScript::Attack},
                                    {"ChangeToAction", &AttackScript::ChangeToAction},
                                    {"AttackLeft", &AttackScript::AttackLeft},
                                    {"AttackRight", &AttackScript::AttackRight},
                                    {"AutoReturn", &AttackScript::AutoReturn},
                                    {"CancelAutoReturn", &AttackScript::CancelAutoReturn},
                                    {"SetCanAttack", &AttackScript::SetCanAttack},
                                    {"DisableAttackWhenDie", &AttackScript::DisableAttackWhenDie},
                                    {"DissableCanAttack", &AttackScript::DissableCanAttack}});
  return table;
}

void AttackScript::Awake() {
  healthScript = GetComponent<Health>();
  moveScript = GetComponent<MoveScript>();
  directionControl = GetComponent<DirectionControl>();
  controllerUseSkill = GetComponent<ControllerUseSkill>();
  Instance = this;
}

void AttackScript::Start() {
  AbstractAction::Start();
  currentTypeAttack = minTypeAttack;
  StartRoutine("EnableClick", EnableClickLater());
  box2D = GetComponent<BoxCollider2D>();
}

Routine AttackScript::EnableClickLater() {
  co_await WaitForSeconds(kClickDelay);
  canClick = true;
}

void AttackScript::Update() { ReadInput(); }

void AttackScript::ReadInput() {
  Input& input = runtime().input();
  // The keys skip the boss, pause and click-delay checks below, which guard taps only. If both
  // arrows go down in one frame, left wins, because StartAttack has then already closed canAttack.
  if (input.GetKeyDown(Key::Left)) AttackLeft();
  if (input.GetKeyDown(Key::Right)) AttackRight();
  if (!input.GetMouseButtonDown(0) || isFightingWithBoss || !canClick) return;
  Vec2 pointer = input.mousePosition();
  // The bottom fifth of the screen belongs to the buttons.
  if (pointer.y <= static_cast<float>(input.screenHeight() / 5)) return;
  if (GameManager::Instance()->gameState == GameState::Paused) return;
  // A tap exactly on the middle does nothing: on a screen 1280 wide, 639 strikes left, 641 strikes
  // right and 640 is ignored.
  const float middle = static_cast<float>(input.screenWidth() / 2);
  if (pointer.x > middle) AttackRight();
  if (pointer.x < middle) AttackLeft();
}

void AttackScript::AttackLeft() { StartAttack("left"); }

void AttackScript::AttackRight() { StartAttack("right"); }

// Closes the lock before anything moves, so further input is dropped until a hit, the return to
// idle or SetCanAttack opens it again.
void AttackScript::StartAttack(const std::string& side) {
  if (!canAttack || IsDie()) return;
  canAttack = false;
  EventTrace::Emit("strike", {{"side", side}});
  // A return left over from the previous blow would otherwise play "Idle" and reopen the lock in
  // the middle of this dash.
  CancelAutoReturn();
  if (directionControl) directionControl->changeDirection(side);
  if (animator) animator->Play("Move");
  if (!moveScript) return;
  if (side == "left") {
    moveScript->StartMoveLeft();
  } else {
    moveScript->StartMoveRight();
  }
}

bool AttackScript::FastAttackLeft() { return false; }

bool AttackScript::FastAttackRight() { return false; }

void AttackScript::Attack() {
  isHit = false;
  // Steps the combo on every blow, hit or miss, and wraps past the maximum: with a range of 1 to 3
  // the blows after the start run 2, 3, 1, 2.
  ++currentTypeAttack;
  if (currentTypeAttack > maxTypeAttack) currentTypeAttack = minTypeAttack;

  Vec2 origin = box2D ? box2D->bounds().center : transform().position().xy();
  DetectorCollision::rayOrigion = origin;
  // The ray starts at the box's centre, so the half-width is added to make attackLength count from
  // the edge: 0.5 + 1.5 casts 2 units. The direction is not set here; it is the one left by the
  // last turn.
  DetectorCollision::rayLength = DetectorCollision::widthBound + attackLength;
  hits = DetectorCollision::DetectedCollision();

  for (const RaycastHit2D& hit : hits) {
    // Asked again for each hit, so a fighter who dies partway through the loop strikes nobody
    // further along the ray.
    if (IsDie()) break;
    // The ray also reports the fighter's own box, since it starts inside it; the tag check drops
    // that.
    if (!hit.collider || !hit.collider->CompareTag("Enemy")) continue;
    GameObject& enemy = hit.collider->gameObject();
    // Only the enemy contract can take a blow; anything else tagged "Enemy" is passed over.
    auto* contract = enemy.GetComponent<AbstractEnemy>();
    if (!contract) continue;
    if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
    contract->Dying();
    Impact::Struck(enemy, Impact::Blow::kStrike);
    isHit = true;
    if (SpecialEffectsHelper::Instance) SpecialEffectsHelper::Instance->GenRandomEffect(enemy);
  }

  // A hit lets the next strike chain before the idle state is reached; a miss costs the whole
  // miss_delayTime.
  if (isHit) {
    canAttack = true;
    AutoReturn(hit_delayTime);
  } else {
    if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
    Impact::Missed();
    if (missAnimation) missAnimation->SetActive(true);
    canAttack = false;
    AutoReturn(miss_delayTime);
  }
}

void AttackScript::ChangeToAction() {
  if (IsDie()) return;
  // The state name is built from the combo counter, so 2 plays "Attack2".
  nameState = "Attack" + std::to_string(currentTypeAttack);
  AbstractAction::ChangeToAction();
}

// Restarts the wait rather than adding a second one. The technique lock is cleared before the
// wait, so the check in ReturnToIdle catches only a technique begun while waiting.
void AttackScript::AutoReturn(float time) {
  CancelAutoReturn();
  if (controllerUseSkill) controllerUseSkill->isUsingOneSkill = false;
  StartRoutine(kReturnRoutine, ReturnToIdle(time));
}

Routine AttackScript::ReturnToIdle(float delay) {
  co_await WaitForSeconds(delay);
  // Death and technique use are read after the delay, because either can begin during it and
  // "Idle" must not replace their animation.
  const bool dead = healthScript && healthScript->isDie;
  const bool usingSkill = controllerUseSkill && controllerUseSkill->isUsingOneSkill;
  if (dead || usingSkill) co_return;
  if (animator) animator->Play("Idle");
  if (!isFightingWithBoss) canAttack = true;
}

void AttackScript::CancelAutoReturn() { StopRoutine(kReturnRoutine); }

void AttackScript::SetCanAttack() {
  if (!isFightingWithBoss) canAttack = true;
}

void AttackScript::DisableAttackWhenDie() {
  CancelAutoReturn();
  canAttack = false;
}

void AttackScript::DissableCanAttack() { canAttack = false; }

}  // namespace dash::game
