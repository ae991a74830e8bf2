/*
 * Plays the pickup sound, then lifts the marker toward a point 2 units above its start until its
 * timed destruction.
 */
#include "game/fighter/kunai_item_script.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
constexpr float kLifetime = 0.3f;
constexpr float kRise = 2;
}  // namespace

void KunaiItemScript::Start() {
  gameController = runtime().FindWithTag("GameController");
  runtime().Destroy(gameObject(), kLifetime);
  if (SoundManager::Instance) SoundManager::Instance->MakeKunaiSound();
  targetPoin = transform().position() + Vec3{0, kRise, 0};
}

void KunaiItemScript::Update() {
  // Covering the full rise within the 0.3 s lifetime takes a speed of at least about 6.7; a slower
  // marker vanishes on the way.
  transform().SetPosition(
      Vec3::MoveTowards(transform().position(), targetPoin, speed * Time::deltaTime()));
}

}  // namespace dash::game
