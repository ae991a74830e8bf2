// Kelvar: a slow, heavy dark water dragon let go from his shoulder, turned as he is, that swims
// through every enemy on the side he faces.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/released_technique_icons.h"
#include "game/kits/black_water_dragon_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/released_objects.h"

namespace dash::game {
namespace {

void AddStates(AnimatorController& c) {
  c.State("KelvarDragon", 0.8f)
      .Event(0.05f, "MakeJustsuSound")
      .Event(0.3f, "InitBlackDragon")
      .Event(0.8f, "FinishSkillAttack1");
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("KelvarDragon", art::Motion::kCast); }

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& dragon = f.AddComponent<BlackWaterDragonSkill>();
  dragon.nameState = "KelvarDragon";
  dragon.delayToReturnIdle = 0.15f;
  dragon.blackDragon = WaterDragonObject(true, 7);
  dragon.blackDragonPoint = &KitAnchor(rt, f, "DragonPoint", {0.9f, 1.3f, 0});
}

}  // namespace

KitParts KelvarKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kSkill1, art::DarkWaterDragonIcon}};
  // The dragon swims through the whole side: worth letting go for a lone enemy too.
  kit.uses.skill1.crowd = 1;
  return kit;
}

}  // namespace dash::game
