#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Marks the centre of Thalm's techniques in the scenes that place one; it has no behaviour of its
// own: Thalm's techniques are built from the shared casters and objects.
class ThalmCenter : public Behaviour {};

}  // namespace dash::game
