#pragma once

#include <string>

#include "engine/core/prefab.h"
#include "engine/core/rotation.h"
#include "engine/core/vec.h"

namespace dash {
class Behaviour;
class GameObject;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {

class AttackScript;
class ControllerUseSkill;
class DirectionControl;
class ThrowScript;

// The fields every releasing cast carries: what it releases and where, and the fighter's parts it
// takes on its first frame (his facing, and the strike, throw and referee a release may hand back).
struct ReleaseCast {
  DirectionControl* directionControl = nullptr;
  Prefab waterDragon;
  Transform* waterDragonPoint = nullptr;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;

  // Takes the fighter's parts; `caster` sits on the fighter.
  void TakeFighterParts(const Behaviour& caster);
};

// Every released technique object leaves the fighter the same way: a copy of its template at the
// anchor's position, turned as the fighter is (so it flies toward the side he faces), told that
// side by name when it is a thrown item.
GameObject& ReleaseCopy(Runtime& rt, const Prefab& object, const Transform& point,
                        Rotation rotation, const std::string& side);

// "left" or "right": the side the fighter faces ("right" without a facing).
std::string FacingSide(const DirectionControl* facing);

}  // namespace dash::game
