#include "game/bosses/boss.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/bosses/controller_panel_holder.h"
#include "game/bosses/fighter_facing.h"
#include "game/bosses/move_list_controller.h"
#include "game/bosses/move_list_holder.h"
#include "game/feel/impact.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/throw_script.h"
#include "game/flow/game_manager_test.h"
#include "game/items/drop_item.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"
#include "game/waves/spawner.h"

namespace dash::game {

namespace {

// How long past the departure clip's end the boss waits for the clip's own closing event.
constexpr float kDepartureSlack = 0.5f;

}  // namespace

const MessageTable& Boss::Messages() {
  static const MessageTable table = MessageTable::Of<Boss>(
      &AbstractEnemy::Messages(), {{"SKillAttack", &Boss::SKillAttack},
                                   {"ProcessWhenFinishFaceBoss", &Boss::ProcessWhenFinishFaceBoss},
                                   {"ProcessWhenMeetBoss", &Boss::ProcessWhenMeetBoss},
                                   {"SetPlayerCanAttack", &Boss::SetPlayerCanAttack},
                                   {"GenSkillObject", &Boss::GenSkillObject},
                                   {"Appear", &Boss::Appear},
                                   {"FinishAttack", &Boss::FinishAttack}});
  return table;
}

void Boss::Awake() {
  AbstractEnemy::Awake();
  instance = this;
}

void Boss::Update() {
  if (hasStop) return;
  // From the body's centre: the pivot sits on the feet, level with the fighter's bottom edge.
  const auto* box = GetComponent<BoxCollider2D>();
  const Vec2 eye = box ? box->bounds().center : transform().position().xy();
  hits = Physics2D::RaycastAll(eye, GetRayDirection(), stopRange);
  for (const RaycastHit2D& hit : hits) {
    if (!hit.collider || !hit.collider->CompareTag("Player")) continue;
    hasStop = true;
    if (animator) animator->Play("Idle");
    if (DirectionControl* facing = FighterDirectionControl()) {
      facing->changeDirection(GetAttackDirection());
    }
    if (MoveListHolder::instance) {
      MoveListHolder::instance->ShowMoveList();
    } else {
      // A street without an arrow panel cannot hold the duel: the boss takes its turn.
      SKillAttack();
    }
    return;
  }
  if (isDie) return;
  transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
}

void Boss::Stun() { Dying(); }

void Boss::Dying(float xForce, float yForce) { DyingBySkill(xForce, yForce); }

void Boss::Dying() {
  // A plain blow ends like a technique's: the boss is never worn down.
  deathHow_ = "strike";
  DyingBySkill();
  deathHow_ = nullptr;
}

void Boss::DyingBySkill() { DeathSequence(220, 300, deathHow_ ? deathHow_ : "skill"); }

void Boss::DyingBySkill(float xForce, float yForce) { DeathSequence(xForce, yForce, "skill"); }

void Boss::DyingByFennickSkill() { DeathSequence(0, 600, "fennick"); }

void Boss::DeathSequence(float xForce, float yForce, const char* how) {
  if (isDie) return;
  StopAllRoutines();  // a pending departure must not replay over the fall
  isDie = true;
  gameObject().set_tag("Dissapear");
  if (dropItemScript) dropItemScript->GenItem();
  if (animator) animator->Play("Dying");
  if (rig2D) rig2D->AddForce({IsFacingRight() ? -xForce : xForce, yForce});
  if (GameManagerTest::instance) GameManagerTest::instance->IncreaseScore();
  TraceDeath(how);
  Impact::BossFinished(gameObject());
  ProcessWhenFinishFaceBoss();
}

void Boss::SKillAttack() {
  if (isDie || departing_) return;
  departing_ = true;
  if (animator) animator->Play(skillName);
  StartRoutine("Departure", Departure());
}

Routine Boss::Departure() {
  co_await WaitForSeconds(delayBeforeDissappear);
  if (animator) animator->Play("Dissappear");
  gameObject().set_tag("Dissapear");
  const float clipLength = animator ? animator->CurrentClipLength() : 0;
  co_await WaitForSeconds(clipLength + kDepartureSlack);
  if (encounterClosed_) co_return;
  // The clip never closed the encounter: do it for it, by message so that a kind replacing
  // these operations (the tutorial's boss) keeps its own.
  gameObject().SendMessage("ProcessWhenFinishFaceBoss");
  gameObject().SendMessage("SetPlayerCanAttack");
}

void Boss::ProcessWhenFinishFaceBoss() {
  if (encounterClosed_) return;
  encounterClosed_ = true;
  MoveListController::CloseEncounter();
  if (Spawner::instance) Spawner::instance->NextLevel();
  if (!isDie) {
    EventTrace::Emit("boss_left",
                     {{"kind", KindName()}, {"id", static_cast<int>(gameObject().id())}});
  }
}

void Boss::ProcessWhenMeetBoss() {
  if (AttackScript::Instance) {
    AttackScript::Instance->isFightingWithBoss = true;
    AttackScript::Instance->canAttack = false;
  }
  if (ControllerPanelHolder::instance) ControllerPanelHolder::instance->HideControlPanel();
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->CancelSkill();
}

void Boss::SetPlayerCanAttack() {
  if (playerReleased_) return;  // a looping departure clip must not cut later strikes short
  playerReleased_ = true;
  if (AttackScript::Instance) AttackScript::Instance->canAttack = true;
}

void Boss::GenSkillObject() {
  if (!skillObject) return;
  const Transform& at = skillPoint ? *skillPoint : transform();
  runtime().Instantiate(skillObject, at.position(), at.rotation());
}

void Boss::Appear() {
  if (!isDie && animator) animator->Play("Running");
}

void Boss::FinishAttack() {}

}  // namespace dash::game
