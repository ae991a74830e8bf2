#include "game/fighter/fighter_sight.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/fighter/health.h"

namespace dash::game {

bool FighterSight::Look(Vec2 origin, Vec2 direction, float length,
                        std::vector<RaycastHit2D>& hits, uint32_t layerMask) {
  hits.clear();
  auto test = [&](Health* target) {
    if (!target || !target->gameObject().CompareTag("Player")) return;
    std::optional<RaycastHit2D> hit =
        Physics2D::RaycastObject(origin, direction, length, target->gameObject(), layerMask);
    if (hit) hits.push_back(*hit);
  };
  // The fighter's handle is empty once it is gone.
  test(Health::Instance.get());
  if (!standIns_.empty()) {
    std::erase_if(standIns_, [](const Ref<Health>& s) { return !s; });
    for (const Ref<Health>& s : standIns_) test(s.get());
    // Plain std::sort: the web build's standard library has no ranges algorithms.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
      return a.distance < b.distance;
    });
  }
  return !hits.empty();
}

void FighterSight::AddStandIn(Health& standIn) { standIns_.emplace_back(standIn); }

}  // namespace dash::game
