/*
 * Flies the ball at constant speed along the world's x axis and kills the enemies it meets on the
 * way. The direction is taken from the object's rotation on enabling, so the rotation must be set
 * before then.
 */
#include "game/kits/great_vortel_object.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& GreatVortelObject::Messages() {
  static const MessageTable table = MessageTable::Of<GreatVortelObject>(
      &ItemScript::Messages(),
      {{"Remove", &GreatVortelObject::Remove}, {"DeActive", &GreatVortelObject::DeActive}});
  return table;
}

void GreatVortelObject::OnEnable() {
  // The angle is cut to a whole number before the comparison: 180.4 becomes 180 and gives -1,
  // while 0 gives 1.
  movedirection = static_cast<int>(transform().eulerAngles().y) == 180 ? -1 : 1;
}

void GreatVortelObject::Update() {
  // World space is needed because the sign already carries the direction; in local space a half
  // turn would flip the move a second time.
  transform().Translate(Vec3{moveSpeed * static_cast<float>(movedirection) * Time::deltaTime(), 0, 0},
                        Space::World);
}

void GreatVortelObject::OnTriggerEnter2D(Collider2D& other) {
  if (!EnemyOf(other)) return;
  // Guards only the explosion clip and its sound. The kill below stays outside, so later enemies
  // die too without setting the ball off again.
  if (!hasExplosion) {
    hasExplosion = true;
    if (auto* animator = GetComponent<Animator>()) animator->Play("Explosion");
    if (SoundManager::Instance) SoundManager::Instance->MakeYenthSkillSound();
  }
  SkillKill{.killer = &gameObject(),
            .how = "GreatVortelObject",
            .sound = SkillKill::Sound::RandomHit,
            .burst = SkillKill::Burst::KunaiHit,
            .stopWalking = true}
      .Apply(other.gameObject());
}

void GreatVortelObject::Remove() { runtime().Destroy(gameObject()); }

void GreatVortelObject::DeActive() { gameObject().SetActive(false); }

}  // namespace dash::game
