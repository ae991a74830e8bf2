// Torvin: one blast along the facing side (first technique), a running clone of the fighter sent
// along the facing side (second technique) and the guard that kills on both sides while the
// fighter cannot be hit (two-sided technique), which a blow sets off by itself while its button is
// ready.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/summon_icons.h"
#include "game/art/sweep_icons.h"
#include "game/kits/torvin_clone.h"
#include "game/kits/torvin_defend.h"
#include "game/kits/torvin_health.h"
#include "game/kits/torvin_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/summon_objects.h"
#include "game/scenes/kits/sweep_kit_pieces.h"

namespace dash::game {
namespace {

constexpr float kBlastReach = 4.5f;
constexpr float kGuardLength = 3.6f;

void AddStates(AnimatorController& c) {
  // The blast leaves the palms as they reach full thrust.
  c.State("TorvinBlast", 0.8f)
      .Event(0.05f, "MakeSound")
      .Event(0.34f, "GrelmAttackEffect")
      .Event(0.8f, "FinishSkillAttack1");
  c.State("TorvinCloneCast", 0.6f)
      .Event(0.04f, "StartWaterDragon")
      .Event(0.28f, "GenDragon")
      .Event(0.6f, "FinishSkillAttack2");
  c.State("TorvinGuard", 1.2f)
      .Event(0.04f, "StartGrelmDefend")
      .Event(0.1f, "MakeSkillSound")
      .Event(1.1f, "FinishGrelmDefend")
      .Event(1.2f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("TorvinBlast", art::Motion::kPalmBlast);
  rig.SetMotion("TorvinCloneCast", art::Motion::kSeal);
  rig.SetMotion("TorvinGuard", art::Motion::kPalmRing);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& blast = f.AddComponent<TorvinSkill>();
  blast.nameState = "TorvinBlast";
  blast.delayToReturnIdle = 0.15f;
  blast.skillLength = kBlastReach;
  auto& clone = f.AddComponent<TorvinClone>();
  clone.nameState = "TorvinCloneCast";
  clone.delayToReturnIdle = 0.15f;
  clone.waterDragon = SummonRunner("TorvinCloneRunner", art::ProjectileLook::kClone);
  clone.waterDragonPoint = &KitAnchor(rt, f, "ClonePoint", {0.5f, 0, 0});
  auto& guard = f.AddComponent<TorvinDefend>();
  guard.nameState = "TorvinGuard";
  guard.delayToReturnIdle = 0.15f;
  guard.skillLength = kGuardLength;
  art::SweepAuraArt& aura = SweepAura(rt, f);
  aura.Show("TorvinBlast", art::SweepLook::kBlast, kBlastReach);
  aura.Show("TorvinGuard", art::SweepLook::kCentredRing, kGuardLength);
}

}  // namespace

KitParts TorvinKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.health = Use<TorvinHealth>();
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::SweepIcon(art::SweepGlyph::kPalmBlast); }},
      {TechniqueSlot::kSkill2, [] { return art::SummonIcon(art::SummonGlyph::kClone); }},
      {TechniqueSlot::kTwoSide, [] { return art::SweepIcon(art::SweepGlyph::kGuard); }},
  };
  kit.uses.twoSide.guarded = true;
  return kit;
}

}  // namespace dash::game
