/*
 * Slows the world between two clip messages, with `pausedTime_` marking that this technique owns
 * the slowdown. ResumeTime, or Update once the fighter has fallen, gives the time back only while
 * that mark is held, and clears it so that this happens once.
 */
#include "game/kits/vortel_def.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/kits/kill_line.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& VortelDef::Messages() {
  static const MessageTable table = MessageTable::Of<VortelDef>(
      &SkillTwoSide::Messages(), {{"PauseTime", &VortelDef::PauseTime},
                                  {"ResumeTime", &VortelDef::ResumeTime},
                                  {"MakeLightingSound", &VortelDef::MakeLightingSound}});
  return table;
}

void VortelDef::Update() {
  if (!pausedTime_ || !FighterFallen()) return;
  pausedTime_ = false;
  if (Time::timeScale() > 0) Time::SetTimeScale(1);
}

void VortelDef::PauseTime() {
  if (!IsCasting()) return;
  // Another slowdown already holds the world: it keeps the time scale and gives it back itself.
  if (Time::timeScale() != 1) return;
  Time::SetTimeScale(kPausedTimeScale);
  pausedTime_ = true;
}

void VortelDef::ResumeTime() {
  if (!pausedTime_) return;
  pausedTime_ = false;
  // A scale of 0.5 goes back to 1, but 0 is left alone, so a fully stopped world is not set
  // running again by this.
  if (Time::timeScale() > 0) Time::SetTimeScale(1);
}

void VortelDef::MakeLightingSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSkarnSound();
}

void VortelDef::FinishSkillAttack2SideWhenMissBoss() {
  // The mark is dropped first, so a late ResumeTime or a fall no longer touches the scale.
  pausedTime_ = false;
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
}

}  // namespace dash::game
