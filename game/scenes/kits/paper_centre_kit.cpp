// Pyra's paper: a first technique that sets a whirling paper centre beside her; on its beats it
// sends paper blades out to the side it faces, and every tap on the street turns it round. She is
// out of reach (and the score out of sight) while the paper flies.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_builder.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/paper_art.h"
#include "game/kits/pyra_center_object.h"
#include "game/kits/pyra_paper.h"
#include "game/kits/pyra_skill_center.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/skill1.h"
#include "game/skills/skill_helper.h"

namespace dash::game {
namespace {

constexpr int kCentre = 0;
// From the centre's appearance to the end of its last beat, and a moment for it to wind down.
constexpr float kSpawning = 2.5f;
constexpr float kTimeSkill = 3.0f;

void AddStates(AnimatorController& c) {
  c.State("PyraSkillCenter", 0.4f)
      .Event(0.0f, "SetBattuPyra")
      .Event(0.02f, "HideScore")
      .Event(0.05f, "MakeStartJutsuSound")
      .Event(0.15f, "SumonObject", kCentre)
      .Event(0.2f, "ChangeToEndSkill");
  c.State("PyraPaperEnd", 0.35f)
      .Event(0.0f, "ShowScore")
      .Event(0.05f, "SetNormalPyra")
      .Event(0.35f, "FinishSkillAttack1");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("PyraSkillCenter", art::Motion::kSeal);
  rig.SetMotion("PyraPaperEnd", art::Motion::kIdle);
}

Prefab Blade() {
  return {"PyraPaper", [](GameObject& o) {
            MakeTechniqueBody(o, {0.5f, 0.4f});
            AnimatorController c;
            art::AddSketchStates(c, art::PaperBladeSketch());
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::SketchArt>(art::PaperBladeSketch());
            o.AddComponent<PyraPaper>().moveSpeedX = 9;
          }};
}

GameObject& Centre(Runtime& rt, Skill1& skill) {
  GameObject& o = rt.CreateObject("PyraCenterObject");
  o.set_tag("Skill");
  AnimatorController c;
  art::AddSketchStates(c, art::PaperCentreSketch());
  EventAtEnd(c, "PaperAppear", "ChangeToSpawning");
  AnimatorStateBuilder(c, static_cast<size_t>(c.FindState("PaperLoop")))
      .Event(0.1f, "SpawnObject", 0)
      .Event(0.35f, "SpawnObject", 1);
  EventAtEnd(c, "PaperEnd", "Hide");
  c.Default("PaperAppear");
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::SketchArt>(art::PaperCentreSketch());
  auto& centre = o.AddComponent<PyraCenterObject>();
  centre.skillTime = kSpawning;
  centre.loopName = "PaperLoop";
  centre.endName = "PaperEnd";
  centre.skill1 = &skill;
  for (float height : {0.7f, 1.4f}) {
    GameObject& point = rt.CreateObject("PaperPoint", &o.transform());
    point.transform().SetLocalPosition({0.9f, height, 0});
    centre.spawnObjects.push_back(Blade());
    centre.spawnPoints.push_back(&point.transform());
  }
  o.SetActive(false);
  return o;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& paper = f.AddComponent<Skill1>();
  paper.nameState = "PyraSkillCenter";
  paper.delayToReturnIdle = 0.15f;
  auto& side = f.AddComponent<PyraSkillCenter>();
  side.timeSkill = kTimeSkill;
  side.endState = "PyraPaperEnd";
  auto& helper = f.AddComponent<SkillHelper>();
  helper.objects = {&Centre(rt, paper)};
  helper.transforms = {&KitAnchor(rt, f, "PaperCentrePoint", {1.0f, 0, 0})};
}

void BuildInterface(Runtime& rt, GameObject& f, Transform&) {
  if (auto* side = f.GetComponent<PyraSkillCenter>()) side->scoreTxt = rt.Find("Score");
}

}  // namespace

KitParts PaperCentreKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buildInterface = BuildInterface;
  kit.buttons = {{TechniqueSlot::kSkill1, art::PaperCentreIcon}};
  kit.uses.skill1.guarded = true;  // out of reach while the paper flies
  return kit;
}

}  // namespace dash::game
