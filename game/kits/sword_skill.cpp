/*
 * Takes away the fighter's strike and throw during a sword cast and gives them back at the
 * release. StartWaterDragon disables both, PauseTime slows the game, ResumeTime restores it, and
 * GenDragon frees the fighter, starts the button cooldowns and calls Release. The flag slowed_
 * marks a slowdown as this technique's own, so that Update can end one whose clip has gone.
 */
#include "game/kits/sword_skill.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/throw_script.h"
#include "game/skills/button_skill_2_left.h"
#include "game/skills/button_skill_2_right.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SwordSkill::Messages() {
  static const MessageTable table = MessageTable::Of<SwordSkill>(
      &WaterDragonSkill::Messages(), {{"StartWaterDragon", &SwordSkill::StartWaterDragon},
                                      {"PauseTime", &SwordSkill::PauseTime},
                                      {"ResumeTime", &SwordSkill::ResumeTime},
                                      {"FinishWaterDragon", &SwordSkill::FinishWaterDragon},
                                      {"ActiveSkillButton", &SwordSkill::ActiveSkillButton},
                                      {"GenDragon", &SwordSkill::GenDragon},
                                      {"FinishSKill", &SwordSkill::FinishSKill},
                                      {"MakeSwordThrowSound", &SwordSkill::MakeSwordThrowSound}});
  return table;
}

void SwordSkill::StartWaterDragon() {
  if (!IsCasting()) return;
  if (attackControl) {
    attackControl->canAttack = false;
    // An automatic return left pending from before could otherwise break into this clip.
    attackControl->CancelAutoReturn();
  }
  if (throwScript) throwScript->canThrow = false;
  if (SoundManager::Instance) {
    SoundManager::Instance->MakeNormalSound(SoundManager::Instance->torvinShadowClone);
  }
}

void SwordSkill::Update() {
  WaterDragonSkill::Update();
  // PauseTime has to come while the animator is in nameState, or the next Update undoes it.
  // Without an animator, the slowdown waits for the ResumeTime message.
  if (slowed_ && animator && animator->CurrentState() != nameState) ResumeTime();
}

void SwordSkill::PauseTime() {
  if (!IsCasting()) return;
  slowed_ = true;
  Time::SetTimeScale(kPauseTimeScale);
}

// Only a scale this technique lowered is raised: a pause taken meanwhile keeps its own.
void SwordSkill::ResumeTime() {
  // There is no cast check here, since a slowdown may outlive its cast and must still end.
  if (!slowed_) return;
  slowed_ = false;
  // If a pause has set the scale to 0, that differs from 0.2 and stays 0.
  if (Time::timeScale() == kPauseTimeScale) Time::SetTimeScale(1);
}

void SwordSkill::FinishWaterDragon() {
  if (!IsCasting()) return;
  if (attackControl) {
    attackControl->canAttack = true;
    attackControl->AutoReturn(delayToReturnIdle);
  }
  if (throwScript) throwScript->canThrow = true;
}

void SwordSkill::ActiveSkillButton() {
  if (!IsCasting()) return;
  if (ButtonSkill2Left::Instance) ButtonSkill2Left::Instance->SetCooldownAcive(true);
  if (ButtonSkill2Right::Instance) ButtonSkill2Right::Instance->SetCooldownAcive(true);
}

void SwordSkill::GenDragon() {
  if (!IsCasting()) return;
  // Both helpers test IsCasting themselves, so they run before Release, which may end the cast.
  FinishWaterDragon();
  ActiveSkillButton();
  Release();
}

void SwordSkill::FinishSKill() {
  FinishWaterDragon();
  ActiveSkillButton();
}

void SwordSkill::MakeSwordThrowSound() {
  if (IsCasting() && SoundManager::Instance) {
    SoundManager::Instance->MakeNormalSound(SoundManager::Instance->teleport);
  }
}

}  // namespace dash::game
