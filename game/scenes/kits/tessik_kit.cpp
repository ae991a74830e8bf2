// Tessik: a sword thrown along the facing side that flies on through every enemy on its way
// (first technique), and a ring of amber light that bursts out to both sides (two-sided technique);
// both are the generic casters with shared objects. Between them an amber dome raises itself round
// the fighter against a blow, then needs a while to recharge.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/guard_icons.h"
#include "game/art/released_technique_icons.h"
#include "game/art/shell_guard_art.h"
#include "game/kits/sword_skill.h"
#include "game/kits/tessik_auto_def_object.h"
#include "game/kits/tessik_health.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/released_objects.h"
#include "game/scenes/kits/sweep_kit_pieces.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_two_side.h"

namespace dash::game {
namespace {

constexpr float kSwordSpeed = 15;
constexpr float kRingReach = 2.6f;
constexpr float kRingSeconds = 0.45f;
// After it has taken a blow the dome needs this long to rise again.
constexpr float kGuardRecharge = 8;

void AddStates(AnimatorController& c) {
  c.State("TessikSword", 0.4f)
      .Event(0.05f, "StartWaterDragon")
      .Event(0.22f, "MakeSwordThrowSound")
      .Event(0.22f, "GenDragon")
      .Event(0.26f, "FinishSkillAttack1");
  c.State("TessikRing", 0.7f)
      .Event(0.04f, "MakeHandSealSound")
      .Event(0.2f, "SumonObject", 0)
      .Event(0.7f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("TessikSword", art::Motion::kThrow);
  rig.SetMotion("TessikRing", art::Motion::kSpread);
}

// The dome, a child of the fighter so that it stays round him while it shows.
TessikAutoDefObject& Guard(Runtime& rt, GameObject& f) {
  GameObject& dome = rt.CreateObject("TessikGuard", &f.transform());
  AnimatorController c;
  art::AddShellGuardStates(c);
  EventAtEnd(c, "TessikDef", "Hide");
  dome.AddComponent<Animator>(std::move(c).Share());
  dome.AddComponent<art::ShellGuardArt>().sortingOrder = 6;
  auto& guard = dome.AddComponent<TessikAutoDefObject>();
  guard.DELAY = kGuardRecharge;
  guard.currentDelay = 0;
  guard.canDef = true;
  return guard;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& sword = f.AddComponent<SwordSkill>();
  sword.nameState = "TessikSword";
  sword.delayToReturnIdle = 0.1f;
  sword.waterDragon = FlyingSwordObject(kSwordSpeed);
  sword.waterDragonPoint = &KitAnchor(rt, f, "SwordPoint", {0.8f, 1.2f, 0});

  auto& ring = f.AddComponent<SkillTwoSide>();
  ring.nameState = "TessikRing";
  ring.delayToReturnIdle = 0.15f;
  auto& helper = f.AddComponent<SkillHelper>();
  helper.objects = {&BurstBothWays(rt, f, "TessikRingBurst", "TessikRing", kRingReach, kRingSeconds,
                                   art::SweepLook::kCentredRing)};
  helper.transforms = {&f.transform()};

  if (auto* health = f.GetComponent<TessikHealth>()) {
    health->autoDefObject = &Guard(rt, f);
    health->defPoint = &KitAnchor(rt, f, "GuardPoint", {0, 0, 0});
  }
}

}  // namespace

KitParts TessikKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.health = Use<TessikHealth>();
  kit.buttons = {
      {TechniqueSlot::kSkill1, art::FlyingSwordIcon},
      {TechniqueSlot::kTwoSide, [] { return art::GuardIcon(art::GuardGlyph::kAmberRing); }},
  };
  return kit;
}

}  // namespace dash::game
