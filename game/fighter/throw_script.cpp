/*
 * Runs a kunai throw in two halves. StartThrow refuses or accepts the request and, on acceptance,
 * takes the technique flag, blocks striking, turns the fighter and enters the throw state.
 * ThrowItem, called from the clip, records the throw, spawns the kunai and gives both locks back.
 * A clip that never calls ThrowItem would leave the technique flag and the strike lock held.
 */
#include "game/fighter/throw_script.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "game/data/data_script.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/flow/game_manager_test.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& ThrowScript::Messages() {
  static const MessageTable table = MessageTable::Of<ThrowScript>(
      &AbstractAction::Messages(), {{"ThrowItem", &ThrowScript::ThrowItem},
                                    {"SetIsUseSkill", &ThrowScript::SetIsUseSkill},
                                    {"FinishUseSkill", &ThrowScript::FinishUseSkill}});
  return table;
}

void ThrowScript::Awake() { Instance = this; }

void ThrowScript::Start() {
  AbstractAction::Start();
  directionControl = GetComponent<DirectionControl>();
}

bool ThrowScript::ThrowLeft() { return StartThrow("left"); }

bool ThrowScript::ThrowRight() { return StartThrow("right"); }

namespace {

// The stock as stored; a scene without the data store falls back to the run's count.
int StoredKunai() {
  if (DataScript::Instance) return DataScript::Instance->GetKunai();
  if (GameManagerTest::instance) return GameManagerTest::instance->currentKunai;
  return 0;
}

}  // namespace

bool ThrowScript::StartThrow(const std::string& side) {
  if (!canThrow) return false;
  const std::string state = animator ? animator->CurrentState() : std::string();
  if (state == "Move") return false;
  if (Health::Instance && Health::Instance->isDie) return false;
  if (state == "Throw" || state == "FastMove") return false;
  // Tested before the technique flag below, so a tap with an empty stock gives the drop sound even
  // while a technique holds that flag.
  if (StoredKunai() <= 0) {
    if (SoundManager::Instance) SoundManager::Instance->MakeKunaiDropSound();
    return false;
  }
  if (ControllerUseSkill::Instance && ControllerUseSkill::Instance->isUsingOneSkill) return false;

  // A return still pending from an earlier action could cut the throw state short; ThrowItem
  // schedules a new one.
  if (AttackScript::Instance) AttackScript::Instance->CancelAutoReturn();
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->SetUsingOneSkill();
  if (AttackScript::Instance) AttackScript::Instance->canAttack = false;
  if (directionControl) directionControl->changeDirection(side);
  ChangeToAction();
  // True tells the caller the throw has begun; the kunai buttons start cooling down only then.
  return true;
}

void ThrowScript::ThrowItem() {
  // The whoosh; the manager stays silent while effects are off.
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
  // The run is told of the throw even when no item or throw point is set and nothing is spawned.
  if (GameManagerTest::instance) GameManagerTest::instance->ThrowKunai();
  if (item && throwPoint) {
    runtime().Instantiate(item, throwPoint->position(), throwPoint->rotation());
  }
  EventTrace::Emit("kunai_thrown",
                   {{"side", directionControl ? directionControl->currentDirection : "right"}});
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->isUsingOneSkill = false;
  if (AttackScript::Instance) {
    AttackScript::Instance->AutoReturn(timeToReturnAfterThrow);
    // Respects a boss encounter: striking stays locked there.
    AttackScript::Instance->SetCanAttack();
  }
}

void ThrowScript::SetIsUseSkill() { isUseSkill = true; }

void ThrowScript::FinishUseSkill() { isUseSkill = false; }

}  // namespace dash::game
