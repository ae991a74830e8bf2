// Grath's second technique: the fighter sinks out of reach into a burst of water and a water dragon
// rises from it toward the tapped side, through every enemy there. Between techniques some blows
// only burst the fighter into water, and it re-forms.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/released_technique_icons.h"
#include "game/kits/grath_health.h"
#include "game/kits/grath_sumon.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/released_objects.h"

namespace dash::game {
namespace {

// One blow from a side in four bursts into water instead of landing.
constexpr float kDissolveChance = 0.25f;

void AddStates(AnimatorController& c) {
  c.State("GrathSumon", 1.0f)
      .Event(0.02f, "StartSumon")
      .Event(0.1f, "DisableCanGetHit")
      .Event(0.3f, "MakeWaterExplosionSound")
      .Event(0.35f, "GenSumonObject")
      .Event(0.7f, "MakeWaterAppearSound")
      .Event(0.75f, "EnableCanGetHit")
      .Event(1.0f, "FinishSkillAttack2");
  // The dissolve of a blow: out in a burst of water, back from it.
  c.State("WaterExplosion", 0.5f).Event(0.5f, "GrathAppear");
  c.State("WaterAppear", 0.4f).Event(0.35f, "SetCanAttackWhenAppear").Event(0.4f, "RealAppear");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("GrathSumon", art::Motion::kCast);
  rig.SetMotion("WaterExplosion", art::Motion::kVanish);
  rig.SetMotion("WaterAppear", art::Motion::kAppear);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  if (auto* health = f.GetComponent<GrathHealth>()) health->percentAutoDef = kDissolveChance;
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
  kit.health = Use<GrathHealth>();
  kit.buttons = {{TechniqueSlot::kSkill2, art::WaterDragonIcon}};
  kit.uses.skill2.guarded = true;  // sunk out of reach
  return kit;
}

}  // namespace dash::game
