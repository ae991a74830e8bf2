// Rovane: a field of fire before him (first technique) that burns all who walk in for four seconds,
// a burst of fire from the palms (second technique), and the eye technique (two-sided): the world
// slows to half while he moves twice as fast and far. A blow from a side, while he is free, he
// escapes as a flight of birds: thrown back out of sight, he flies on and lands beyond.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/art/bird_flock_art.h"
#include "game/art/fighter_rig.h"
#include "game/art/fire_technique_art.h"
#include "game/art/fire_technique_icons.h"
#include "game/art/technique_icons.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/flicker_effect.h"
#include "game/fighter/move_script.h"
#include "game/kits/rovane_clone_script.h"
#include "game/kits/rovane_fire_ball.h"
#include "game/kits/rovane_health.h"
#include "game/kits/rovane_mediator.h"
#include "game/kits/umbrix_fire.h"
#include "game/kits/umbrix_skill.h"
#include "game/kits/veyl_skill.h"
#include "game/scenes/kits/fire_objects.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/slow_time_pieces.h"
#include "game/skills/one_time_effect.h"

namespace dash::game {
namespace {

// The eye technique's dash and countdown follow from this: time runs half as fast, five counts.
constexpr float kRate = 2;
constexpr int kCountFrom = 6;
constexpr float kFieldWidth = 3;
constexpr float kBlastLength = 2.6f;
constexpr float kBlastTime = 0.45f;
// One escape, then none for this long.
constexpr float kEscapeRecharge = 12;

void AddStates(AnimatorController& c) {
  c.State("UmbrixCast", 0.6f)
      .Event(0.03f, "MakeHandSealSound")
      .Event(0.05f, "StarUmbrixSkill")
      .Event(0.25f, "InitUmbrix")
      .Event(0.6f, "FinishSkillAttack1");
  c.State("RovaneFireBall", 0.6f)
      .Event(0.05f, "MakeKatumSound")
      .Event(0.22f, "InitFireBall")
      .Event(0.6f, "FinishSkillAttack2");
  AddVeylState(c);
  // The escape: thrown back, off as birds, landing.
  EventAt(c, "Defend", 0.05f, "StartDefend");
  c.State("RovaneFly", 0.55f).Event(0.02f, "StartFly").Event(0.55f, "FinishFly");
  c.TransitionFrom("Defend", "RovaneFly").ExitTime(1);
  c.State("Appear", 0.35f).Event(0.35f, "FinishEscape");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("UmbrixCast", art::Motion::kCast);
  rig.SetMotion("RovaneFireBall", art::Motion::kPalmBlast);
  rig.SetMotion("Veyl", art::Motion::kSeal);
  rig.SetMotion("RovaneFly", art::Motion::kVanish);
  rig.SetMotion("Appear", art::Motion::kAppear);
}

GameObject& FireField(Runtime& rt) {
  GameObject& field = rt.CreateObject("UmbrixFire");
  MakeTechniqueBody(field, {kFieldWidth, 1.6f});
  field.GetComponent<BoxCollider2D>()->offset = {0, 0.8f};
  AnimatorController c;
  c.State("UmbrixBurn", 0.8f).Loop();
  c.State("UmbrixEnd", 0.4f).Event(0.4f, "Hide");
  c.Default("UmbrixBurn");
  field.AddComponent<Animator>(std::move(c).Share());
  field.AddComponent<art::FireTechniqueArt>(art::FireLook::kField, kFieldWidth);
  field.AddComponent<UmbrixFire>();
  field.SetActive(false);
  return field;
}

GameObject& Birds(Runtime& rt, GameObject& f) {
  GameObject& birds = rt.CreateObject("BirdFlock", &f.transform());
  AnimatorController c;
  art::AddBirdFlockStates(c);
  EventAtEnd(c, "Birds", "Hide");
  birds.AddComponent<Animator>(std::move(c).Share());
  birds.AddComponent<art::BirdFlockArt>();
  birds.AddComponent<OneTimeEffect>();
  birds.SetActive(false);
  return birds;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& field = f.AddComponent<UmbrixSkill>();
  field.nameState = "UmbrixCast";
  field.delayToReturnIdle = 0.15f;
  field.umbrixFire = &FireField(rt);
  // The field starts at the fighter's front and burns kFieldWidth on.
  field.umbrixPointRight = &KitAnchor(rt, f, "UmbrixPointRight", {0.4f + kFieldWidth / 2, 0, 0});
  field.umbrixPointLeft = &KitAnchor(rt, f, "UmbrixPointLeft", {-0.4f - kFieldWidth / 2, 0, 0});

  auto& fire = f.AddComponent<RovaneFireBall>();
  fire.nameState = "RovaneFireBall";
  fire.delayToReturnIdle = 0.15f;
  Transform& palms = KitAnchor(rt, f, "FireBlastPoint", {0.4f, 0.9f, 0});
  fire.fireBall = &FireBlast(rt, f, "RovaneFireBlast", palms, kBlastLength, kBlastTime);

  auto& veyl = f.AddComponent<VeylSkill>();
  veyl.nameState = "Veyl";
  veyl.delayToReturnIdle = 0.15f;
  veyl.veylEffect = &SlowTimeAura(rt, f, "RovaneEyeAura");

  auto& mediator = f.AddComponent<RovaneMediator>();
  mediator.attackScript = f.GetComponent<AttackScript>();
  mediator.moveScript = f.GetComponent<MoveScript>();
  mediator.fireSkill = &fire;
  mediator.veylSkill = &veyl;
  mediator.umbrixSkill = &field;
  mediator.flickerEffect = f.GetComponent<FlickerEffect>();
  mediator.fireBall = fire.fireBall;
  mediator.mivroFire = field.umbrixFire;
  mediator.miss = mediator.attackScript ? mediator.attackScript->missAnimation : nullptr;
  mediator.rate = kRate;

  auto& escape = f.AddComponent<RovaneCloneScript>();
  escape.birdEffect = &Birds(rt, f);
  escape.birdEffectTransform = &KitAnchor(rt, f, "BirdPoint", {0, 0, 0});
  if (auto* health = f.GetComponent<RovaneHealth>()) {
    health->cloneScript = &escape;
    health->escapeDelay = kEscapeRecharge;
  }
}

void BuildInterface(Runtime& rt, GameObject& f, Transform& root) {
  auto* veyl = f.GetComponent<VeylSkill>();
  auto* mediator = f.GetComponent<RovaneMediator>();
  if (veyl && mediator) mediator->counter = &SlowTimeCountdown(rt, root, *veyl, kCountFrom);
}

}  // namespace

KitParts RovaneKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buildInterface = BuildInterface;
  kit.health = Use<RovaneHealth>();
  kit.buttons = {
      {TechniqueSlot::kSkill1, art::FireFieldIcon},
      {TechniqueSlot::kSkill2, art::FireBlastIcon},
      {TechniqueSlot::kTwoSide, [] { return art::TechniqueIcon(art::TechniqueGlyph::kSlowTime); }},
  };
  return kit;
}

}  // namespace dash::game
