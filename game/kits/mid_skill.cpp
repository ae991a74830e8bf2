/*
 * Runs a two-sided technique in which a figure stands by and a ray kills on the facing side.
 * UseSkill marks the fighter dead to enemies and shows the figure; clip messages then switch
 * isActive, which Update reads, and start the timed loop. FinishMidSkill ends the cast, sends the
 * figure off and lifts the mark through Appear. A boss arrival takes one of two ways out,
 * depending on whether the ray is on.
 */
#include "game/kits/mid_skill.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/fighter/health.h"
#include "game/kits/kill_line.h"
#include "game/kits/mid_object.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
constexpr const char* kEndLoopRoutine = "EndLoop";
}  // namespace

const MessageTable& MidSkill::Messages() {
  static const MessageTable table = MessageTable::Of<MidSkill>(
      &SkillTwoSide::Messages(), {{"SetIsUsingSkill", &MidSkill::SetIsUsingSkill},
                                  {"SetNonUsingSkill", &MidSkill::SetNonUsingSkill},
                                  {"Appear", &MidSkill::Appear},
                                  {"ChangeToLoop", &MidSkill::ChangeToLoop},
                                  {"FinishMidSkill", &MidSkill::FinishMidSkill},
                                  {"ActiveMidSkillButton", &MidSkill::ActiveMidSkillButton},
                                  {"MakeLightingSound", &MidSkill::MakeLightingSound},
                                  {"MakeSwordSound", &MidSkill::MakeSwordSound}});
  return table;
}

bool MidSkill::UseSkill() {
  // A refused start must leave the mark and the figure alone, since no cast would follow to undo
  // them.
  if (!SkillTwoSide::UseSkill()) return false;
  if (SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
  if (Health::Instance) Health::Instance->isDie = true;
  if (midObject) midObject->Appear();
  return true;
}

void MidSkill::Update() {
  if (!isActive) return;
  const bool left = static_cast<int>(transform().rotation().euler().y) == 180;
  const Vec2 origin = rayOrigion ? rayOrigion->position().xy() : transform().position().xy();
  // The ray is cast from rayOrigion if set, otherwise from the fighter's own position.
  SkillKill{.killer = &gameObject(), .how = "MidSkill", .stopWalking = true}.AlongRay(
      origin, {left ? -1.0f : 1.0f, 0}, skillLength, hits);
}

void MidSkill::SetIsUsingSkill() {
  if (IsCasting()) isActive = true;
}

// Needs no cast, unlike switching on, so the ray can be turned off even after the cast has ended.
void MidSkill::SetNonUsingSkill() { isActive = false; }

void MidSkill::ChangeToLoop() {
  if (!IsCasting()) return;
  if (animator) animator->Play("Loop");
  StartRoutine(kEndLoopRoutine, EndLoop());
}

// Holds the Loop state for kLoopSeconds, then plays the animator's Appear state. A fighter who
// fell during the wait keeps the fall animation.
Routine MidSkill::EndLoop() {
  co_await WaitForSeconds(kLoopSeconds);
  if (animator && !FighterFallen()) animator->Play("Appear");
}

// Makes the fighter reachable again; it does not show the figure, which is MidObject's own Appear.
void MidSkill::Appear() {
  // The fighter's fall is never undone by the figure going.
  if (Health::Instance && !FighterFallen()) Health::Instance->isDie = false;
}

void MidSkill::FinishMidSkill() {
  if (!IsCasting()) return;
  // The IsCasting check above is made before this ends the cast, so the figure and the mark are
  // dealt with once per cast.
  FinishSkillAttack2Side();
  if (midObject) midObject->Dissappear();
  Appear();
}

// Works outside a cast on purpose of its callers: the boss path calls it after FinishMidSkill has
// already closed the technique.
void MidSkill::ActiveMidSkillButton() {
  if (ButtonSkill2Side::Instance) ButtonSkill2Side::Instance->SetCooldownAcive(true);
}

void MidSkill::FinishSkillAttack2SideWhenMissBoss() {
  if (isActive) {
    // FinishMidSkill does not clear this flag itself, and Update would go on killing while it is
    // set.
    isActive = false;
    FinishMidSkill();
    ActiveMidSkillButton();
    return;
  }
  // A boss before the line is on would leave the fighter out of reach and the figure standing
  // with nobody's cast to end it: the technique is cut like any other.
  if (!IsCasting()) return;
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
  if (midObject) midObject->Dissappear();
  Appear();
}

void MidSkill::MakeLightingSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSkarnSound();
}

void MidSkill::MakeSwordSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeKunaiSound();
}

}  // namespace dash::game
