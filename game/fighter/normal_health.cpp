/*
 * Applies blows to the fighter and carries it from the last one to the end of the run. Dying
 * lowers the bar, then either opens a spell of invulnerability that Update counts down, or cancels
 * the strike's return, pushes the body back, swaps the colliders and enters the death state. The
 * run does not end there: GameOver has to be called later, and it starts EndRun. canGetHit and
 * isDie are the two flags that make Dying ignore a blow.
 */
#include "game/feel/impact.h"
#include "game/fighter/normal_health.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/flicker_effect.h"
#include "game/fighter/health_bar_script.h"
#include "game/flow/game_manager_test.h"
#include "game/items/health_item.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
constexpr float kDeathPushX = 200;
constexpr float kDeathPushY = 100;
constexpr float kBarGroupDelay = 0.5f;
constexpr float kGameOverDelay = 1.3f;
constexpr float kBannerDelay = 0.2f;
}  // namespace

const MessageTable& NormalHealth::Messages() {
  // The casts choose among the overloads of Dying and IncreaseHealth, whose bare addresses would
  // be ambiguous; by name, a blow takes the one-argument form with the default push.
  static const MessageTable table = MessageTable::Of<NormalHealth>(
      &AbstractAction::Messages(),
      {{"Dying", static_cast<void (NormalHealth::*)(const std::string&)>(&NormalHealth::Dying)},
       {"CollectHealthItem", &NormalHealth::CollectHealthItem},
       {"IncreaseHealth", static_cast<void (NormalHealth::*)()>(&NormalHealth::IncreaseHealth)},
       {"GameOver", &NormalHealth::GameOver}});
  return table;
}

void NormalHealth::Awake() { Instance = this; }

void NormalHealth::Start() {
  AbstractAction::Start();
  healthItem = GetComponent<HealthItem>();
  attackController = GetComponent<AttackScript>();
  directionControl = GetComponent<DirectionControl>();
  flickerEffect = GetComponent<FlickerEffect>();
  if (healthBarGroup) {
    healthBarGroup->SetActive(false);
    StartRoutine("ShowBarGroup", ShowBarGroupLater());
  }
}

Routine NormalHealth::ShowBarGroupLater() {
  co_await WaitForSeconds(kBarGroupDelay);
  if (healthBarGroup) healthBarGroup->SetActive(true);
}

void NormalHealth::Update() {
  // Set to 1.5 s by a blow, the wait ends on the first frame that takes the timer below 0. It then
  // stays negative, so this block is skipped and canGetHit is left alone until the next blow.
  if (invisibleTime >= 0) {
    invisibleTime -= Time::deltaTime();
    if (invisibleTime < 0) canGetHit = true;
  }
  if (runtime().input().GetKeyDown(Key::Z)) {
    if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->isUsingOneSkill = true;
    isDie = true;
    if (animator) animator->Play("WaterExplosion");
  }
}

void NormalHealth::Dying(const std::string& direction, float xForce, float yForce) {
  if (isDie || !canGetHit) return;
  if (healthbar) healthbar->DecreaseHealth(1);
  // Read after the decrease, so a bar at 1 gives 0 and death. With no bar the figure is 1 and the
  // blow never kills.
  const float left = healthbar ? healthbar->current_Health : 1;
  EventTrace::Emit("fighter_hit", {{"health_left", left}, {"from", direction}});
  Impact::FighterHurt();
  if (left > 0) {
    canGetHit = false;
    invisibleTime = INVISiBLE_COOLDOWN;
    if (flickerEffect) flickerEffect->StartEffect();
  } else {
    if (attackController) attackController->CancelAutoReturn();
    if (directionControl) directionControl->changeDirection(direction);
    // The push is away from the attacker: from the right, the default is -200 across and 100 up.
    // Any other string pushes to the right.
    if (rig2D) rig2D->AddForce(direction == "right" ? Vec2{-xForce, yForce} : Vec2{xForce, yForce});
    // The body that stays hittable after death is the second box.
    auto boxes = gameObject().GetComponents<BoxCollider2D>();
    if (boxes.size() >= 2) {
      boxes[1]->set_enabled(true);
      boxes[0]->set_enabled(false);
    }
    ChangeToAction();
    isDie = true;
    EventTrace::Emit("fighter_died", {{"from", direction}});
  }
  if (SpecialEffectsHelper::Instance) {
    SpecialEffectsHelper::Instance->HitEffect2(transform().position(), transform().rotation());
  }
  if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
}

void NormalHealth::Dying(const std::string& direction) {
  Dying(direction, kDeathPushX, kDeathPushY);
}

void NormalHealth::CollectHealthItem() {
  if (healthItem) healthItem->AddItem();
}

void NormalHealth::IncreaseHealth() {
  if (healthbar) healthbar->IncreaseHealth(1);
}

void NormalHealth::IncreaseHealth(int /*num*/) { IncreaseHealth(); }

void NormalHealth::GameOver() { StartRoutine("GameOver", EndRun()); }

Routine NormalHealth::EndRun() {
  // GameManagerTest hears of the end 1.3 s after GameOver is called, and the banner check follows
  // 0.2 s later, 1.5 s in all.
  co_await WaitForSeconds(kGameOverDelay);
  if (GameManagerTest::instance) GameManagerTest::instance->GameOver();
  co_await WaitForSeconds(kBannerDelay);
  if (AdmobManager::Instance) AdmobManager::Instance->CheckTimeToShowFullBanner();
}

}  // namespace dash::game
