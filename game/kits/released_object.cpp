#include "game/kits/released_object.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/fighter/direction_control.h"
#include "game/items/item_script.h"

namespace dash::game {

GameObject& ReleaseCopy(Runtime& rt, const Prefab& object, const Transform& point,
                        Rotation rotation, const std::string& side) {
  GameObject& copy = rt.Instantiate(object, point.position(), rotation);
  if (auto* item = copy.GetComponent<ItemScript>()) item->direction = side;
  return copy;
}

std::string FacingSide(const DirectionControl* facing) {
  return facing && facing->currentDirection == "left" ? "left" : "right";
}

}  // namespace dash::game
