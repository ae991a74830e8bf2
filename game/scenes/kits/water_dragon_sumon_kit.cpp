// Grath's second technique: the fighter sinks out of reach into a burst of water and a water dragon
// rises from it toward the tapped side, through every enemy there.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/released_technique_icons.h"
#include "game/kits/grath_sumon.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/released_objects.h"

namespace dash::game {
namespace {

void AddStates(AnimatorController& c) {
  c.State("GrathSumon", 1.0f)
      .Event(0.02f, "StartSumon")
      .Event(0.1f, "DisableCanGetHit")
      .Event(0.3f, "MakeWaterExplosionSound")
      .Event(0.35f, "GenSumonObject")
      .Event(0.7f, "MakeWaterAppearSound")
      .Event(0.75f, "EnableCanGetHit")
      .Event(1.0f, "FinishSkillAttack2");
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("GrathSumon", art::Motion::kCast); }

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& sumon = f.AddComponent<GrathSumon>();
  sumon.nameState = "GrathSumon";
  sumon.delayToReturnIdle = 0.15f;
  sumon.waterDragon = WaterDragonObject(false, 10);
  sumon.waterDragonPoint = &KitAnchor(rt, f, "DragonPoint", {1.0f, 1.0f, 0});
}

}  // namespace

KitParts WaterDragonSumonKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kSkill2, art::WaterDragonIcon}};
  return kit;
}

}  // namespace dash::game
