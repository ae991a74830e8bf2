// Murl: the ploughing charge that holds the second technique's cooldown (first technique) and a box
// of whirling blades round the fighter that kills on both sides (two-sided technique).
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/blade_box_art.h"
#include "game/art/fighter_rig.h"
#include "game/art/sweep_icons.h"
#include "game/kits/murl_skill1.h"
#include "game/kits/murl_skill_center.h"
#include "game/kits/murl_sword_box.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"
#include "game/skills/one_time_effect.h"
#include "game/skills/skill_helper.h"

namespace dash::game {
namespace {

// One reach serves both the charge's skillLength and the wave drawn for it in Build, so what the
// player sees and the length the skill is given change together.
constexpr float kReach = 2.0f;
// The position of the blade box in both SkillHelper lists that Build fills. The SumonObject event
// carries this number, so reordering those lists means changing it too.
constexpr int kBladeBox = 0;

void AddStates(AnimatorController& c) {
  AddPloughingChargeState(c, "MurlCharge", true);
  // The box comes out at 0.12 s, while the finish and the button's return both wait for the very
  // end of the state at 1.0 s. If the state is made shorter or longer, those two times have to
  // move with it.
  c.State("MurlBlades", 1.0f)
      .Event(0.04f, "MakeLightingSound")
      .Event(0.12f, "SumonObject", kBladeBox)
      .Event(1.0f, "FinishSumonSkill")
      .Event(1.0f, "ActiveSumonSkillButton");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("MurlCharge", art::Motion::kCharge);
  rig.SetMotion("MurlBlades", art::Motion::kSpread);
}

// The box stands where it was shown (round the fighter's feet) and hides itself when its blades
// have sunk back.
GameObject& BladeBox(Runtime& rt) {
  // Made without a parent, unlike the anchor it is shown at, so it neither moves nor turns with
  // the fighter once it is out.
  GameObject& box = rt.CreateObject("MurlSwordBox");
  box.set_tag("Skill");
  box.AddComponent<Rigidbody2D>().set_isKinematic(true);
  // Twice the half width covers both sides of the fighter evenly, and lifting the centre by half
  // the height puts the bottom edge on the origin, at street level.
  box.AddComponent<BoxCollider2D>(Vec2{2 * art::BladeBoxArt::kHalfWidth, art::BladeBoxArt::kHeight},
                                  Vec2{0, art::BladeBoxArt::kHeight / 2}, true);
  AnimatorController c;
  art::AddBladeBoxStates(c);
  // Events have to be added before the controller is moved into Share on the next line; after
  // that, c no longer holds the states.
  EventAtEnd(c, "Blades", "Hide");
  box.AddComponent<Animator>(std::move(c).Share());
  box.AddComponent<art::BladeBoxArt>();
  box.AddComponent<OneTimeEffect>();
  box.AddComponent<MurlSwordBox>();
  box.SetActive(false);
  return box;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& charge = f.AddComponent<MurlSkill1>();
  // The state name is the link between the parts: AddStates, SetMotions, this field and the aura
  // below all have to spell it alike.
  charge.nameState = "MurlCharge";
  charge.delayToReturnIdle = 0.15f;
  charge.skillLength = kReach;
  charge.deltaXMoveSkill = 5.5f;
  charge.speedMoveSkill = 10;
  auto& blades = f.AddComponent<MurlSkillCenter>();
  blades.nameState = "MurlBlades";
  blades.delayToReturnIdle = 0.15f;
  auto& helper = f.AddComponent<SkillHelper>();
  // Objects and transforms run in parallel: entry kBladeBox of one belongs with the same entry of
  // the other. The anchor has no offset, so the box comes up centred on the fighter.
  helper.objects = {&BladeBox(rt)};
  helper.transforms = {&KitAnchor(rt, f, "BladeBoxPoint", {0, 0, 0})};
  SweepAura(rt, f).Show("MurlCharge", art::SweepLook::kChargeWave, kReach);
}

}  // namespace

KitParts MurlKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  // The icon functions here take a glyph, while a button holds something called without arguments,
  // hence the small lambdas.
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::SweepIcon(art::SweepGlyph::kCharge); }},
      {TechniqueSlot::kTwoSide, [] { return art::SweepIcon(art::SweepGlyph::kBladeBox); }},
  };
  return kit;
}

}  // namespace dash::game
