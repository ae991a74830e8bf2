#pragma once

#include <string>

#include "engine/core/vec.h"

namespace dash {
struct AnimatorController;
class GameObject;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {

// Small pieces every kit builder uses.

// An empty child of the fighter at `local` (feet at the origin, facing +x): an anchor that turns
// with the fighter, so a copy made there faces the side the fighter faces.
Transform& KitAnchor(Runtime& rt, GameObject& fighter, const std::string& name, Vec3 local);

// A technique object's body: kinematic, with a trigger box, tagged "Skill".
void MakeTechniqueBody(GameObject& object, Vec2 boxSize);

// Adds `event` at `fraction` (0..1) of `state`'s clip; a state the controller lacks is said once
// in the log and skipped.
void EventAt(AnimatorController& controller, const std::string& state, float fraction,
             const std::string& event);

// Adds `event` at the end of `state`'s clip (the clip must exist).
void EventAtEnd(AnimatorController& controller, const std::string& state, const std::string& event);

}  // namespace dash::game
