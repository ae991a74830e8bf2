#include "game/fighter/fighter_sight.h"

#include "engine/core/game_object.h"
#include "game/fighter/health.h"

namespace dash::game {

bool FighterSight::Look(Vec2 origin, Vec2 direction, float length,
                        std::vector<RaycastHit2D>& hits, uint32_t layerMask) {
  hits.clear();
  // The fighter is the one object with a Health; its handle is empty once it is gone.
  Health* fighter = Health::Instance.get();
  if (!fighter || !fighter->gameObject().CompareTag("Player")) return false;
  std::optional<RaycastHit2D> hit =
      Physics2D::RaycastObject(origin, direction, length, fighter->gameObject(), layerMask);
  if (hit) hits.push_back(*hit);
  return hit.has_value();
}

}  // namespace dash::game
