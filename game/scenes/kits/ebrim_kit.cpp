// Ebrim: the Skarn charge (second technique): wrapped in lightning the fighter runs through a line
// of enemies and stops by itself at the end of its run.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/sweep_icons.h"
#include "game/kits/ebrim_skill.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"

namespace dash::game {
namespace {

constexpr float kReach = 1.6f;

void AddStates(AnimatorController& c) {
  c.State("EbrimSkarn", 0.35f)
      .Event(0.04f, "StartSkarn")
      .Event(0.1f, "MakeHandSealSkillSound")
      .Event(0.35f, "ChangeToSkillMove");
  c.State("SkillMove", 0.3f).Loop();
  c.State("EndSkill", 0.4f)
      .Event(0.05f, "FinishSkarn")
      .Event(0.35f, "ActiveSkillButton")
      .Event(0.4f, "FinishSkillAttack2");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("EbrimSkarn", art::Motion::kSeal);
  rig.SetMotion("SkillMove", art::Motion::kCharge);
  rig.SetMotion("EndSkill", art::Motion::kCast);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& skarn = f.AddComponent<EbrimSkill>();
  skarn.nameState = "EbrimSkarn";
  skarn.delayToReturnIdle = 0.15f;
  skarn.skillLength = kReach;
  skarn.deltaXMoveSkill = 5.5f;
  skarn.speedMoveSkill = 12;
  art::SweepAuraArt& aura = SweepAura(rt, f);
  aura.Show("EbrimSkarn", art::SweepLook::kSkarn, 0.6f);
  aura.Show("SkillMove", art::SweepLook::kSkarn, kReach);
}

}  // namespace

KitParts EbrimKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill2, [] { return art::SweepIcon(art::SweepGlyph::kSkarn); }},
  };
  return kit;
}

}  // namespace dash::game
