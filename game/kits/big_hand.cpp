/*
 * Replays one fall each time the object is enabled: OnEnable puts the hand back at its start with
 * its gravity, and contact with the ground freezes it and shows the explosion.
 */
#include "game/feel/impact.h"
#include "game/kits/big_hand.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/services/event_trace.h"

namespace dash::game {

void BigHand::Awake() {
  // Kept from the start because landing sets the body's scale to 0; without it a second showing
  // would hang in the air.
  if (auto* body = GetComponent<Rigidbody2D>()) gravity_ = body->gravityScale;
}

void BigHand::OnEnable() {
  if (origionalPosision) {
    transform().SetPosition(origionalPosision->position());
    transform().SetRotation(origionalPosision->rotation());
  }
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->set_velocity({0, 0});
    body->set_gravityScale(gravity_);
  }
  // Hidden again so that the next landing can switch it on afresh.
  if (groundExplosionEffect) groundExplosionEffect->SetActive(false);
}

// The hand's box is a trigger, so it falls through the enemies it crushes; on the street it
// stops and lies.
void BigHand::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Ground")) return;
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->set_velocity({0, 0});
    body->set_gravityScale(0);
  }
  EventTrace::Emit("big_hand_landed", {{"x", transform().position().x}});
  Impact::Explosion();
  if (groundExplosionEffect) {
    // Moved before it is shown, so it appears at the landing point.
    groundExplosionEffect->transform().SetPosition(transform().position());
    groundExplosionEffect->SetActive(true);
  }
}

}  // namespace dash::game
