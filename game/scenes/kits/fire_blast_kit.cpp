// Drosk, a fire fighter: a gout of fire roared out of both palms along the facing side (first
// technique), burning every enemy between him and its far end for as long as it lasts.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/fire_technique_icons.h"
#include "game/kits/fire_skill.h"
#include "game/scenes/kits/fire_objects.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"

namespace dash::game {
namespace {

constexpr float kBlastLength = 3.6f;
constexpr float kBlastTime = 0.6f;

void AddStates(AnimatorController& c) {
  c.State("DroskFire", 0.9f)
      .Event(0.04f, "MakeKatumSound")
      .Event(0.2f, "InitFireBall")
      .Event(0.9f, "FinishSkillAttack1");
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("DroskFire", art::Motion::kPalmBlast); }

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& fire = f.AddComponent<FireSkill>();
  fire.nameState = "DroskFire";
  fire.delayToReturnIdle = 0.15f;
  Transform& palms = KitAnchor(rt, f, "FireBlastPoint", {0.4f, 0.9f, 0});
  fire.fireBall = &FireBlast(rt, f, "DroskFireBlast", palms, kBlastLength, kBlastTime);
}

}  // namespace

KitParts FireBlastKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kSkill1, art::FireBlastIcon}};
  return kit;
}

}  // namespace dash::game
