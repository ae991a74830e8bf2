/*
 * Publishes this object as the left edge that DirectionControl moves objects to.
 */
#include "game/fighter/box_point_left.h"

namespace dash::game {

void BoxPointLeft::Awake() { instance = this; }

}  // namespace dash::game
