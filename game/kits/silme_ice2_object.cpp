/*
 * Flies a needle once Appear has released it and kills the enemies it meets that carry an
 * AbstractEnemyScript. A hit does not end the flight, so one needle can pierce several in a row.
 * Its life ends when it leaves the view or on the Remove message.
 */
#include "game/kits/silme_ice2_object.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy_script.h"
#include "game/services/event_trace.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SilmeIce2Object::Messages() {
  static const MessageTable table = MessageTable::Of<SilmeIce2Object>(
      &Behaviour::Messages(), {{"Appear", &SilmeIce2Object::Appear},
                               {"SetDirection", &SilmeIce2Object::SetDirection},
                               {"Remove", &SilmeIce2Object::Remove}});
  return table;
}

void SilmeIce2Object::Update() {
  if (!hasAppear) return;
  const float dt = Time::deltaTime();
  transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0});
}

void SilmeIce2Object::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Enemy")) return;
  auto* controller = other.gameObject().GetComponent<AbstractEnemyScript>();
  // Checked before anything is played or traced, so an enemy without this controller leaves no
  // sign of a hit.
  if (!controller) return;
  // The object's own name, not the `name` field. It is copied before the kill, so the trace does
  // not depend on what the death sets off.
  const std::string killer = gameObject().name();
  controller->DieBySkill();
  if (SpecialEffectsHelper::Instance) {
    SpecialEffectsHelper::Instance->GenRandomEffect(other.gameObject());
  }
  if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
  EventTrace::Emit("technique_kill", {{"object", killer}, {"how", "pierce"}});
}

// Each cast makes a needle of its own: off the screen it goes for good.
void SilmeIce2Object::OnBecameInvisible() {
  // Stops the movement in case Update still runs before the object is gone.
  hasAppear = false;
  runtime().Destroy(gameObject());
}

void SilmeIce2Object::Appear() { hasAppear = true; }

// Only stores the side. Update does not read it: the path follows from the two speeds.
void SilmeIce2Object::SetDirection(const std::string& side) { direction = side; }

void SilmeIce2Object::Remove() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
