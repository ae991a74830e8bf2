#include "game/fighter/direction_control.h"

#include "engine/physics/collider2d.h"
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
  if (currentDirection == "right" && other.CompareTag("BoxPointLeft")) {
    if (!BoxPointRight::instance) return;
    Vec3 target = BoxPointRight::instance->transform().position();
    transform().SetPosition({target.x, target.y, position.z});
  } else if (currentDirection == "left" && other.CompareTag("BoxPointRight")) {
    if (!BoxPointLeft::instance) return;
    Vec3 target = BoxPointLeft::instance->transform().position();
    transform().SetPosition({target.x, target.y, position.z});
  }
}

}  // namespace dash::game
