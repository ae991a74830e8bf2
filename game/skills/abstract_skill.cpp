#include "game/skills/abstract_skill.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/throw_script.h"
#include "game/services/event_trace.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& AbstractSkill::Messages() {
  static const MessageTable table = MessageTable::Of<AbstractSkill>(
      &AbstractAction::Messages(), {{"MakeHandSealSound", &AbstractSkill::MakeHandSealSound}});
  return table;
}

void AbstractSkill::MakeHandSealSound() {
  // The casting components share the fighter object and all hear the clip's event: only the one
  // whose cast is running answers, so the sound plays once.
  if (!isCasting_) return;
  SoundManager* sound = SoundManager::Instance.get();
  if (sound && sound->isSoundEnable) sound->MakeNormalSound(sound->miss);
}

bool AbstractSkill::CanStart(const StartRules& rules, const std::string& side) {
  const std::string state = animator ? animator->CurrentState() : std::string();
  const char* why = nullptr;
  if (state == "Move") {
    why = "dashing";
  } else if (rules.refuseDieState && state == "Die") {
    why = "dying";
  } else if (Health::Instance && Health::Instance->isDie) {
    why = "dead";
  } else if (rules.refuseOwnState && !nameState.empty() && state == nameState) {
    why = "own_state";
  } else if (ControllerUseSkill::Instance && ControllerUseSkill::Instance->IsUsingOneSkill()) {
    why = "busy";
  }
  if (!why) return true;
  EventTrace::Emit(
      "technique_refused",
      {{"slot", SlotName()}, {"technique", TechniqueName()}, {"side", side}, {"why", why}});
  return false;
}

bool AbstractSkill::StartToward(const std::string& side, const StartRules& rules,
                                AbstractButtonSkill* left, AbstractButtonSkill* right) {
  if (!CanStart(rules, side)) return false;
  if (left) left->SetCooldownAcive(false);
  if (right) right->SetCooldownAcive(false);
  // The tapped button restarts its own cooldown; its twin is put on the same one here.
  if (AbstractButtonSkill* twin = side == "left" ? right : left) twin->Fire();
  if (AttackScript::Instance && AttackScript::Instance->directionControl) {
    AttackScript::Instance->directionControl->changeDirection(side);
  }
  BeginCast(side);
  return true;
}

void AbstractSkill::BeginCast(const std::string& side) {
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->SetUsingOneSkill();
  if (AttackScript::Instance) {
    AttackScript::Instance->canAttack = false;
    AttackScript::Instance->CancelAutoReturn();
  }
  if (ThrowScript::Instance) ThrowScript::Instance->canThrow = false;
  isCasting_ = true;
  castSide_ = side;
  EventTrace::Emit("technique_started",
                   {{"slot", SlotName()}, {"technique", TechniqueName()}, {"side", side}});
  // A start accepted while the state's last frame still holds (the right-hand start does not refuse
  // its own state) plays the clip anew; continuing it would never reach its finish.
  if (animator) animator->PlayFromStart(nameState);
}

void AbstractSkill::FinishCast() {
  if (AttackScript::Instance) AttackScript::Instance->canAttack = true;
  if (ThrowScript::Instance) ThrowScript::Instance->canThrow = true;
  if (AttackScript::Instance) AttackScript::Instance->AutoReturn(delayToReturnIdle);
  // Some techniques play dead to keep enemies off; a fighter whose bar is empty stays dead.
  if (Health::Instance) {
    const HealthBarScript* bar = Health::Instance->healthbar;
    if (!bar || bar->current_Health > 0) Health::Instance->isDie = false;
  }
  if (isCasting_) {
    EventTrace::Emit("technique_finished",
                     {{"slot", SlotName()}, {"technique", TechniqueName()}, {"side", castSide_}});
  }
  isCasting_ = false;
}

bool AbstractSkill::CancelCast() {
  if (!isCasting_) return false;
  isCasting_ = false;
  StopAllRoutines();
  if (AttackScript::Instance) AttackScript::Instance->canAttack = true;
  if (ThrowScript::Instance) ThrowScript::Instance->canThrow = true;
  // A clip that slowed the world is cut before it could set the time back: the scale stays as it is
  // for now, and goes back to normal when the clip would have ended.
  const float scale = Time::timeScale();
  if (animator && scale > 0 && scale < 1) {
    const float rest = animator->CurrentClipLength() - animator->StateTime();
    StartRoutine("RestoreTimeScale", RestoreTimeScaleAfter(rest));
  }
  if (animator) animator->Play("Idle");
  EventTrace::Emit("technique_cancelled",
                   {{"slot", SlotName()}, {"technique", TechniqueName()}, {"side", castSide_}});
  return true;
}

Routine AbstractSkill::RestoreTimeScaleAfter(float seconds) {
  if (seconds > 0) co_await WaitForSeconds(seconds);
  const float scale = Time::timeScale();
  if (scale > 0 && scale < 1) Time::SetTimeScale(1);
}

}  // namespace dash::game
