#include "game/kits/dash_routine.h"

#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/fighter/abstract_action.h"
#include "game/fighter/detector_collision.h"

namespace dash::game {

namespace {

// The ray starts inside the fighter's own box so that box is always its first hit; the fighter's
// pivot sits at its feet, so the box centre is the height enemies are met at.
Vec2 RayOrigin(const AbstractAction& mover) {
  if (const auto* box = mover.GetComponent<BoxCollider2D>()) return box->bounds().center;
  return mover.transform().position().xy();
}

}  // namespace

Routine DashRoutine(AbstractAction& mover, DashProgress progress, DashRules rules) {
  progress.stopMove = false;
  progress.hasAttacked = false;
  Transform& body = mover.transform();
  while (Vec3::Distance(body.position(), rules.target) > 0 && !progress.stopMove &&
         !mover.IsDie()) {
    // A speed that was never set would leave the fighter stuck mid-technique: arrive at once.
    const float step = rules.speed > 0 ? rules.speed * Time::deltaTime()
                                       : Vec3::Distance(body.position(), rules.target);
    body.SetPosition(Vec3::MoveTowards(body.position(), rules.target, step));

    DetectorCollision::rayOrigion = RayOrigin(mover);
    DetectorCollision::rayLength = DetectorCollision::widthBound + rules.reach;
    progress.hits = DetectorCollision::DetectedCollision();
    // The fighter's own box is always the first hit.
    if (progress.hits.size() > 1) {
      for (const RaycastHit2D& hit : progress.hits) {
        if (!hit.collider || !hit.collider->CompareTag("Enemy")) continue;
        if (rules.stopsAt && !rules.stopsAt(*hit.collider)) continue;
        if (mover.IsDie()) break;
        if (rules.strike) rules.strike();
        progress.hasAttacked = true;
        progress.stopMove = true;
        break;
      }
    }
    co_await NextFrame{};
  }
  // Nobody on the way: the strike comes at the end of the run.
  if (!progress.hasAttacked && !mover.IsDie() && rules.strike) rules.strike();
}

}  // namespace dash::game
