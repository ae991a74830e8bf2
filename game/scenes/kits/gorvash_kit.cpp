// Gorvash: the guardian (first technique), a tall warrior of jade light that rises out of a seal
// ahead of the fighter, swings its great blade down and sinks away, killing everything it
// touches; and the guardian's strike (second technique), its fist driven through a square of force
// ahead of the fighter, who cannot be hurt while the fist is out.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/art/fighter_rig.h"
#include "game/art/guard_icons.h"
#include "game/art/guardian_art.h"
#include "game/kits/gorvash_box.h"
#include "game/kits/gorvash_hit.h"
#include "game/kits/gorvash_script.h"
#include "game/kits/gorvash_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"

namespace dash::game {
namespace {

// The guardian stands this far ahead and its figure reaches this far to each side of it.
constexpr float kGuardianAhead = 1.6f;
constexpr Vec2 kGuardianBox{2.6f, 2.6f};
// The strike box, ahead of the fighter.
constexpr float kBoxAhead = 1.3f;
constexpr Vec2 kStrikeBox{2.0f, 1.8f};

void AddStates(AnimatorController& c) {
  // The guardian's own clip ends the technique; the call holds until then.
  c.State("GorvashCall", 1.7f).Event(0.04f, "MakeSealSound").Event(0.15f, "EnableGorvash");
  c.State("GorvashStrike", 0.7f)
      .Event(0.04f, "MakeSealSound")
      .Event(0.25f, "ShowGorvashBox")
      .Event(0.55f, "HideGorvashBox")
      .Event(0.7f, "DKM");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("GorvashCall", art::Motion::kSeal);
  rig.SetMotion("GorvashStrike", art::Motion::kCast);
}

// A killing object of the fighter's, ahead of it on the street, that turns with it.
GameObject& AheadOfFighter(Runtime& rt, GameObject& f, const char* name, float ahead, Vec2 box) {
  GameObject& o = rt.CreateObject(name, &f.transform());
  o.transform().SetLocalPosition({ahead, 0, 0});
  MakeTechniqueBody(o, box);
  if (auto* collider = o.GetComponent<BoxCollider2D>()) collider->offset = {0, box.y / 2};
  o.SetActive(false);
  return o;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& call = f.AddComponent<GorvashSkill>();
  call.nameState = "GorvashCall";
  call.delayToReturnIdle = 0.15f;
  GameObject& guardian = AheadOfFighter(rt, f, "GorvashGuardian", kGuardianAhead, kGuardianBox);
  AnimatorController c;
  art::AddGuardianStates(c);
  c.Default("Guardian");
  EventAt(c, "Guardian", 0.45f, "MakeSound");
  EventAtEnd(c, "Guardian", "Hide");
  guardian.AddComponent<Animator>(std::move(c).Share());
  guardian.AddComponent<art::GuardianArt>().sortingOrder = 6;
  guardian.AddComponent<GorvashScript>();
  call.gorvash = &guardian;

  auto& strike = f.AddComponent<GorvashHit>();
  strike.nameState = "GorvashStrike";
  strike.delayToReturnIdle = 0.15f;
  GameObject& box = AheadOfFighter(rt, f, "GorvashStrikeBox", kBoxAhead, kStrikeBox);
  // Drawn from the fighter's front, the box's centre ahead of it.
  GameObject& fist = rt.CreateObject("GorvashFist", &box.transform());
  fist.transform().SetLocalPosition({-kBoxAhead + 0.2f, 0, 0});
  AnimatorController fistClip;
  art::AddGuardianStates(fistClip);
  fistClip.Default("GuardianFist");
  fist.AddComponent<Animator>(std::move(fistClip).Share());
  fist.AddComponent<art::GuardianArt>().sortingOrder = 6;
  box.AddComponent<GorvashBox>();
  strike.gorvashHitBoxCollider = &box;
}

}  // namespace

KitParts GorvashKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::GuardIcon(art::GuardGlyph::kGuardian); }},
      {TechniqueSlot::kSkill2, [] { return art::GuardIcon(art::GuardGlyph::kGuardianStrike); }},
  };
  kit.uses.skill2.guarded = true;  // out of reach while the fist strikes
  kit.uses.skill1.crowd = 1;       // the guardian kills what walks into its blade
  return kit;
}

}  // namespace dash::game
