// Ondrel's second technique: a dark water dragon leaves from the tapped side of the fighter and
// swims through every enemy there.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/released_technique_icons.h"
#include "game/kits/ondrel_water_dragon.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/released_objects.h"

namespace dash::game {
namespace {

void AddStates(AnimatorController& c) {
  c.State("OndrelDragon", 0.9f)
      .Event(0.05f, "MakeJustsuSound")
      .Event(0.3f, "InitOndrelDragon")
      .Event(0.9f, "FinishSkillAttack2");
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("OndrelDragon", art::Motion::kCast); }

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& dragon = f.AddComponent<OndrelWaterDragon>();
  dragon.nameState = "OndrelDragon";
  dragon.delayToReturnIdle = 0.15f;
  dragon.blackDragon = WaterDragonObject(true, 11);
  // The cast turns the fighter to the tapped side first, so both points sit in front of him.
  dragon.blackDragonPointLeft = &KitAnchor(rt, f, "DragonPointLeft", {1.0f, 1.0f, 0});
  dragon.blackDragonPointRight = &KitAnchor(rt, f, "DragonPointRight", {1.0f, 1.0f, 0});
}

}  // namespace

KitParts DarkDragonKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kSkill2, art::DarkWaterDragonIcon}};
  // The dragon swims through the whole side: worth letting go for a lone enemy too.
  kit.uses.skill2.crowd = 1;
  return kit;
}

}  // namespace dash::game
