/*
 * Stays idle until CloneObjectHealth sets hasExplosion, then casts a ray each frame and applies
 * one kill description to the colliders on it. Remove destroys the clone, while DeActive only
 * switches it off.
 */
#include "game/kits/clone_object.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& CloneObject::Messages() {
  static const MessageTable table = MessageTable::Of<CloneObject>(
      &Behaviour::Messages(),
      {{"Remove", &CloneObject::Remove}, {"DeActive", &CloneObject::DeActive}});
  return table;
}

void CloneObject::Update() {
  if (!hasExplosion) return;
  const Vec3 along = transform().right();
  // The direction follows the object's own rotation. skillLength starts at 0 and nothing in this
  // class sets it, so the reach has to be given from outside.
  hits = Physics2D::RaycastAll(transform().position().xy(), {along.x, along.y}, skillLength);
  // The clone's own body is always on its line: alone, there is nobody to hit.
  if (hits.size() < 2) return;
  const SkillKill kill{.killer = &gameObject(),
                       .how = "burst",
                       .burst = SkillKill::Burst::KunaiHit,
                       .stopWalking = true};
  for (const RaycastHit2D& hit : hits) {
    if (hit.collider) kill.Apply(hit.collider->gameObject());
  }
}

void CloneObject::OnTriggerEnter2D(Collider2D& /*other*/) {}

void CloneObject::Remove() { runtime().Destroy(gameObject()); }

void CloneObject::DeActive() { gameObject().SetActive(false); }

}  // namespace dash::game
