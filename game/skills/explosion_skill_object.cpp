/*
 * Runs a projectile with two states, told apart by hasExplosion. A contact kill switches it from
 * flight to blast, and Update then casts the kill ray each frame instead of moving. Nothing here
 * clears the flag again, so a blast ends only with the object's destruction.
 */
#include "game/feel/impact.h"
#include "game/skills/explosion_skill_object.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& ExplosionSkillObject::Messages() {
  static const MessageTable table = MessageTable::Of<ExplosionSkillObject>(
      &Behaviour::Messages(), {{"Remove", &ExplosionSkillObject::Remove}});
  return table;
}

void ExplosionSkillObject::Update() {
  // Returning before the Translate is what holds the exploding object in place.
  if (hasExplosion) {
    CastAttack(false);
    return;
  }
  const float dt = Time::deltaTime();
  transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0});
}

void ExplosionSkillObject::CastAttack(bool /*isStrongAtk*/) {
  const Transform& from = rayOrighinal ? *rayOrighinal : transform();
  const Vec2 direction = IsFaceRight() ? Vec2{1, 0} : Vec2{-1, 0};
  SkillKill{.killer = &gameObject(), .how = "ray"}.AlongRay(from.position().xy(), direction,
                                                            rayLength, hits);
}

void ExplosionSkillObject::OnTriggerEnter2D(Collider2D& other) {
  const SkillKill contact{
      .killer = &gameObject(), .how = "contact", .sound = SkillKill::Sound::Bomb};
  // Whatever Apply turns down leaves the state alone, so the projectile flies on through it with
  // no sound and no blast.
  if (!contact.Apply(other.gameObject())) return;
  Impact::Explosion();
  // Each new victim restarts the blast, so the clip that removes the object runs again in full.
  if (auto* animator = GetComponent<Animator>()) animator->PlayFromStart("Explosion");
  hasExplosion = true;
}

void ExplosionSkillObject::OnBecameInvisible() { runtime().Destroy(gameObject()); }

bool ExplosionSkillObject::IsFaceRight() const { return transform().eulerAngles().y == 0; }

void ExplosionSkillObject::Remove() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
