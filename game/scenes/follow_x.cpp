/*
 * Writes the position only when x differs, leaving y and z as set.
 */
#include "game/scenes/follow_x.h"

namespace dash::game {

void FollowX::LateUpdate() {
  if (!target) return;
  Vec3 p = transform().position();
  float x = target->position().x + offsetX;
  if (p.x != x) transform().SetPosition({x, p.y, p.z});
}

}  // namespace dash::game
