#include "game/kits/fennick_skill_end_object.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighter/throw_script.h"

namespace dash::game {

void FennickSkillEndObject::OnEnable() {
  if (origionalPosision) transform().SetPosition(origionalPosision->position());
  // Every landing falls from rest, whatever speed the last one hit the ground with.
  if (auto* body = GetComponent<Rigidbody2D>()) body->set_velocity({0, 0});
}

void FennickSkillEndObject::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Ground")) return;
  if (groundExplosionEffect) {
    // Shown anew so a blast still on screen from the last landing starts over.
    groundExplosionEffect->SetActive(false);
    groundExplosionEffect->SetActive(true);
  }
  ThrowScript* fighter = ThrowScript::Instance.get();
  if (fighter && fighter->animator) fighter->animator->Play("Skill3JumpOut");
  gameObject().SetActive(false);
}

}  // namespace dash::game
