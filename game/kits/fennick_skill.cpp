/*
 * Trades the fighter's dash distance, dash speed and strike reach for faster ones and later gives
 * the old values back. BuffSpeed saves and replaces them and sets attackControl->isOnFastState,
 * the flag that also turns taps into dashes. FinishOpenGate ends the cast while the stance goes
 * on, so SetNormalSpeed checks that flag and not IsCasting.
 */
#include "game/kits/fennick_skill.h"

#include "engine/core/game_object.h"
#include "game/fighter/move_script.h"
#include "game/fighter/throw_script.h"
#include "game/kits/fennick_attack_control.h"
#include "game/services/event_trace.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& FennickSkill::Messages() {
  static const MessageTable table = MessageTable::Of<FennickSkill>(
      &SkillTwoSide::Messages(), {{"BuffSpeed", &FennickSkill::BuffSpeed},
                                  {"SetNormalSpeed", &FennickSkill::SetNormalSpeed},
                                  {"FinishOpenGate", &FennickSkill::FinishOpenGate}});
  return table;
}

void FennickSkill::Start() {
  SkillTwoSide::Start();
  attackControl = GetComponent<FennickAttackControl>();
  throwScript = ThrowScript::Instance.get();
  controllerUseSkill = ControllerUseSkill::Instance.get();
}

bool FennickSkill::IsOnFastState() const { return attackControl && attackControl->isOnFastState; }

void FennickSkill::BuffSpeed() {
  // Refusing a second buff protects the saved values: otherwise distance 5 and speed 20 would be
  // stored as the normal ones and the stance would never wear off.
  if (!IsCasting() || !attackControl || IsOnFastState()) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
  if (MoveScript* move = attackControl->moveScript) {
    normalDistance_ = move->distanceMove;
    normalSpeed_ = move->moveSpeed;
    move->distanceMove = kFastDistance;
    move->moveSpeed = kFastSpeed;
  }
  normalReach_ = attackControl->attackLength;
  attackControl->attackLength = kFastReach;
  attackControl->isOnFastState = true;
  if (counter) counter->SetActive(true);
}

void FennickSkill::SetNormalSpeed() {
  // Without a stance the saved values may still be their initial 0, and restoring them would leave
  // the fighter with no dash or reach.
  if (!IsOnFastState()) return;
  // The values in force before the stance: the row's dash, not a fixed one.
  if (MoveScript* move = attackControl->moveScript) {
    move->distanceMove = normalDistance_;
    move->moveSpeed = normalSpeed_;
  }
  attackControl->attackLength = normalReach_;
  attackControl->isOnFastState = false;
  if (ButtonSkill2Side::Instance) ButtonSkill2Side::Instance->SetCooldownAcive(true);
  if (counter) counter->SetActive(false);
  EventTrace::Emit("stance_ended", {{"technique", TechniqueName()}});
}

void FennickSkill::FinishOpenGate() {
  if (!IsCasting()) return;
  // The button stays frozen: the countdown frees it.
  FinishCast();
}

void FennickSkill::FinishSkillAttack2SideWhenMissBoss() {
  if (!IsOnFastState()) {
    SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
    return;
  }
  // Ends only the cast here; speed, reach and counter stay as they are until SetNormalSpeed runs.
  CancelCast();
}

}  // namespace dash::game
