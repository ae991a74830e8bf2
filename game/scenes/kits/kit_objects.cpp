#include "game/scenes/kits/kit_objects.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace dash::game {

Transform& KitAnchor(Runtime& rt, GameObject& fighter, const std::string& name, Vec3 local) {
  GameObject& anchor = rt.CreateObject(name, &fighter.transform());
  anchor.transform().SetLocalPosition(local);
  return anchor.transform();
}

void MakeTechniqueBody(GameObject& object, Vec2 boxSize) {
  object.set_tag("Skill");
  object.AddComponent<Rigidbody2D>().set_isKinematic(true);
  object.AddComponent<BoxCollider2D>(boxSize, Vec2{}, true);
}

void EventAtEnd(AnimatorController& controller, const std::string& state,
                const std::string& event) {
  const int index = controller.FindState(state);
  if (index < 0) {
    LogLine("EventAtEnd: no state " + state);
    return;
  }
  const float end = controller.states[static_cast<std::size_t>(index)].clip.length;
  AnimatorStateBuilder(controller, static_cast<std::size_t>(index)).Event(end, event);
}

}  // namespace dash::game
