#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "game/skills/skill_kill.h"

namespace dash {
class Behaviour;
class Transform;
}  // namespace dash

namespace dash::game {

class DirectionControl;

// The pieces the sweeps, combos and charges share: a kill line cast through the fighter's shared
// detection ray every frame, and the charge's walk to its end point.

// Where the fighter's ray starts: the centre of its box (the pivot sits at its feet, below the
// height enemies are met at), so the fighter's own box is always the first hit.
Vec2 FighterRayOrigin(const Behaviour& fighterPart);

// Moves the shared ray to `origin`, makes it `length` long and casts it the way the fighter faces;
// every live enemy on it receives `kill`. Returns how many died.
int KillAlongFacing(Vec2 origin, float length, std::vector<RaycastHit2D>& hits,
                    const SkillKill& kill);
// A line `length` long centred on the fighter's ray origin, reaching half of it to each side.
// Nothing dies unless the ray met more than the fighter's own box.
int KillAcross(Vec2 centre, float length, std::vector<RaycastHit2D>& hits, const SkillKill& kill);

// A point `distance` along x from `from`, on the side the fighter faces.
Vec3 PointAhead(Vec3 from, const DirectionControl* facing, float distance);
// One frame of a charge: at most `speed` x the scaled frame time toward `target`, never past it.
// True once the fighter stands on the target.
bool StepToward(Transform& body, Vec3 target, float speed);

// The fighter's health bar is empty: a real death, not the "dead to enemies" mark a charge
// puts on.
bool FighterFallen();

}  // namespace dash::game
