/*
 * Makes the copies that techniques release and gathers the fighter's parts a cast works with.
 * FacingSide yields the side name in the form ReleaseCopy hands to a thrown item.
 */
#include "game/kits/released_object.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/throw_script.h"
#include "game/items/item_script.h"
#include "game/skills/controller_use_skill.h"

namespace dash::game {

GameObject& ReleaseCopy(Runtime& rt, const Prefab& object, const Transform& point,
                        Rotation rotation, const std::string& side) {
  GameObject& copy = rt.Instantiate(object, point.position(), rotation);
  if (auto* item = copy.GetComponent<ItemScript>()) item->direction = side;
  return copy;
}

// The facing is looked up on the caster's own object, the other three are shared instances. Any of
// them may be null, so test before use.
void ReleaseCast::TakeFighterParts(const Behaviour& caster) {
  directionControl = caster.GetComponent<DirectionControl>();
  attackControl = AttackScript::Instance.get();
  throwScript = ThrowScript::Instance.get();
  controllerUseSkill = ControllerUseSkill::Instance.get();
}

// Whatever is not exactly "left" counts as "right".
std::string FacingSide(const DirectionControl* facing) {
  return facing && facing->currentDirection == "left" ? "left" : "right";
}

}  // namespace dash::game
