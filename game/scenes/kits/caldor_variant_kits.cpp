// Caldor's two technique variants, played from the same pick: the fast stance (until its
// countdown ends every tap is a long, fast dash ending in a strike of longer reach, with the
// stance's eye glowing round the fighter), and the Skarn guard, lightning that kills on both sides
// of the fighter. In both, the fighter parries some blows by itself between techniques.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/guard_icons.h"
#include "game/kits/caldor_health.h"
#include "game/kits/fennick_attack_control.h"
#include "game/kits/skarn_defend.h"
#include "game/kits/tenrix.h"
#include "game/kits/tenrix_counter.h"
#include "game/scenes/kits/countdown_display.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"
#include "game/skills/skill_helper.h"

namespace dash::game {
namespace {

// As in Caldor's first scene: a blow from a side, while no technique runs, is parried one time in
// four.
constexpr float kParryChance = 0.25f;
// The stance lasts five counted seconds.
constexpr int kStanceCountFrom = 6;
// The guard's lightning reaches this far to each side.
constexpr float kGuardReach = 2.2f;
constexpr float kGuardSeconds = 0.5f;

void SetParry(GameObject& f) {
  if (auto* health = f.GetComponent<CaldorHealth>()) health->percentAutoDef = kParryChance;
}

void AddTenrixStates(AnimatorController& c) {
  c.State("Tenrix", 0.8f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.3f, "BuffSpeed")
      .Event(0.7f, "FinishTenrix");
  EventAtEnd(c, "Defend", "FinishDefend");
}

void BuildTenrix(Runtime& rt, GameObject& f, const FighterDescription&) {
  SetParry(f);
  auto& stance = f.AddComponent<Tenrix>();
  stance.nameState = "Tenrix";
  stance.delayToReturnIdle = 0.15f;
  SweepAura(rt, f, "TenrixCastAura").Show("Tenrix", art::SweepLook::kComboAura, 1);
}

// The stance's countdown under the score; the eye glows round the fighter while it counts.
void BuildTenrixInterface(Runtime& rt, GameObject& f, Transform& root) {
  auto* stance = f.GetComponent<Tenrix>();
  if (!stance) return;
  auto& count = static_cast<TenrixCounter&>(
      CountdownDisplay(rt, root, "TenrixCountdown", art::GuardIcon(art::GuardGlyph::kTenrixEye),
                       kStanceCountFrom, Use<TenrixCounter>()));
  count.tenrixSkill = Ref<Tenrix>(stance);
  count.tenrixEye = &StanceAura(rt, f, "TenrixEye");
  stance->counter = &count.gameObject();
}

void AddSkarnStates(AnimatorController& c) {
  c.State("SkarnDefend", 0.8f)
      .Event(0.04f, "MakeLightingSound")
      .Event(0.2f, "SumonObject", 0)
      .Event(0.8f, "FinishSkillAttack2Side");
  EventAtEnd(c, "Defend", "FinishDefend");
}

void BuildSkarn(Runtime& rt, GameObject& f, const FighterDescription&) {
  SetParry(f);
  auto& guard = f.AddComponent<SkarnDefend>();
  guard.nameState = "SkarnDefend";
  guard.delayToReturnIdle = 0.15f;
  auto& helper = f.AddComponent<SkillHelper>();
  helper.objects = {
      &BurstBothWays(rt, f, "SkarnLightning", "SkarnDefend", kGuardReach, kGuardSeconds)};
  helper.transforms = {&f.transform()};
}

}  // namespace

KitParts TenrixCaldorKit() {
  KitParts kit;
  kit.addStates = AddTenrixStates;
  kit.setMotions = [](art::FighterRig& rig) { rig.SetMotion("Tenrix", art::Motion::kSeal); };
  kit.build = BuildTenrix;
  kit.buildInterface = BuildTenrixInterface;
  kit.strike = Use<FennickAttackControl>();
  kit.health = Use<CaldorHealth>();
  kit.buttons = {
      {TechniqueSlot::kTwoSide, [] { return art::GuardIcon(art::GuardGlyph::kTenrixEye); }},
  };
  return kit;
}

KitParts SkarnCaldorKit() {
  KitParts kit;
  kit.addStates = AddSkarnStates;
  kit.setMotions = [](art::FighterRig& rig) { rig.SetMotion("SkarnDefend", art::Motion::kSpread); };
  kit.build = BuildSkarn;
  kit.health = Use<CaldorHealth>();
  kit.buttons = {
      {TechniqueSlot::kTwoSide, [] { return art::GuardIcon(art::GuardGlyph::kSkarnGuard); }},
  };
  return kit;
}

}  // namespace dash::game
