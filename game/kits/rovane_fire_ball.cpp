/*
 * Adds two clip events to a second technique, a sound and the fire blast, and lets each act only
 * while the cast runs, so an event that comes after its end does nothing.
 */
#include "game/kits/rovane_fire_ball.h"

#include "engine/core/game_object.h"
#include "game/fighter/direction_control.h"
#include "game/kits/fire_ball_script.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& RovaneFireBall::Messages() {
  static const MessageTable table = MessageTable::Of<RovaneFireBall>(
      &Skill2::Messages(), {{"MakeKatumSound", &RovaneFireBall::MakeKatumSound},
                            {"InitFireBall", &RovaneFireBall::InitFireBall}});
  return table;
}

void RovaneFireBall::Start() {
  Skill2::Start();
  directionControl = GetComponent<DirectionControl>();
}

void RovaneFireBall::MakeKatumSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeKatunSound();
}

void RovaneFireBall::InitFireBall() {
  // The prefix picks the free function. Without it the name would find this method, which takes no
  // argument.
  if (IsCasting()) game::InitFireBall(fireBall);
}

}  // namespace dash::game
