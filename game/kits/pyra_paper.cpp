/*
 * The blade advances by speed times frame time and destroys itself after a successful hit or on
 * leaving view.
 */
#include "game/kits/pyra_paper.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

void PyraPaper::Update() {
  const float dt = Time::deltaTime();
  transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0});
}

void PyraPaper::OnTriggerEnter2D(Collider2D& other) {
  // The result of Apply decides: a touch it turns down leaves the blade flying.
  if (SkillKill{.killer = &gameObject(), .how = "contact", .stopWalking = true}.Apply(
          other.gameObject())) {
    runtime().Destroy(gameObject());
  }
}

void PyraPaper::OnBecameInvisible() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
