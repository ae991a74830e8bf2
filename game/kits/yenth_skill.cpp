/*
 * Runs the ring of strikes as a window that messages open and close: StartHoiThien raises
 * isUsingSkill and makes the fighter unhittable, Update kills across the line each frame while the
 * flag stands, and FinishHoiThien reverses both. The message handlers act only while IsCasting
 * holds, because other techniques on the fighter can hear the same events.
 */
#include "game/kits/yenth_skill.h"

#include "engine/core/game_object.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/kits/kill_line.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& YenthSkill::Messages() {
  static const MessageTable table = MessageTable::Of<YenthSkill>(
      &Skill1::Messages(), {{"StartHoiThien", &YenthSkill::StartHoiThien},
                            {"FinishHoiThien", &YenthSkill::FinishHoiThien},
                            {"DisableCanGetHit", &YenthSkill::DisableCanGetHit},
                            {"EnableCanGetHit", &YenthSkill::EnableCanGetHit},
                            {"MakeSkillSound", &YenthSkill::MakeSkillSound}});
  return table;
}

void YenthSkill::Start() {
  Skill1::Start();
  directionControl = GetComponent<DirectionControl>();
}

void YenthSkill::Update() {
  if (!isUsingSkill) return;
  // A fallen fighter stops killing at once, without waiting for a FinishHoiThien message.
  if (FighterFallen()) {
    isUsingSkill = false;
    return;
  }
  KillAcross(FighterRayOrigin(*this), skillLength, hits,
             {.killer = &gameObject(),
              .how = "YenthSkill",
              .sound = SkillKill::Sound::None,
              .burst = SkillKill::Burst::Hit1});
}

void YenthSkill::StartHoiThien() {
  if (!IsCasting()) return;
  isUsingSkill = true;
  DisableCanGetHit();
}

void YenthSkill::FinishHoiThien() {
  if (!IsCasting()) return;
  isUsingSkill = false;
  EnableCanGetHit();
}

void YenthSkill::DisableCanGetHit() {
  if (IsCasting() && Health::Instance) Health::Instance->canGetHit = false;
}

void YenthSkill::EnableCanGetHit() {
  Health* health = Health::Instance.get();
  // A blow's own blink window gives the flag back by itself.
  if (IsCasting() && health && health->invisibleTime < 0) health->canGetHit = true;
}

void YenthSkill::MakeSkillSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeYenthSkillSound();
}

void YenthSkill::FinishSkillAttackWhenMissBoss1() {
  // This must come before the base call: EnableCanGetHit does nothing once IsCasting is false, so
  // a cast ended first would leave the fighter unhittable.
  if (IsCasting()) {
    isUsingSkill = false;
    EnableCanGetHit();
  }
  Skill1::FinishSkillAttackWhenMissBoss1();
}

}  // namespace dash::game
