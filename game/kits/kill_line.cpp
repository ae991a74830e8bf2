/*
 * Helpers for techniques that kill along a line or charge to a point. The two kill functions write
 * to DetectorCollision's static ray settings, replace the caller's hits with the new cast and
 * count the successful SkillKill::Apply calls. Those settings are shared, so the length set here
 * stays in force after the call.
 */
#include "game/kits/kill_line.h"

#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"

namespace dash::game {

Vec2 FighterRayOrigin(const Behaviour& fighterPart) {
  if (const auto* box = fighterPart.GetComponent<BoxCollider2D>()) return box->bounds().center;
  // Without a box the ray starts at the pivot.
  return fighterPart.transform().position().xy();
}

int KillAlongFacing(Vec2 origin, float length, std::vector<RaycastHit2D>& hits,
                    const SkillKill& kill) {
  DetectorCollision::rayOrigion = origin;
  DetectorCollision::rayLength = length;
  hits = DetectorCollision::DetectedCollision();
  int killed = 0;
  for (const RaycastHit2D& hit : hits) {
    if (hit.collider && kill.Apply(hit.collider->gameObject())) ++killed;
  }
  return killed;
}

int KillAcross(Vec2 centre, float length, std::vector<RaycastHit2D>& hits, const SkillKill& kill) {
  DetectorCollision::rayLength = length;
  // The cast begins at the left end and runs right: centre x 4 with length 6 covers x 1 to 7. The
  // shared rayOrigion is not moved.
  hits = DetectorCollision::DetectedCollision(centre - Vec2{length * 0.5f, 0}, {1, 0}, length);
  if (hits.size() < 2) return 0;
  int killed = 0;
  for (const RaycastHit2D& hit : hits) {
    if (hit.collider && kill.Apply(hit.collider->gameObject())) ++killed;
  }
  return killed;
}

Vec3 PointAhead(Vec3 from, const DirectionControl* facing, float distance) {
  // A null facing counts as left: from x 2 with distance 3 the point is x -1.
  const bool right = facing && facing->currentDirection == "right";
  return from + Vec3{right ? distance : -distance, 0, 0};
}

bool StepToward(Transform& body, Vec3 target, float speed) {
  // A speed that was never set would leave the fighter stuck mid-charge: arrive at once.
  const float step =
      speed > 0 ? speed * Time::deltaTime() : Vec3::Distance(body.position(), target);
  body.SetPosition(Vec3::MoveTowards(body.position(), target, step));
  // Only x is compared, and exactly, which relies on MoveTowards landing on the target itself when
  // the step covers the remaining distance.
  return body.position().x == target.x;
}

bool FighterFallen() {
  const Health* health = Health::Instance.get();
  // A missing Health or bar counts as not fallen, so callers carry on as with a living fighter.
  if (!health) return false;
  const HealthBarScript* bar = health->healthbar;
  return bar ? bar->current_Health <= 0 : false;
}

}  // namespace dash::game
