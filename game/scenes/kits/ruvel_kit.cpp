// Ruvel, a swordsman: the world slows to a fifth while he winds up and throws his sword; he has his
// strike back the moment it leaves the hand, and it flies on through every enemy on that side.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/released_technique_icons.h"
#include "game/kits/sword_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/released_objects.h"

namespace dash::game {
namespace {

void AddStates(AnimatorController& c) {
  // The throw hands the fighter back (GenDragon), so the world is back to speed and the cast
  // over right at the release.
  c.State("RuvelSword", 0.45f)
      .Event(0.05f, "StartWaterDragon")
      .Event(0.12f, "PauseTime")
      .Event(0.28f, "ResumeTime")
      .Event(0.3f, "MakeSwordThrowSound")
      .Event(0.3f, "GenDragon")
      .Event(0.32f, "FinishSkillAttack1");
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("RuvelSword", art::Motion::kThrow); }

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& sword = f.AddComponent<SwordSkill>();
  sword.nameState = "RuvelSword";
  sword.delayToReturnIdle = 0.1f;
  sword.waterDragon = FlyingSwordObject(18);
  sword.waterDragonPoint = &KitAnchor(rt, f, "SwordPoint", {0.8f, 1.2f, 0});
}

}  // namespace

KitParts RuvelKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kSkill1, art::FlyingSwordIcon}};
  return kit;
}

}  // namespace dash::game
