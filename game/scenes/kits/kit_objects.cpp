/*
 * Builds the common pieces of a technique: anchors on the fighter, trigger bodies and extra clip
 * events. Events are placed by a share of the clip's length, so they keep their place when a clip
 * is retimed. They must be added while the kit still owns the controller, before it is shared.
 */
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

void EventAt(AnimatorController& controller, const std::string& state, float fraction,
             const std::string& event) {
  const int index = controller.FindState(state);
  // A missing state costs only its event; the build goes on.
  if (index < 0) {
    LogLine("EventAt: no state " + state + " for " + event);
    return;
  }
  const float length = controller.states[static_cast<std::size_t>(index)].clip.length;
  // For example, 0.45 of a 2 second clip puts the event at 0.9 seconds.
  AnimatorStateBuilder(controller, static_cast<std::size_t>(index)).Event(length * fraction, event);
}

void EventAtEnd(AnimatorController& controller, const std::string& state,
                const std::string& event) {
  EventAt(controller, state, 1, event);
}

}  // namespace dash::game
