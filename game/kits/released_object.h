#pragma once

#include <string>

#include "engine/core/prefab.h"
#include "engine/core/rotation.h"
#include "engine/core/vec.h"

namespace dash {
class GameObject;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {

// Every released technique object leaves the fighter the same way: a copy of its template at the
// anchor's position, turned as the fighter is (so it flies toward the side he faces), told that
// side by name when it is a thrown item.
GameObject& ReleaseCopy(Runtime& rt, const Prefab& object, const Transform& point,
                        Rotation rotation, const std::string& side);

class DirectionControl;

// "left" or "right": the side the fighter faces ("right" without a facing).
std::string FacingSide(const DirectionControl* facing);

}  // namespace dash::game
