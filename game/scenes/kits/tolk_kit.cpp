// Tolk: the spinning charge (second technique): the fighter whirls along the street, killing what
// its line meets, and spins on toward whichever side the player taps.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/sweep_icons.h"
#include "game/kits/tolk_double_head_skill.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"

namespace dash::game {
namespace {

constexpr float kReach = 1.6f;

void AddStates(AnimatorController& c) {
  c.State("TolkStart", 0.35f)
      .Event(0.02f, "StartSkill")
      .Event(0.06f, "MakeHandSealSkillSound")
      .Event(0.35f, "ChangeToLoop");
  c.State("TolkSpin", 0.3f).Loop();
  c.State("TolkSpinEnd", 0.4f).Event(0.05f, "SetNormal").Event(0.4f, "FinishSkillAttack2");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("TolkStart", art::Motion::kSeal);
  rig.SetMotion("TolkSpin", art::Motion::kSpinTop);
  rig.SetMotion("TolkSpinEnd", art::Motion::kCast);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& spin = f.AddComponent<TolkDoubleHeadSkill>();
  spin.nameState = "TolkStart";
  spin.loopName = "TolkSpin";
  spin.endName = "TolkSpinEnd";
  spin.delayToReturnIdle = 0.15f;
  spin.skillLength = kReach;
  spin.speedMoveSkill = 5;
  spin.timeSkill = 2.5f;
  SweepAura(rt, f).Show("TolkSpin", art::SweepLook::kWhirl, kReach);
}

}  // namespace

KitParts TolkKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill2, [] { return art::SweepIcon(art::SweepGlyph::kSpinCharge); }},
  };
  kit.uses.skill2.guarded = true;  // out of reach while it spins
  return kit;
}

}  // namespace dash::game
