// Yenth: a ring of palms that kills on both sides while the fighter cannot be hit (first
// technique), and the 64-strike combo that turns to the tapped side (two-sided technique).
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/sweep_icons.h"
#include "game/kits/yenth64_combo.h"
#include "game/kits/yenth_skill.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"

namespace dash::game {
namespace {

constexpr float kRingLength = 4.2f;
constexpr float kComboReach = 2.6f;

void AddStates(AnimatorController& c) {
  c.State("YenthRing", 1.1f)
      .Event(0.05f, "MakeSkillSound")
      .Event(0.1f, "StartHoiThien")
      .Event(0.95f, "FinishHoiThien")
      .Event(1.1f, "FinishSkillAttack1");
  // The palms loop until the combo's own time plays "64End"; the start calls repeat each pass and
  // only the first counts.
  c.State("64Start", 0.3f)
      .Loop()
      .Event(0.01f, "SetRayLength")
      .Event(0.02f, "EnableEffect")
      .Event(0.03f, "Start64Combo");
  c.State("64End", 0.35f).Event(0.05f, "FinishSkill1").Event(0.35f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("YenthRing", art::Motion::kPalmRing);
  rig.SetMotion("64Start", art::Motion::kPalmFlurry);
  rig.SetMotion("64End", art::Motion::kPalmBlast);
}

GameObject& ComboEffect(Runtime& rt, GameObject& f, const char* name, art::SweepLook look,
                        float reach) {
  art::SweepAuraArt& art = SweepAura(rt, f, name);
  art.Show("64Start", look, reach);
  art.Show("64End", look, reach);
  art.gameObject().SetActive(false);
  return art.gameObject();
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& ring = f.AddComponent<YenthSkill>();
  ring.nameState = "YenthRing";
  ring.delayToReturnIdle = 0.15f;
  ring.skillLength = kRingLength;
  auto& combo = f.AddComponent<Yenth64Combo>();
  combo.nameState = "64Start";
  combo.delayToReturnIdle = 0.2f;
  combo.skillLength = kComboReach;
  combo.skillTime = 2;
  combo.effect = &ComboEffect(rt, f, "ComboAura", art::SweepLook::kComboAura, 1);
  combo.comboEffect = &ComboEffect(rt, f, "ComboPalms", art::SweepLook::kPalmStorm, kComboReach);
  SweepAura(rt, f).Show("YenthRing", art::SweepLook::kCentredRing, kRingLength);
}

}  // namespace

KitParts YenthKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::SweepIcon(art::SweepGlyph::kPalmRing); }},
      {TechniqueSlot::kTwoSide, [] { return art::SweepIcon(art::SweepGlyph::kPalmCombo); }},
  };
  return kit;
}

}  // namespace dash::game
