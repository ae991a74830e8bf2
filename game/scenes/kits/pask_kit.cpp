// Pask, a water fighter: a water dragon released toward the tapped side (first technique) and a
// fire ball thrown from the hand without spending a kunai (second technique).
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/released_technique_icons.h"
#include "game/art/technique_icons.h"
#include "game/kits/throw_other_item.h"
#include "game/kits/water_dragon_skill.h"
#include "game/scenes/kits/fire_objects.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/released_objects.h"
#include "game/skills/skill2.h"

namespace dash::game {
namespace {

void AddStates(AnimatorController& c) {
  // The dragon is released at 0.35 s, after the hand seals, and the remaining 0.55 s is recovery
  // before the finish event closes the technique.
  c.State("PaskDragon", 0.9f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.35f, "GenDragon")
      .Event(0.9f, "FinishSkillAttack1");
  // The ball leaves at 0.18 s of 0.45 s. The finish event's number has to fit the slot: this state
  // belongs to the Skill2 component, the dragon's to the first technique.
  c.State("PaskFireBall", 0.45f)
      .Event(0.18f, "ThrowFireBall")
      .Event(0.45f, "FinishSkillAttack2");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("PaskDragon", art::Motion::kCast);
  rig.SetMotion("PaskFireBall", art::Motion::kThrow);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& dragon = f.AddComponent<WaterDragonSkill>();
  dragon.nameState = "PaskDragon";
  dragon.delayToReturnIdle = 0.15f;
  // A template, not an object in the scene: its build function runs for a dragon only when one is
  // made from it. False picks the plain water look, and 9 becomes the dragon's moveSpeed.
  dragon.waterDragon = WaterDragonObject(false, 9);
  dragon.waterDragonPoint = &KitAnchor(rt, f, "DragonPoint", {1.0f, 1.0f, 0});
  auto& fire = f.AddComponent<Skill2>();
  fire.nameState = "PaskFireBall";
  fire.delayToReturnIdle = 0.15f;
  // Skill2 is given only the state and the delay; what is thrown and from where is set on this
  // separate component, so the two have to sit on the same fighter.
  auto& thrower = f.AddComponent<ThrowOtherItem>();
  thrower.item = ThrownFireBall();
  thrower.throwPoint = &KitAnchor(rt, f, "FireBallPoint", {0.7f, 1.25f, 0});
}

}  // namespace

KitParts PaskKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, art::WaterDragonIcon},
      {TechniqueSlot::kSkill2, [] { return art::TechniqueIcon(art::TechniqueGlyph::kBlast); }},
  };
  return kit;
}

}  // namespace dash::game
