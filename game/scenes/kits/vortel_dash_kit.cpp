// A first technique that rushes the fighter along the street and ends in a whirling strike on the
// first enemy met, or at the end of the run; an ink beast released from a seal that runs along the
// facing side through every enemy it meets (second technique); and a two-sided guard that slows
// the world while two Vortel balls fly out to both sides.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/dash_swirl_art.h"
#include "game/art/fighter_rig.h"
#include "game/art/summon_icons.h"
#include "game/art/technique_icons.h"
#include "game/kits/beast_bomb.h"
#include "game/kits/fast_vortel.h"
#include "game/kits/vortel_def.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/summon_objects.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_object_one_piece.h"

namespace dash::game {
namespace {

constexpr int kSwirl = 0;
// The Vortel balls of the guard, one flying each way.
constexpr int kBallAhead = 1, kBallBehind = 2;
constexpr float kBallSpeed = 9;

// The whirl that does the killing: it stands where the strike lands, cuts along the fighter's body
// and a little ahead of it while it turns, then removes itself.
Prefab Swirl() {
  return {"VortelSwirl", [](GameObject& o) {
            MakeTechniqueBody(o, {2.0f, 2.2f});
            AnimatorController c;
            art::AddDashSwirlStates(c);
            EventAtEnd(c, "Swirl", "Remove");
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::DashSwirlArt>();
            auto& cut = o.AddComponent<SkillObjectOnePiece>();
            GameObject& start = o.runtime().CreateObject("RayStart", &o.transform());
            start.transform().SetLocalPosition({-0.8f, 1.0f, 0});
            cut.rayOrighinal = &start.transform();
            cut.rayLength = 2.6f;
            cut.isAttacking = true;
          }};
}

void AddStates(AnimatorController& c) {
  c.State("VortelDash", 0.24f).Loop().Event(0.0f, "MakeTeleportSound");
  c.State("Vortel", 0.5f)
      .Event(0.08f, "MakeFennickSound")
      .Event(0.12f, "SumonDestroyableObject", kSwirl)
      .Event(0.5f, "FinishSkillAttack1");
  // Out of reach from the seal until the beast is away; the release ends the cast.
  c.State("BeastBomb", 0.7f).Event(0.04f, "StartWaterDragon").Event(0.32f, "GenDragon");
  c.State("VortelDef", 0.9f)
      .Event(0.02f, "PauseTime")
      .Event(0.05f, "MakeLightingSound")
      .Event(0.25f, "SumonDestroyableObject", kBallAhead)
      .Event(0.25f, "SumonDestroyableObject", kBallBehind)
      .Event(0.6f, "ResumeTime")
      .Event(0.9f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("VortelDash", art::Motion::kFastMove);
  rig.SetMotion("Vortel", art::Motion::kSpinStrike);
  rig.SetMotion("BeastBomb", art::Motion::kSeal);
  rig.SetMotion("VortelDef", art::Motion::kSpread);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& dash = f.AddComponent<FastVortel>();
  dash.nameState = "VortelDash";
  dash.vortelStateName = "Vortel";
  dash.delayToReturnIdle = 0.15f;
  dash.fastMoveSpeed = 20;
  dash.distanceFastMove = 4.5f;
  dash.fastMoveAttackLength = 0.4f;
  auto& beast = f.AddComponent<BeastBomb>();
  beast.nameState = "BeastBomb";
  beast.delayToReturnIdle = 0.15f;
  beast.waterDragon = SummonRunner("VortelBeast", art::ProjectileLook::kBeast);
  beast.waterDragonPoint = &KitAnchor(rt, f, "BeastPoint", {0.6f, 0, 0});
  auto& guard = f.AddComponent<VortelDef>();
  guard.nameState = "VortelDef";
  guard.delayToReturnIdle = 0.15f;
  auto& helper = f.AddComponent<SkillHelper>();
  helper.templates = {Swirl(), VortelBall("VortelBall", kBallSpeed), VortelBall("VortelBall", kBallSpeed)};
  helper.objects = {nullptr, nullptr, nullptr};
  Transform& behind = KitAnchor(rt, f, "VortelBallBehind", {-0.6f, 1.0f, 0});
  behind.SetLocalRotation(Rotation::Euler(0, 180, 0));
  helper.transforms = {&KitAnchor(rt, f, "SwirlPoint", {0.2f, 0, 0}),
                       &KitAnchor(rt, f, "VortelBallAhead", {0.6f, 1.0f, 0}), &behind};
}

}  // namespace

KitParts VortelDashKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::TechniqueIcon(art::TechniqueGlyph::kDashStrike); }},
      {TechniqueSlot::kSkill2, [] { return art::SummonIcon(art::SummonGlyph::kBeast); }},
      {TechniqueSlot::kTwoSide, [] { return art::SummonIcon(art::SummonGlyph::kVortelDef); }},
  };
  kit.uses.twoSide.guarded = true;
  return kit;
}

}  // namespace dash::game
