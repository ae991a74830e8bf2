/*
 * Climbs at `speed` toward a point 2 units above its start until removed after 0.3 seconds; speed
 * 5 covers 1.5 units.
 */
#include "game/items/item_drop.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace dash::game {

void ItemDrop::Start() {
  runtime().Destroy(gameObject(), 0.3f);
  targetPoin = transform().position() + Vec3{0, 2, 0};
}

void ItemDrop::Update() {
  transform().SetPosition(
      Vec3::MoveTowards(transform().position(), targetPoin, speed * Time::deltaTime()));
}

}  // namespace dash::game
