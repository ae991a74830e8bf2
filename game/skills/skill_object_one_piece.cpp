/*
 * Runs a projectile that has two independent ways to kill. Contact works for the whole flight,
 * while the ray is cast only between StartAttacking and StopAttacking. Neither kill stops or
 * removes the object, so one copy can pass through several enemies before it is destroyed. The
 * remaining messages let its clip play sounds and restore normal time.
 */
#include "game/skills/skill_object_one_piece.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SkillObjectOnePiece::Messages() {
  static const MessageTable table = MessageTable::Of<SkillObjectOnePiece>(
      &Behaviour::Messages(),
      {{"Remove", &SkillObjectOnePiece::Remove},
       {"MakeWaterSound", &SkillObjectOnePiece::MakeWaterSound},
       {"MakeSumonSound", &SkillObjectOnePiece::MakeSumonSound},
       {"NormalTimeScaleSkillObject", &SkillObjectOnePiece::NormalTimeScaleSkillObject},
       {"StartAttacking", &SkillObjectOnePiece::StartAttacking},
       {"StopAttacking", &SkillObjectOnePiece::StopAttacking}});
  return table;
}

void SkillObjectOnePiece::Update() {
  const float dt = Time::deltaTime();
  // The step uses scaled time, so slow motion slows the flight too: at speed 5, a frame of 0.02
  // moves it 0.1.
  transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0});
  // The ray is cast after the move, so it starts from this frame's position, not the last one.
  if (isAttacking) CastAttack(false);
}

void SkillObjectOnePiece::CastAttack(bool /*isStrongAtk*/) {
  const Transform& from = rayOrighinal ? *rayOrighinal : transform();
  const Vec2 direction = IsFaceRight() ? Vec2{1, 0} : Vec2{-1, 0};
  SkillKill{.killer = &gameObject(), .how = "ray"}.AlongRay(from.position().xy(), direction,
                                                            rayLength, hits);
}

void SkillObjectOnePiece::OnTriggerEnter2D(Collider2D& other) {
  // The result is ignored, because a touch changes nothing about the projectile whether or not it
  // killed.
  SkillKill{.killer = &gameObject(), .how = "contact"}.Apply(other.gameObject());
}

void SkillObjectOnePiece::OnBecameInvisible() { runtime().Destroy(gameObject()); }

// The same turn about y that reverses the flight also picks the ray's side, which keeps the ray
// pointing ahead for turns of 0 and 180.
bool SkillObjectOnePiece::IsFaceRight() const { return transform().eulerAngles().y == 0; }

void SkillObjectOnePiece::Remove() { runtime().Destroy(gameObject()); }

void SkillObjectOnePiece::MakeWaterSound() {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->MakeNormalSound(sound->waterSound);
}

void SkillObjectOnePiece::MakeSumonSound() {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->MakeNormalSound(sound->sealSound);
}

// The time scale is global, so this ends slow motion for the whole game, whoever began it.
void SkillObjectOnePiece::NormalTimeScaleSkillObject() { Time::SetTimeScale(1); }

void SkillObjectOnePiece::StartAttacking() { isAttacking = true; }

void SkillObjectOnePiece::StopAttacking() { isAttacking = false; }

}  // namespace dash::game
