/*
 * Stops the world partway through a cast while the fighter's own clip plays on in unscaled time.
 * PauseTime sets stoppedTime_, and EndStop, which clears it, is reached from ResumeTime, from
 * either finish, or from Update when the animator has left the technique's state. Callers test the
 * flag first, so a stop ends only once.
 */
#include "game/kits/quillon_sword_skill.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/flow/game_manager.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& QuillonSwordSkill::Messages() {
  static const MessageTable table = MessageTable::Of<QuillonSwordSkill>(
      &WaterDragonSkill::Messages(),
      {{"StartWaterDragon", &QuillonSwordSkill::StartWaterDragon},
       {"PauseTime", &QuillonSwordSkill::PauseTime},
       {"ResumeTime", &QuillonSwordSkill::ResumeTime},
       {"GenDragon", &QuillonSwordSkill::GenDragon},
       {"MakeSwordThrowSound", &QuillonSwordSkill::MakeSwordThrowSound},
       {"FinishSkillAttack1", &QuillonSwordSkill::FinishSkillAttack1},
       {"FinishSkillAttackWhenMissBoss1", &QuillonSwordSkill::FinishSkillAttackWhenMissBoss1}});
  return table;
}

void QuillonSwordSkill::Update() {
  WaterDragonSkill::Update();
  // A clip that is cut short may never send ResumeTime; leaving the state ends the stop instead,
  // or the world would stay at scale 0.
  if (stoppedTime_ && animator && animator->CurrentState() != nameState) EndStop();
}

void QuillonSwordSkill::StartWaterDragon() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
}

void QuillonSwordSkill::PauseTime() {
  // A repeated PauseTime within one stop is ignored.
  if (!IsCasting() || stoppedTime_) return;
  stoppedTime_ = true;
  // At time scale 0 a scaled clip would never reach ResumeTime.
  if (animator) animator->set_unscaledTime(true);
  Time::SetTimeScale(0);
  EventTrace::Emit("time_stop", {{"on", "1"}});
}

void QuillonSwordSkill::ResumeTime() {
  if (stoppedTime_) EndStop();
}

void QuillonSwordSkill::EndStop() {
  stoppedTime_ = false;
  if (animator) animator->set_unscaledTime(false);
  // A pause taken during the stop owns the scale now; its resume sets it back.
  const bool paused = GameManager::Instance()->gameState == GameState::Paused;
  // A scale of 0 with no pause goes back to 1; a scale that something else has already changed,
  // say to 0.5, is left alone.
  if (Time::timeScale() == 0 && !paused) Time::SetTimeScale(1);
  EventTrace::Emit("time_stop", {{"on", "0"}});
}

void QuillonSwordSkill::GenDragon() {
  if (IsCasting()) Release();
}

void QuillonSwordSkill::MakeSwordThrowSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeTeleportSound();
}

void QuillonSwordSkill::FinishSkillAttack1() {
  // The flag test keeps a finish from touching the time scale when this cast holds no stop.
  if (stoppedTime_) EndStop();
  WaterDragonSkill::FinishSkillAttack1();
}

void QuillonSwordSkill::FinishSkillAttackWhenMissBoss1() {
  if (stoppedTime_) EndStop();
  WaterDragonSkill::FinishSkillAttackWhenMissBoss1();
}

}  // namespace dash::game
