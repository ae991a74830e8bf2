// A two-sided technique that slows the whole world for a few seconds while the fighter keeps
// its own pace; a countdown at the top of the screen shows the seconds left and ends it. Between
// techniques the fighter parries some blows by itself.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/technique_icons.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/flicker_effect.h"
#include "game/fighter/mediator.h"
#include "game/fighter/move_script.h"
#include "game/kits/caldor_health.h"
#include "game/kits/veyl_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/slow_time_pieces.h"

namespace dash::game {
namespace {

// Time runs half as fast for everyone but the fighter, for five counted seconds.
constexpr float kRate = 2;
constexpr int kCountFrom = 6;
// A blow from a side, while no technique runs, is parried one time in four.
constexpr float kParryChance = 0.25f;

void AddStates(AnimatorController& c) {
  AddVeylState(c);
  EventAtEnd(c, "Defend", "FinishDefend");
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("Veyl", art::Motion::kSeal); }

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  if (auto* health = f.GetComponent<CaldorHealth>()) health->percentAutoDef = kParryChance;
  auto& veyl = f.AddComponent<VeylSkill>();
  veyl.nameState = "Veyl";
  veyl.delayToReturnIdle = 0.15f;
  veyl.veylEffect = &SlowTimeAura(rt, f, "SlowTimeAura");

  auto& mediator = f.AddComponent<Mediator>();
  mediator.attackScript = f.GetComponent<AttackScript>();
  mediator.moveScript = f.GetComponent<MoveScript>();
  mediator.flickerEffect = f.GetComponent<FlickerEffect>();
  mediator.veylSkill = &veyl;
  mediator.miss = mediator.attackScript ? mediator.attackScript->missAnimation : nullptr;
  mediator.rate = kRate;
}

// The violet tint over the street and the countdown under the score.
void BuildInterface(Runtime& rt, GameObject& f, Transform& root) {
  auto* veyl = f.GetComponent<VeylSkill>();
  auto* mediator = f.GetComponent<Mediator>();
  if (!veyl || !mediator) return;

  mediator->counter = &SlowTimeCountdown(rt, root, *veyl, kCountFrom);
}

}  // namespace

KitParts SlowTimeKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buildInterface = BuildInterface;
  kit.health = Use<CaldorHealth>();
  kit.buttons = {
      {TechniqueSlot::kTwoSide, [] { return art::TechniqueIcon(art::TechniqueGlyph::kSlowTime); }},
  };
  // Slowing the world slows the waves too: it pays only with a pair of enemies close by.
  kit.uses.twoSide = {.reach = 2.5f, .crowd = 2};
  return kit;
}

}  // namespace dash::game
