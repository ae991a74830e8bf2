/*
 * Answers two clip messages, one showing the fire blast and one playing a sound, only while this
 * technique is casting.
 */
#include "game/kits/fire_skill.h"

#include "game/kits/fire_ball_script.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& FireSkill::Messages() {
  static const MessageTable table = MessageTable::Of<FireSkill>(
      &Skill1::Messages(),
      {{"InitFireBall", &FireSkill::InitFireBall}, {"MakeKatumSound", &FireSkill::MakeKatumSound}});
  return table;
}

void FireSkill::InitFireBall() {
  // The game:: prefix is needed because the plain name would find this member, which takes no
  // argument.
  if (IsCasting()) game::InitFireBall(fireBall);
}

void FireSkill::MakeKatumSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeKatunSound();
}

}  // namespace dash::game
