/*
 * Moves the ball straight down each frame, kills on contact and ends each drop through Hide, which
 * both the clip and leaving the screen reach.
 */
#include "game/kits/drop_fire_bal.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& DropFireBal::Messages() {
  static const MessageTable table = MessageTable::Of<DropFireBal>(
      &Behaviour::Messages(),
      {{"Hide", &DropFireBal::Hide}, {"MakeSnakeSound", &DropFireBal::MakeSnakeSound}});
  return table;
}

void DropFireBal::Update() {
  Vec3 p = transform().position();
  // At a Vy of 6, a frame of 0.02 s lowers the ball by 0.12; z is put back to 0 each time.
  transform().SetPosition({p.x, p.y - Vy * Time::deltaTime(), 0});
}

void DropFireBal::OnTriggerEnter2D(Collider2D& other) {
  const bool killed = SkillKill{.killer = &gameObject(),
                                .how = "DropFireBal",
                                .sound = SkillKill::Sound::None,
                                .burst = SkillKill::Burst::Random}
                          .Apply(other.gameObject());
  // The kill is told to make no sound, so the hit is sounded here, and only when Apply reports a
  // kill.
  if (killed && SoundManager::Instance) SoundManager::Instance->MakeHit1Sound();
}

void DropFireBal::OnBecameInvisible() { Hide(); }

void DropFireBal::Hide() { gameObject().SetActive(false); }

void DropFireBal::MakeSnakeSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

}  // namespace dash::game
