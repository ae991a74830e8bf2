/*
 * Publishes this object as the right edge that DirectionControl moves objects to.
 */
#include "game/fighter/box_point_right.h"

namespace dash::game {

void BoxPointRight::Awake() { instance = this; }

}  // namespace dash::game
