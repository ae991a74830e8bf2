// Brumm: the ploughing charge (first technique) and two giant hands that fall on both sides of the
// fighter, crushing what they meet and shaking the street where they land (two-sided technique).
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/fighter_rig.h"
#include "game/art/giant_hand_art.h"
#include "game/art/ground_blast_art.h"
#include "game/art/sweep_icons.h"
#include "game/kits/big_hand.h"
#include "game/kits/big_hand_box.h"
#include "game/kits/brumm_effect_helper.h"
#include "game/kits/brumm_ground_effect.h"
#include "game/kits/brumm_scroll_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"
#include "game/skills/skill_two_side.h"

namespace dash::game {
namespace {

constexpr float kReach = 1.8f;
// Where the hands start their fall, from the fighter's feet.
constexpr float kHandX = 2.4f;
constexpr float kHandY = 6;

void AddStates(AnimatorController& c) {
  AddPloughingChargeState(c, "BrummCharge", false);
  c.State("BrummHands", 1.4f)
      .Event(0.02f, "MakeHandSealSound")
      .Event(0.3f, "GenBigHand")
      .Event(1.35f, "HideBigHand")
      .Event(1.4f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("BrummCharge", art::Motion::kCharge);
  rig.SetMotion("BrummHands", art::Motion::kBarrage);
}

// The blast where a hand lands: it puts the hand away half way through and itself at its end.
GameObject& HandBlast(Runtime& rt, GameObject& hand) {
  GameObject& blast = rt.CreateObject("HandBlast");
  blast.transform().SetLocalScale({1.6f, 1.6f, 1});
  AnimatorController c;
  art::AddGroundBlastStates(c);
  EventAt(c, "Blast", 0.5f, "HideHand");
  EventAtEnd(c, "Blast", "HideGroundEffect");
  blast.AddComponent<Animator>(std::move(c).Share());
  blast.AddComponent<art::GroundBlastArt>();
  blast.AddComponent<BrummGroundEffect>().bigHand = &hand;
  blast.SetActive(false);
  return blast;
}

GameObject& Hand(Runtime& rt, GameObject& f, const char* name, float side) {
  GameObject& hand = rt.CreateObject(name);
  hand.set_tag("Skill");
  hand.AddComponent<Rigidbody2D>().set_gravityScale(3);
  // A trigger: it falls through the enemies it crushes and is stopped by the street itself.
  hand.AddComponent<BoxCollider2D>(Vec2{2.0f, 1.6f}, Vec2{0, 0.3f}, true);
  auto& fall = hand.AddComponent<BigHand>();
  fall.origionalPosision =
      &KitAnchor(rt, f, std::string(name) + "Start", {side * kHandX, kHandY, 0});
  fall.groundExplosionEffect = &HandBlast(rt, hand);
  hand.AddComponent<BigHandBox>();
  AnimatorController c;
  art::AddGiantHandStates(c);
  hand.AddComponent<Animator>(std::move(c).Share());
  hand.AddComponent<art::GiantHandArt>();
  hand.SetActive(false);
  return hand;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& charge = f.AddComponent<BrummScrollSkill>();
  charge.nameState = "BrummCharge";
  charge.delayToReturnIdle = 0.15f;
  charge.skillLength = kReach;
  charge.deltaXMoveSkill = 5;
  charge.speedMoveSkill = 8;
  f.AddComponent<SkillTwoSide>().nameState = "BrummHands";
  auto& hands = f.AddComponent<BrummEffectHelper>();
  hands.handLeft = &Hand(rt, f, "BigHandLeft", -1);
  hands.handRight = &Hand(rt, f, "BigHandRight", 1);
  SweepAura(rt, f).Show("BrummCharge", art::SweepLook::kDustCloud, kReach);
}

}  // namespace

KitParts BrummKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::SweepIcon(art::SweepGlyph::kCharge); }},
      {TechniqueSlot::kTwoSide, [] { return art::SweepIcon(art::SweepGlyph::kGiantHands); }},
  };
  kit.uses.skill1.guarded = true;  // the charge holds him out of reach
  return kit;
}

}  // namespace dash::game
