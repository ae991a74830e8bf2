/*
 * Moves an object at a steady speed, kills through SkillKill what it touches, and destroys it when
 * its time is up.
 */
#include "game/kits/silme_in_mirror.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

void SilmeInMirror::Start() { currentTime = 0; }

void SilmeInMirror::Update() {
  const float dt = Time::deltaTime();
  transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0});
  currentTime += dt;
  // Age and movement use the same time step, so slowed time makes it live longer but not fly
  // farther.
  if (currentTime > timeAlive) runtime().Destroy(gameObject());
}

void SilmeInMirror::OnTriggerEnter2D(Collider2D& other) {
  SkillKill{.killer = &gameObject(), .how = "contact"}.Apply(other.gameObject());
}

}  // namespace dash::game
