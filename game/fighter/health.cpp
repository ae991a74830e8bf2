/*
 * Takes blows for the fighter and decides between a short grace period and death. The Dying
 * overloads all lead to TakeBlow, which lowers the health bar and then either closes canGetHit,
 * which Update reopens when the timer runs out, or starts the fall, locks the attack and schedules
 * the game over. The count of health lives in the bar, not here.
 */
#include "game/feel/impact.h"
#include "game/fighter/health.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/flicker_effect.h"
#include "game/fighter/health_bar_script.h"
#include "game/flow/game_manager_test.h"
#include "game/items/health_item.h"
#include "game/services/event_trace.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
constexpr float kGameOverDelay = 1;
}  // namespace

const MessageTable& Health::Messages() {
  // The casts choose among overloads: a "Dying" message carries the blow's direction, and
  // "IncreaseHealth" carries nothing.
  static const MessageTable table = MessageTable::Of<Health>(
      &AbstractAction::Messages(),
      {{"Dying", static_cast<void (Health::*)(const std::string&)>(&Health::Dying)},
       {"CollectHealthItem", &Health::CollectHealthItem},
       {"IncreaseHealth", static_cast<void (Health::*)()>(&Health::IncreaseHealth)}});
  return table;
}

void Health::Awake() { Instance = this; }

void Health::Start() {
  AbstractAction::Start();
  healthItem = GetComponent<HealthItem>();
  attackController = GetComponent<AttackScript>();
  directionControl = GetComponent<DirectionControl>();
  flickerEffect = GetComponent<FlickerEffect>();
  healthbar = HealthBarScript::instance.get();
}

void Health::Update() {
  // A negative timer means no grace period is running, so canGetHit is set once, on the frame the
  // timer crosses zero.
  if (invisibleTime >= 0) {
    invisibleTime -= Time::deltaTime();
    if (invisibleTime < 0) canGetHit = true;
  }
}

void Health::Dying(const std::string& direction, float xForce, float yForce) {
  TakeBlow(direction, xForce, yForce, true);
}

void Health::Dying(const std::string& direction) {
  TakeBlow(direction, kDeathPushX, kDeathPushY, true);
}

// With no direction given, the blow counts as coming from the side the fighter faces, so he falls
// backward without turning.
void Health::Dying() {
  const std::string facing = directionControl ? directionControl->currentDirection : "right";
  TakeBlow(facing, kDeathPushX, kDeathPushY, false);
}

void Health::TakeBlow(const std::string& direction, float xForce, float yForce, bool turn) {
  if (isDie || !canGetHit) return;
  if (healthbar) healthbar->DecreaseHealth(1);
  // Read after the decrease, so 0 means this blow was the last. Without a bar it reads 1, and
  // every blow is survived.
  const float left = healthbar ? healthbar->current_Health : 1;
  EventTrace::Emit("fighter_hit", {{"health_left", left}, {"from", direction}});
  Impact::FighterHurt();
  if (left > 0) {
    canGetHit = false;
    invisibleTime = INVISiBLE_COOLDOWN;
    if (flickerEffect) flickerEffect->StartEffect();
  } else {
    if (attackController) attackController->CancelAutoReturn();
    if (turn && directionControl) directionControl->changeDirection(direction);
    // Pushes away from the blow: one from the "right" gives a negative x, and any other word a
    // positive one.
    if (rig2D) rig2D->AddForce(direction == "right" ? Vec2{-xForce, yForce} : Vec2{xForce, yForce});
    ChangeToAction();
    // From here on the check at the top turns further blows away, so the death steps run once.
    isDie = true;
    if (GameManagerTest::instance) GameManagerTest::instance->FighterFell();
    if (AttackScript::Instance) AttackScript::Instance->DisableAttackWhenDie();
    EventTrace::Emit("fighter_died", {{"from", direction}});
    StartRoutine("GameOver", GameOver());
  }
  if (SpecialEffectsHelper::Instance) {
    SpecialEffectsHelper::Instance->HitEffect2(transform().position(), transform().rotation());
  }
  if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
}

Routine Health::GameOver() {
  co_await WaitForSeconds(kGameOverDelay);
  if (GameManagerTest::instance) GameManagerTest::instance->GameOver();
}

void Health::CollectHealthItem() {
  if (healthItem) healthItem->AddItem();
}

void Health::IncreaseHealth() {
  if (healthbar) healthbar->IncreaseHealth(1);
}

void Health::IncreaseHealth(int /*num*/) { IncreaseHealth(); }

}  // namespace dash::game
