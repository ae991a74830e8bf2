// Drosk: his first technique roars a gout of fire out of both palms along the facing side,
// burning every enemy between him and its far end while it lasts; his second lets a mouse loose
// at his feet that scurries through every enemy on the street, turning at its edges, until it
// vanishes in a puff of smoke; his two-sided technique
// calls a towering warrior spirit up behind him, and while it stands he is out of reach and its
// lightning runs through every enemy on the side he faces.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/clone_technique_icons.h"
#include "game/art/creature_art.h"
#include "game/art/fire_technique_icons.h"
#include "game/art/fighter_rig.h"
#include "game/art/mid_figure_art.h"
#include "game/art/water_clone_art.h"
#include "game/kits/dumb_smoke.h"
#include "game/kits/fire_skill.h"
#include "game/kits/mid_object.h"
#include "game/kits/mid_skill.h"
#include "game/kits/mouse_sumon.h"
#include "game/kits/throw_other_item.h"
#include "game/scenes/kits/fire_objects.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/skill2.h"

namespace dash::game {
namespace {

constexpr float kBlastLength = 3.6f;
constexpr float kBlastTime = 0.6f;
constexpr float kMouseSpeed = 7;
constexpr float kMouseSeconds = 2.4f;
// The figure stands behind him; its lightning ends where his line does.
constexpr float kFigureBehind = 1.2f;
constexpr float kRayX = 0.3f;
constexpr float kLineLength = art::MidFigureArt::kBoltReach - kFigureBehind - kRayX;

void AddStates(AnimatorController& c) {
  c.State("DroskFire", 0.9f)
      .Event(0.04f, "MakeKatumSound")
      .Event(0.2f, "InitFireBall")
      .Event(0.9f, "FinishSkillAttack1");
  c.State("DroskMouse", 0.5f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.2f, "ThrowFireBall")
      .Event(0.5f, "FinishSkillAttack2");
  // The figure's cast: called up, held for the loop, gone again.
  c.State("DroskMid", 0.6f).Event(0.3f, "MakeSwordSound").Event(0.6f, "ChangeToLoop");
  c.State("Loop", 1.0f).Event(0, "SetIsUsingSkill").Event(0.05f, "MakeLightingSound").Loop();
  c.State("Appear", 0.6f)
      .Event(0, "SetNonUsingSkill")
      .Event(0.5f, "FinishMidSkill")
      .Event(0.55f, "ActiveMidSkillButton");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("DroskFire", art::Motion::kPalmBlast);
  rig.SetMotion("DroskMouse", art::Motion::kThrow);
  rig.SetMotion("DroskMid", art::Motion::kSeal);
  rig.SetMotion("Loop", art::Motion::kPalmBlast);
  rig.SetMotion("Appear", art::Motion::kSeal);
}

// The runner with the puff it vanishes in. The two are siblings, so the puff still shows when
// the runner is put away; the pair is gone once the puff has had its time.
Prefab MouseRunner() {
  return {"MouseRun", [](GameObject& o) {
            Runtime& rt = o.runtime();
            GameObject& mouse = rt.CreateObject("Mouse", &o.transform());
            mouse.set_tag("Skill");
            mouse.AddComponent<Rigidbody2D>().set_isKinematic(true);
            mouse.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.45f}, Vec2{0.05f, 0.22f}, true);
            AnimatorController c;
            art::AddCreatureState(c, "MouseOut");
            art::AddCreatureState(c, "MouseRun");
            EventAt(c, "MouseOut", 0, "MakeWindSound");
            c.TransitionFrom("MouseOut", "MouseRun").ExitTime(1);
            mouse.AddComponent<Animator>(std::move(c).Share());
            mouse.AddComponent<art::CreatureArt>().sortingOrder = 6;
            GameObject& smokePoint = rt.CreateObject("SmokePoint", &mouse.transform());
            smokePoint.transform().SetLocalPosition({0, 0.3f, 0});

            GameObject& smoke = rt.CreateObject("MouseSmoke", &o.transform());
            AnimatorController p;
            art::AddSmokePuffState(p);
            EventAt(p, "Puff", 0.75f, "InitClone");
            smoke.AddComponent<Animator>(std::move(p).Share());
            smoke.AddComponent<art::WaterCloneArt>().sortingOrder = 6;
            smoke.AddComponent<DumbSmoke>();
            smoke.SetActive(false);

            auto& runner = mouse.AddComponent<MouseSumon>();
            runner.moveSpeed = kMouseSpeed;
            runner.time_ = kMouseSeconds;
            runner.smoke = &smoke;
            runner.smokePoint = &smokePoint.transform();
            rt.Destroy(o, kMouseSeconds + art::WaterCloneArt::kPuffLength + 0.1f);
          }};
}

MidObject& MidFigure(Runtime& rt, GameObject& f) {
  GameObject& figure = rt.CreateObject("MidFigure", &f.transform());
  // Behind him, its blade reaching past him toward the side he faces.
  figure.transform().SetLocalPosition({-kFigureBehind, 0, 0});
  AnimatorController c;
  art::AddMidFigureStates(c);
  EventAtEnd(c, "Dissappear", "Hide");
  figure.AddComponent<Animator>(std::move(c).Share());
  figure.AddComponent<art::MidFigureArt>().sortingOrder = 4;
  auto& mid = figure.AddComponent<MidObject>();
  figure.SetActive(false);
  return mid;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& fire = f.AddComponent<FireSkill>();
  fire.nameState = "DroskFire";
  fire.delayToReturnIdle = 0.15f;
  Transform& palms = KitAnchor(rt, f, "FireBlastPoint", {0.4f, 0.9f, 0});
  fire.fireBall = &FireBlast(rt, f, "DroskFireBlast", palms, kBlastLength, kBlastTime);

  auto& mouse = f.AddComponent<Skill2>();
  mouse.nameState = "DroskMouse";
  mouse.delayToReturnIdle = 0.1f;
  auto& thrower = f.AddComponent<ThrowOtherItem>();
  thrower.item = MouseRunner();
  thrower.throwPoint = &KitAnchor(rt, f, "MousePoint", {0.5f, 0, 0});

  auto& mid = f.AddComponent<MidSkill>();
  mid.nameState = "DroskMid";
  mid.delayToReturnIdle = 0.15f;
  mid.midObject = &MidFigure(rt, f);
  mid.rayOrigion = &KitAnchor(rt, f, "MidRayPoint", {kRayX, 0.9f, 0});
  mid.skillLength = kLineLength;
}

}  // namespace

KitParts MiddleFigureKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, art::FireBlastIcon},
      {TechniqueSlot::kSkill2, art::MouseRunnerIcon},
      {TechniqueSlot::kTwoSide, art::MidFigureIcon},
  };
  return kit;
}

}  // namespace dash::game
