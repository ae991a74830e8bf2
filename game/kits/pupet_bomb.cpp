/*
 * The hasExplosion flag splits the bomb's life in two: until it is set, Update moves the bomb;
 * afterwards Update stops moving it and casts a killing ray each frame. Touching an enemy only
 * starts the clip, and the SetHasExplosion message sets the flag.
 */
#include "game/kits/pupet_bomb.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& PupetBomb::Messages() {
  static const MessageTable table = MessageTable::Of<PupetBomb>(
      &Behaviour::Messages(),
      {{"Hide", &PupetBomb::Hide}, {"SetHasExplosion", &PupetBomb::SetHasExplosion}});
  return table;
}

void PupetBomb::Update() {
  if (!hasExplosion) {
    const float dt = Time::deltaTime();
    transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0});
    return;
  }
  const Transform& from = origion ? *origion : transform();
  // A yaw of 180 gives d = -1, so the ray runs toward negative x; otherwise it runs toward
  // positive x.
  const float d = static_cast<int>(transform().eulerAngles().y) == 180 ? -1.0f : 1.0f;
  SkillKill{.killer = &gameObject(), .how = "explosion", .stopWalking = true}.AlongRay(
      from.position().xy(), {d, 0}, length, hits);
}

void PupetBomb::OnTriggerEnter2D(Collider2D& other) {
  if (hasExplosion || !other.CompareTag("Enemy")) return;
  auto* animator = GetComponent<Animator>();
  // The flag may still be unset when a second enemy touches the bomb, so the state test keeps the
  // clip and sound from starting again.
  if (!animator || animator->CurrentState() == "Explosion") return;
  animator->Play("Explosion");
  if (SoundManager::Instance) SoundManager::Instance->MakeBombSound();
}

void PupetBomb::SetHasExplosion() { hasExplosion = true; }

// Each throw makes a bomb of its own: it goes for good, rather than piling up hidden copies.
void PupetBomb::Hide() { runtime().Destroy(gameObject()); }

void PupetBomb::OnBecameInvisible() { Hide(); }

}  // namespace dash::game
