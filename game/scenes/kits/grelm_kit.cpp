// Grelm: a charge that ploughs through a line of enemies (first technique) and a standing whirlwind
// cut from an anchor ahead of the fighter (second technique).
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/sweep_icons.h"
#include "game/kits/grelm_skill2.h"
#include "game/kits/grelm_vortel.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"

namespace dash::game {
namespace {

// Each reach is given both to the technique and to its aura in Build, so what is drawn stays as
// long as what is set to hit.
constexpr float kChargeReach = 1.6f;
constexpr float kCutReach = 4.5f;

void AddStates(AnimatorController& c) {
  // Mind the numbers in the names: this is the first technique, though its component is
  // GrelmSkill2 and its events say Skill2 and Normal2. Only FinishSkillAttack1 carries the slot's
  // number.
  c.State("GrelmCharge", 0.9f)
      .Event(0.02f, "MakeHandSealSound")
      .Event(0.08f, "StartSkill2Attack")
      .Event(0.8f, "SetNormal2")
      .Event(0.9f, "FinishSkillAttack1");
  // The second technique spans two states. This one has no Next and no finish event; its last
  // event, ChangeToSkillAttack, is the hand-over, and FinishSkillAttack2 waits at the end of
  // Skill1End.
  c.State("GrelmVortel", 0.4f)
      .Event(0.02f, "StartUseVortel")
      .Event(0.1f, "SetDetectorWhenSkillMove")
      .Event(0.4f, "ChangeToSkillAttack");
  c.State("Skill1End", 0.9f)
      .Event(0.25f, "SetDetectorWhenSkillAttack")
      .Event(0.25f, "MakeSkillSound")
      .Event(0.8f, "SetNormal")
      .Event(0.9f, "FinishSkillAttack2");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("GrelmCharge", art::Motion::kCharge);
  rig.SetMotion("GrelmVortel", art::Motion::kSeal);
  rig.SetMotion("Skill1End", art::Motion::kSweepCut);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& charge = f.AddComponent<GrelmSkill2>();
  charge.nameState = "GrelmCharge";
  charge.delayToReturnIdle = 0.15f;
  charge.skillLength = kChargeReach;
  charge.deltaXMoveSkill = 4;
  charge.speedMoveSkill = 8;
  auto& cut = f.AddComponent<GrelmVortel>();
  cut.nameState = "GrelmVortel";
  cut.delayToReturnIdle = 0.15f;
  cut.skillLength = kCutReach;
  cut.skillLengthWhenMove = 1.8f;
  cut.skillRayStart = &KitAnchor(rt, f, "VortelRayStart", {0.3f, 0.95f, 0});
  // One aura serves both techniques and is keyed by state name, so renaming a state in AddStates
  // means renaming it here too. GrelmVortel has no entry: the vortex is drawn only for Skill1End.
  art::SweepAuraArt& aura = SweepAura(rt, f);
  aura.Show("GrelmCharge", art::SweepLook::kChargeWave, kChargeReach);
  aura.Show("Skill1End", art::SweepLook::kVortexCut, kCutReach);
}

}  // namespace

KitParts GrelmKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::SweepIcon(art::SweepGlyph::kCharge); }},
      {TechniqueSlot::kSkill2, [] { return art::SweepIcon(art::SweepGlyph::kWhirlwind); }},
  };
  kit.uses.skill1.guarded = kit.uses.skill2.guarded = true;  // both hold him out of reach
  return kit;
}

}  // namespace dash::game
