/*
 * Times a steerable technique. Both side entries pass the base class's answer through Started,
 * which schedules the closing animation only for an accepted cast. Clip messages switch
 * isUsingSkill, and while TakesTaps holds, Update lets a tap turn the fighter.
 */
#include "game/kits/mireth_skill2.h"

#include "engine/animation/animator.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "engine/core/runtime.h"

namespace dash::game {

namespace {
constexpr const char* kFinishRoutine = "FluteFinish";
}  // namespace

const MessageTable& MirethSkill2::Messages() {
  static const MessageTable table = MessageTable::Of<MirethSkill2>(
      &Skill2::Messages(), {{"StartUsingSkill", &MirethSkill2::StartUsingSkill},
                            {"StopUsingSkill", &MirethSkill2::StopUsingSkill}});
  return table;
}

bool MirethSkill2::UseSkillLeft() { return Started(Skill2::UseSkillLeft()); }

bool MirethSkill2::UseSkillRight() { return Started(Skill2::UseSkillRight()); }

bool MirethSkill2::Started(bool accepted) {
  if (accepted) StartRoutine(kFinishRoutine, FinishAfter(skillTime));
  return accepted;
}

Routine MirethSkill2::FinishAfter(float seconds) {
  // The cast may have been cut during the wait, so IsCasting is checked again before the closing
  // state plays.
  co_await WaitForSeconds(seconds);
  // A fighter who died meanwhile keeps his fall.
  if (IsCasting() && !IsDie() && animator) animator->Play(finishAnimation);
}

// The flag alone is not enough: a cut clip may never send StopUsingSkill, so the cast and the
// fighter's life are checked too.
bool MirethSkill2::TakesTaps() const { return isUsingSkill && IsCasting() && !IsDie(); }

void MirethSkill2::Update() {
  // Steering goes through the AttackScript's DirectionControl; without either, taps are ignored.
  if (!TakesTaps() || !AttackScript::Instance || !AttackScript::Instance->directionControl) return;
  TurnToTap(runtime().input(), *AttackScript::Instance->directionControl);
}

void MirethSkill2::StartUsingSkill() {
  if (IsCasting()) isUsingSkill = true;
}

void MirethSkill2::StopUsingSkill() { isUsingSkill = false; }

void MirethSkill2::FinishSkillAttackWhenMissBoss() {
  // Cleared first, so no steering is left on once the base class has cut the technique.
  isUsingSkill = false;
  Skill2::FinishSkillAttackWhenMissBoss();
}

}  // namespace dash::game
