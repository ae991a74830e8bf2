// Quillon's first technique: time stops dead while the fighter throws a sword; it hangs in the air
// where it left his hand until the world moves again, then flies through every enemy on that side.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/released_technique_icons.h"
#include "game/kits/quillon_sword_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/released_objects.h"

namespace dash::game {
namespace {

void AddStates(AnimatorController& c) {
  // The clip runs on unscaled time from PauseTime to ResumeTime (the world stands still between).
  c.State("QuillonSword", 1.1f)
      .Event(0.05f, "StartWaterDragon")
      .Event(0.15f, "PauseTime")
      .Event(0.45f, "MakeSwordThrowSound")
      .Event(0.45f, "GenDragon")
      .Event(0.8f, "ResumeTime")
      .Event(1.1f, "FinishSkillAttack1");
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("QuillonSword", art::Motion::kThrow); }

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& sword = f.AddComponent<QuillonSwordSkill>();
  sword.nameState = "QuillonSword";
  sword.delayToReturnIdle = 0.15f;
  sword.waterDragon = FlyingSwordObject(16);
  sword.waterDragonPoint = &KitAnchor(rt, f, "SwordPoint", {0.8f, 1.2f, 0});
}

}  // namespace

KitParts TimeStopSwordKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kSkill1, art::TimeStopSwordIcon}};
  return kit;
}

}  // namespace dash::game
