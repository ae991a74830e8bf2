/*
 * Runs a technique from the button's tap to its finish or cancellation. UseSumonSkill takes the
 * shared skill lock and sets running_, the clip's calls then start the skill, place the fires and
 * finish it, and Update watches for a lost clip or lock. The flag gates the start, the fires and
 * the finish, so clip calls that arrive after a cancellation do nothing there.
 */
#include "game/kits/sorvat_skill3.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/throw_script.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/skill_button.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SorvatSkill3::Messages() {
  static const MessageTable table = MessageTable::Of<SorvatSkill3>(
      &SkillScript::Messages(),
      {{"StartSumonSkill", &SorvatSkill3::StartSumonSkill},
       {"FinishSumonSkill", &SorvatSkill3::FinishSumonSkill},
       {"ActiveSumonSkillButton", &SorvatSkill3::ActiveSumonSkillButton},
       {"Sumon", &SorvatSkill3::Sumon},
       {"MakeFennickSkillSound", &SorvatSkill3::MakeFennickSkillSound}});
  return table;
}

void SorvatSkill3::Update() {
  if (!running_) return;
  const bool ownClip = animator && animator->CurrentState() == nameState;
  const bool locked = controllerUseSkill && controllerUseSkill->IsUsingOneSkill();
  // Losing either one ends the cast, so the caller of UseSumonSkill must have nameState playing
  // before the next Update.
  if (!ownClip || !locked) CutShort();
}

bool SorvatSkill3::UseSumonSkill() {
  if (!animator) animator = GetComponent<Animator>();
  const std::string state = animator ? animator->CurrentState() : std::string();
  // Refusals come before the sound, the lock and the button change, so a refused tap leaves those
  // untouched. Without an animator the state is empty and passes this test.
  if (state == "Move" || state == "Die") return false;
  if (controllerUseSkill && controllerUseSkill->IsUsingOneSkill()) return false;
  MakeFennickSkillSound();
  if (controllerUseSkill) controllerUseSkill->SetUsingOneSkill();
  if (skillButton) skillButton->SetCooldownAcive(false);
  running_ = true;
  EventTrace::Emit("technique_started",
                   {{"slot", "script"}, {"technique", "SorvatSkill3"}, {"side", "both"}});
  return true;
}

void SorvatSkill3::StartSumonSkill() {
  if (running_) StartUseSkill();
}

void SorvatSkill3::FinishSumonSkill() {
  if (!running_) return;
  // Cleared before the finish, so a repeated call does nothing and Update cannot report a finished
  // cast as cancelled.
  running_ = false;
  FinishSkillAttack();
  EventTrace::Emit("technique_finished",
                   {{"slot", "script"}, {"technique", "SorvatSkill3"}, {"side", "both"}});
}

void SorvatSkill3::ActiveSumonSkillButton() {
  // A button that is already active is left alone, so the clip and CutShort may both call this.
  if (skillButton && !skillButton->isActive) skillButton->SetCooldownAcive(true);
}

void SorvatSkill3::Sumon() {
  if (!running_) return;
  // A negative numFire is raised to 0 first, since converting it to size_t would give a huge
  // count. With numFire 4, four fires and three anchors, n is 3.
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(numFire, 0)), fires.size(),
                                  firesPoint.size()});
  for (std::size_t i = 0; i < n; ++i) {
    if (!fires[i] || !firesPoint[i]) continue;
    // Switched off before the move, so a fire still showing from earlier is enabled afresh at its
    // new place.
    fires[i]->SetActive(false);
    fires[i]->transform().SetPosition(firesPoint[i]->position());
    fires[i]->SetActive(true);
  }
}

void SorvatSkill3::MakeFennickSkillSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
}

void SorvatSkill3::CutShort() {
  running_ = false;
  // Goes through the whole list, not just the first numFire entries.
  for (GameObject* fire : fires) {
    if (fire) fire->SetActive(false);
  }
  if (attackControl) attackControl->canAttack = true;
  if (throwScript) throwScript->canThrow = true;
  ActiveSumonSkillButton();
  EventTrace::Emit("technique_cancelled",
                   {{"slot", "script"}, {"technique", "SorvatSkill3"}, {"side", "both"}});
}

}  // namespace dash::game
