// The starter fighter's kit, built from the shared technique objects only: a wind blade thrown to a
// side (first technique), a fire bomb that slows the world as it leaves the hand and explodes on
// the first enemy (second technique), and a beam through both sides (two-sided).
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/energy_beam_art.h"
#include "game/art/fighter_rig.h"
#include "game/art/fire_bomb_art.h"
#include "game/art/technique_icons.h"
#include "game/art/wind_blade_art.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/explosion_skill_object.h"
#include "game/skills/one_time_effect.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_center_ray_cast.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_object_one_piece.h"

namespace dash::game {
namespace {

// SkillHelper entries.
constexpr int kBlade = 0, kBomb = 1, kBeamFront = 2, kBeamBack = 3;

// The beam reaches this far to each side of the fighter.
constexpr float kBeamReach = 3.4f;
constexpr float kChestHeight = 1.05f;
// Where the hands are when both arms are thrust out.
constexpr float kHandReach = 0.7f, kHandHeight = 1.32f;
constexpr float kBeamSeconds = 0.6f;

Prefab WindBlade() {
  return {"WindBlade", [](GameObject& o) {
            MakeTechniqueBody(o, {1.1f, 0.6f});
            AnimatorController c;
            art::AddWindBladeStates(c);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::WindBladeArt>();
            auto& blade = o.AddComponent<SkillObjectOnePiece>();
            blade.moveSpeedX = 12;
            // The ray runs the blade's length, so a blade passing between frames misses nobody.
            GameObject& tail = o.runtime().CreateObject("RayStart", &o.transform());
            tail.transform().SetLocalPosition({-0.6f, 0, 0});
            blade.rayOrighinal = &tail.transform();
            blade.rayLength = 1.2f;
            blade.isAttacking = true;
          }};
}

Prefab FireBomb() {
  return {"FireBomb", [](GameObject& o) {
            MakeTechniqueBody(o, {0.7f, 0.7f});
            AnimatorController c;
            art::AddFireBombStates(c);
            EventAtEnd(c, "Explosion", "Remove");
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::FireBombArt>();
            auto& bomb = o.AddComponent<ExplosionSkillObject>();
            bomb.moveSpeedX = 9;
            // The blast kills across its whole width, both sides of where it burst.
            GameObject& back = o.runtime().CreateObject("RayStart", &o.transform());
            back.transform().SetLocalPosition({-art::FireBombArt::kExplosionRadius, 0, 0});
            bomb.rayOrighinal = &back.transform();
            bomb.rayLength = 2 * art::FireBombArt::kExplosionRadius;
          }};
}

// One half of the beam's picture, a child of the fighter that runs from a hand to the end of the
// reach on that side; shown by the technique's clip, it hides itself when its time is up.
GameObject& HalfBeam(Runtime& rt, GameObject& fighter, const char* name) {
  GameObject& beam = rt.CreateObject(name, &fighter.transform());
  AnimatorController c;
  c.State("Beam", kBeamSeconds).Event(kBeamSeconds, "Hide");
  beam.AddComponent<Animator>(std::move(c).Share());
  beam.AddComponent<art::EnergyBeamArt>().length = kBeamReach - kHandReach;
  beam.AddComponent<OneTimeEffect>();
  beam.SetActive(false);
  return beam;
}

void AddStates(AnimatorController& c) {
  c.State("Skill1", 0.42f)
      .Event(0.06f, "MakeHandSealSound")
      .Event(0.2f, "SumonDestroyableObject", kBlade)
      .Event(0.42f, "FinishSkillAttack1");
  // The world slows while the bomb leaves the hand; the clip sets it back before it ends.
  c.State("Skill2", 0.6f)
      .Event(0.06f, "MakeHandSealSound")
      .Event(0.2f, "Slowmotion")
      .Event(0.26f, "SumonDestroyableObject", kBomb)
      .Event(0.46f, "NormalTimeScale")
      .Event(0.6f, "FinishSkillAttack2");
  // Unhittable while both arms are out.
  const float on = 0.2f, off = on + kBeamSeconds;
  c.State("SkillTwoSide", 1.0f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.1f, "SetBatTu")
      .Event(on, "SumonObject", kBeamFront)
      .Event(on, "SumonObject", kBeamBack)
      .Event(on, "EnableRayCast")
      .Event(off, "DisableRayCast")
      .Event(off + 0.05f, "SetBinhThuong")
      .Event(1.0f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("Skill1", art::Motion::kThrow);
  rig.SetMotion("Skill2", art::Motion::kCast);
  rig.SetMotion("SkillTwoSide", art::Motion::kSpread);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& first = f.AddComponent<Skill1>();
  first.nameState = "Skill1";
  first.delayToReturnIdle = 0.15f;
  auto& second = f.AddComponent<Skill2>();
  second.nameState = "Skill2";
  second.delayToReturnIdle = 0.15f;
  auto& beam = f.AddComponent<SkillCenterRayCast>();
  beam.nameState = "SkillTwoSide";
  beam.delayToReturnIdle = 0.15f;
  // The ray starts at the far end behind the fighter and runs through it to the far end in front,
  // so it covers both sides whichever way the fighter faces.
  beam.rayOrigion = &KitAnchor(rt, f, "BeamStart", {-kBeamReach, kChestHeight, 0});
  beam.skillLength = 2 * kBeamReach;

  auto& helper = f.AddComponent<SkillHelper>();
  Transform& backHand = KitAnchor(rt, f, "BackHand", {-kHandReach, kHandHeight, 0});
  backHand.SetLocalRotation(Rotation::Euler(0, 180, 0));
  helper.templates = {WindBlade(), FireBomb(), Prefab{}, Prefab{}};
  helper.objects = {nullptr, nullptr, &HalfBeam(rt, f, "BeamFront"), &HalfBeam(rt, f, "BeamBack")};
  helper.transforms = {&KitAnchor(rt, f, "BladePoint", {0.7f, kChestHeight, 0}),
                       &KitAnchor(rt, f, "BombPoint", {0.8f, kChestHeight, 0}),
                       &KitAnchor(rt, f, "FrontHand", {kHandReach, kHandHeight, 0}), &backHand};
}

}  // namespace

KitParts StarterKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1,
       [] { return art::TechniqueIcon(art::TechniqueGlyph::kFlyingBlade); }},
      {TechniqueSlot::kSkill2, [] { return art::TechniqueIcon(art::TechniqueGlyph::kBlast); }},
      {TechniqueSlot::kTwoSide, [] { return art::TechniqueIcon(art::TechniqueGlyph::kBeam); }},
  };
  return kit;
}

}  // namespace dash::game
