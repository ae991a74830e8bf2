/*
 * Builds a scene object once from its description, with a body, box, one-look animator and art,
 * and leaves it inactive for a technique to show.
 */
#include "game/scenes/kits/wood_objects.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/wood_art.h"
#include "game/kits/sumon_object_script.h"
#include "game/scenes/kits/kit_objects.h"

namespace dash::game {

GameObject& WoodSummonObject(Runtime& rt, const WoodSummon& summon) {
  GameObject& o = rt.CreateObject(summon.name);
  o.set_tag("Skill");
  o.AddComponent<Rigidbody2D>().set_isKinematic(true);
  // The lift is not added here, so boxCentre must include it: the cage's centre 1.9 and height 2.0
  // start the box at 0.9, its lift.
  o.AddComponent<BoxCollider2D>(summon.box, summon.boxCentre, true);
  // Only its own look, so showing it again always plays that look from the start.
  AnimatorController c;
  art::AddWoodState(c, summon.look);
  for (const auto& [fraction, call] : summon.events) EventAt(c, summon.look, fraction, call);
  EventAtEnd(c, summon.look, "Hide");
  // Gives the controller away, so states and events must be added before this.
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::WoodArt>(summon.lift);
  o.AddComponent<SumonObjectScript>();
  o.SetActive(false);
  return o;
}

}  // namespace dash::game
