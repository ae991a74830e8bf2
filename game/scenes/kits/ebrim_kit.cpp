// Ebrim: a ball of lightning thrown along the facing side (first technique), the Skarn charge
// (second technique): wrapped in lightning the fighter runs through a line of enemies and stops by
// itself at the end of its run; and a burst of lightning out to both sides (two-sided technique).
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/summon_icons.h"
#include "game/art/summon_projectile_art.h"
#include "game/art/sweep_icons.h"
#include "game/kits/ebrim_skill.h"
#include "game/kits/ebrim_veyl_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"
#include "game/skills/skill1.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_object_one_piece.h"

namespace dash::game {
namespace {

constexpr float kReach = 1.6f;
// The burst reaches this far to each side.
constexpr float kBurstReach = 2.4f;
constexpr float kBurstLength = 0.6f;

// The lightning ball: flies along the facing side, killing what it touches and just ahead of it.
Prefab LightningBall() {
  return {"EbrimBolt", [](GameObject& o) {
            MakeTechniqueBody(o, {0.7f, 0.7f});
            AnimatorController c;
            art::AddSummonProjectileStates(c);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::SummonProjectileArt>(art::ProjectileLook::kLightning);
            auto& ball = o.AddComponent<SkillObjectOnePiece>();
            ball.moveSpeedX = 12;
            ball.rayLength = 0.8f;
            ball.isAttacking = true;
          }};
}

void AddStates(AnimatorController& c) {
  c.State("EbrimBolt", 0.55f)
      .Event(0.04f, "MakeHandSealSound")
      .Event(0.22f, "SumonDestroyableObject", 0)
      .Event(0.55f, "FinishSkillAttack1");
  c.State("EbrimSkarn", 0.35f)
      .Event(0.04f, "StartSkarn")
      .Event(0.1f, "MakeHandSealSkillSound")
      .Event(0.35f, "ChangeToSkillMove");
  c.State("SkillMove", 0.3f).Loop();
  c.State("EndSkill", 0.4f)
      .Event(0.05f, "FinishSkarn")
      .Event(0.35f, "ActiveSkillButton")
      .Event(0.4f, "FinishSkillAttack2");
  c.State("EbrimVeyl", 0.9f)
      .Event(0.05f, "MakeLightingSound")
      .Event(0.2f, "GenVeyl")
      .Event(0.9f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("EbrimBolt", art::Motion::kCast);
  rig.SetMotion("EbrimSkarn", art::Motion::kSeal);
  rig.SetMotion("SkillMove", art::Motion::kCharge);
  rig.SetMotion("EndSkill", art::Motion::kCast);
  rig.SetMotion("EbrimVeyl", art::Motion::kSpread);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& bolt = f.AddComponent<Skill1>();
  bolt.nameState = "EbrimBolt";
  bolt.delayToReturnIdle = 0.15f;
  auto& helper = f.AddComponent<SkillHelper>();
  helper.templates = {LightningBall()};
  helper.objects = {nullptr};
  helper.transforms = {&KitAnchor(rt, f, "BoltPoint", {0.7f, 1.0f, 0})};

  auto& skarn = f.AddComponent<EbrimSkill>();
  skarn.nameState = "EbrimSkarn";
  skarn.delayToReturnIdle = 0.15f;
  skarn.skillLength = kReach;
  skarn.deltaXMoveSkill = 5.5f;
  skarn.speedMoveSkill = 12;
  art::SweepAuraArt& aura = SweepAura(rt, f);
  aura.Show("EbrimSkarn", art::SweepLook::kSkarn, 0.6f);
  aura.Show("SkillMove", art::SweepLook::kSkarn, kReach);

  auto& veyl = f.AddComponent<EbrimVeylSkill>();
  veyl.nameState = "EbrimVeyl";
  veyl.delayToReturnIdle = 0.15f;
  veyl.veylEffect = &BurstBothWays(rt, f, "EbrimVeylBurst", "EbrimVeyl", kBurstReach, kBurstLength);
}

}  // namespace

KitParts EbrimKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::SummonIcon(art::SummonGlyph::kLightning); }},
      {TechniqueSlot::kSkill2, [] { return art::SweepIcon(art::SweepGlyph::kSkarn); }},
      {TechniqueSlot::kTwoSide, [] { return art::SummonIcon(art::SummonGlyph::kVeylBurst); }},
  };
  kit.uses.skill2.guarded = true;  // out of reach inside the Skarn charge
  return kit;
}

}  // namespace dash::game
