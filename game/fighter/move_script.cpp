/*
 * Runs the dash as a routine that moves the fighter a step per frame and casts the detection ray
 * after each step. An enemy hit ends the dash with a strike; so does reaching the target without
 * one, while death ends it with no strike. The ray's origin and length are static fields of
 * DetectorCollision, so they are written before every cast.
 */
#include "game/fighter/move_script.h"

#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/detector_collision.h"

namespace dash::game {

namespace {
constexpr float kDashSpeed = 8;
}  // namespace

const MessageTable& MoveScript::Messages() {
  static const MessageTable table = MessageTable::Of<MoveScript>(
      &AbstractAction::Messages(), {{"StartMoveLeft", &MoveScript::StartMoveLeft},
                                    {"StartMoveRight", &MoveScript::StartMoveRight},
                                    {"StartFastMoveLeft", &MoveScript::StartFastMoveLeft},
                                    {"StartFastMoveRight", &MoveScript::StartFastMoveRight}});
  return table;
}

void MoveScript::Start() {
  AbstractAction::Start();
  // Overwrites any speed set earlier, so a kit's own speed has to be assigned after this runs.
  moveSpeed = kDashSpeed;
  attackControl = GetComponent<AttackScript>();
}

void MoveScript::StartMoveLeft() {
  StartRoutine("Move", MoveTo(transform().position() - Vec3{distanceMove, 0, 0}));
}

void MoveScript::StartMoveRight() {
  StartRoutine("Move", MoveTo(transform().position() + Vec3{distanceMove, 0, 0}));
}

void MoveScript::StartFastMoveLeft() {}

void MoveScript::StartFastMoveRight() {}

Routine MoveScript::MoveTo(Vec3 target) {
  stopMove = false;
  hasAttacked = false;
  // The exact test against 0 works because MoveTowards lands on the target instead of passing it;
  // at speed 8, 4 units take half a second. With distanceMove 0 the loop is skipped and the strike
  // follows at once.
  while (Vec3::Distance(transform().position(), target) > 0 && !stopMove && !IsDie()) {
    transform().SetPosition(
        Vec3::MoveTowards(transform().position(), target, moveSpeed * Time::deltaTime()));
    if (attackControl) {
      BoxCollider2D* box = attackControl->box2D;
      DetectorCollision::rayOrigion = box ? box->bounds().center : transform().position().xy();
      DetectorCollision::rayLength = DetectorCollision::widthBound + attackControl->attackLength;
      hits = DetectorCollision::DetectedCollision();
      // The fighter's own box is always the first hit; anything else may be an enemy.
      if (hits.size() >= 2) {
        for (const RaycastHit2D& hit : hits) {
          if (!hit.collider || !hit.collider->CompareTag("Enemy")) continue;
          if (IsDie()) break;
          attackControl->ChangeToAction();
          hasAttacked = true;
          stopMove = true;
          break;
        }
      }
    }
    co_await NextFrame{};
  }
  // hasAttacked keeps a dash that already struck an enemy from striking twice.
  if (!hasAttacked && !IsDie() && attackControl) attackControl->ChangeToAction();
}

}  // namespace dash::game
