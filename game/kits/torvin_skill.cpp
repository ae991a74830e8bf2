/*
 * Turns two clip messages of a first technique into a ray blast and a seal sound. The blast goes
 * through DetectorCollision, whose origin and length are static and so must be written before the
 * detection call. Each hit that still has a collider is then handed to one shared SkillKill. Both
 * handlers do nothing unless the cast is running.
 */
#include "game/kits/torvin_skill.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/kits/kill_line.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& TorvinSkill::Messages() {
  static const MessageTable table = MessageTable::Of<TorvinSkill>(
      &Skill1::Messages(), {{"GrelmAttackEffect", &TorvinSkill::GrelmAttackEffect},
                            {"MakeSound", &TorvinSkill::MakeSound}});
  return table;
}

void TorvinSkill::Start() {
  Skill1::Start();
  directionControl = GetComponent<DirectionControl>();
}

void TorvinSkill::GrelmAttackEffect() {
  if (!IsCasting()) return;
  DetectorCollision::rayOrigion = FighterRayOrigin(*this);
  DetectorCollision::rayLength = skillLength;
  hits = DetectorCollision::DetectedCollision();
  // At least two hits are needed: with 0 or 1 in the list nothing is killed and no sound is made.
  if (hits.size() < 2) return;
  // The kill itself is silent because the loop below sounds the blow once for the whole blast.
  const SkillKill kill{.killer = &gameObject(),
                       .how = "TorvinSkill",
                       .sound = SkillKill::Sound::None,
                       .burst = SkillKill::Burst::Hit2};
  bool sounded = false;
  for (const RaycastHit2D& hit : hits) {
    if (!hit.collider) continue;
    GameObject& target = hit.collider->gameObject();
    // The heavy blow sounds once, before the first enemy of this blast dies.
    if (!sounded && target.CompareTag("Enemy") && SoundManager::Instance) {
      SoundManager::Instance->MakeSkillSound();
      sounded = true;
    }
    kill.Apply(target);
  }
}

void TorvinSkill::MakeSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

}  // namespace dash::game
