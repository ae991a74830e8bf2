// A first technique that rushes the fighter along the street and ends in a whirling strike on the
// first enemy met, or at the end of the run.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/dash_swirl_art.h"
#include "game/art/fighter_rig.h"
#include "game/art/technique_icons.h"
#include "game/kits/fast_vortel.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_object_one_piece.h"

namespace dash::game {
namespace {

constexpr int kSwirl = 0;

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
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("VortelDash", art::Motion::kFastMove);
  rig.SetMotion("Vortel", art::Motion::kSpinStrike);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& dash = f.AddComponent<FastVortel>();
  dash.nameState = "VortelDash";
  dash.vortelStateName = "Vortel";
  dash.delayToReturnIdle = 0.15f;
  dash.fastMoveSpeed = 20;
  dash.distanceFastMove = 4.5f;
  dash.fastMoveAttackLength = 0.4f;
  auto& helper = f.AddComponent<SkillHelper>();
  helper.templates = {Swirl()};
  helper.objects = {nullptr};
  helper.transforms = {&KitAnchor(rt, f, "SwirlPoint", {0.2f, 0, 0})};
}

}  // namespace

KitParts VortelDashKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::TechniqueIcon(art::TechniqueGlyph::kDashStrike); }},
  };
  return kit;
}

}  // namespace dash::game
