#include "game/fighter/direction_control.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighter/box_point_left.h"
#include "game/fighter/box_point_right.h"
#include "game/fighter/detector_collision.h"

namespace dash::game {

const MessageTable& DirectionControl::Messages() {
  static const MessageTable table = MessageTable::Of<DirectionControl>(
      &Behaviour::Messages(), {{"changeDirection", &DirectionControl::changeDirection}});
  return table;
}

void DirectionControl::changeDirection(const std::string& direction) {
  if (direction == currentDirection) return;
  // The ray turns before the word is checked: the fighter's ray follows every call that is not a
  // repeat of its facing.
  if (CompareTag("Player")) DetectorCollision::ChangeRayDirection();
  if (direction == "right") {
    transform().Rotate({0, 180, 0});
    currentDirection = "right";
  } else if (direction == "left") {
    transform().Rotate({0, -180, 0});
    currentDirection = "left";
  }
}

void DirectionControl::OnTriggerEnter2D(Collider2D& other) {
  Vec3 position = transform().position();
  Transform* to = nullptr;
  if (currentDirection == "right" && other.CompareTag("BoxPointLeft")) {
    if (!BoxPointRight::instance) return;
    to = &BoxPointRight::instance->transform();
  } else if (currentDirection == "left" && other.CompareTag("BoxPointRight")) {
    if (!BoxPointLeft::instance) return;
    to = &BoxPointLeft::instance->transform();
  }
  if (!to) return;
  const Vec3 target = to->position();
  // The points stand above the street and a solid body drops back onto it; one whose box is a
  // trigger and does not fall (an assembled enemy that walks at street height on its own) would
  // hang at the point's height, above every strike, and walk round the street for good.
  const auto* body = GetComponent<Rigidbody2D>();
  const auto* box = GetComponent<BoxCollider2D>();
  const bool floats = body && body->gravityScale == 0 && box && box->isTrigger;
  transform().SetPosition({target.x, floats ? position.y : target.y, position.z});
}

}  // namespace dash::game
