#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Marks the puppet objects of Orvist's scene; it has no behaviour of its own.
class OrvistPupet : public Behaviour {};

}  // namespace dash::game
