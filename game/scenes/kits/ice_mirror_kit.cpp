// Silme's ice: a first technique that raises an ice mirror beside her, out of which flying copies
// of her stream toward the cast side, killing what they meet; a second that looses an ice needle
// which pierces only the enemies with a controller of their own.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_builder.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/ice_mirror_art.h"
#include "game/kits/silme_ice2_object.h"
#include "game/kits/silme_in_mirror.h"
#include "game/kits/silme_mirror.h"
#include "game/kits/silme_skill_script.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_helper.h"

namespace dash::game {
namespace {

// Position of the needle in the SkillHelper lists filled by Build, passed along by the clip event.
constexpr int kNeedle = 0;

void AddStates(AnimatorController& c) {
  // The first technique is split over two states. ShowMid here is undone by HideMid at the start
  // of SilmeAppear, which also holds the only FinishSkillAttack1, so a cast that never reached
  // SilmeAppear would keep the frost showing and stay unfinished.
  c.State("SilmeSkillScript", 0.5f)
      .Event(0.02f, "ShowMid")
      .Event(0.15f, "ShowMirror")
      .Event(0.2f, "ChangeToAppear");
  c.State("SilmeAppear", 0.3f).Event(0.0f, "HideMid").Event(0.3f, "FinishSkillAttack1");
  c.State("SilmeIce2Object", 0.5f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.2f, "SumonDestroyableObject", kNeedle)
      .Event(0.5f, "FinishSkillAttack2");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("SilmeSkillScript", art::Motion::kSeal);
  rig.SetMotion("SilmeAppear", art::Motion::kAppear);
  rig.SetMotion("SilmeIce2Object", art::Motion::kCast);
}

// The lambda keeps the pointer, not the text, and runs later, so `look` must outlive the prefab;
// the string literals passed by Mirror do. Both kinds of copy share one sketch and differ only in
// the state they start in.
Prefab Copy(const char* look) {
  return {"SilmeInMirror", [look](GameObject& o) {
            MakeTechniqueBody(o, {0.7f, 1.6f});
            AnimatorController c;
            art::AddSketchStates(c, art::MirrorCopySketch());
            c.Default(look);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::SketchArt>(art::MirrorCopySketch());
            auto& copy = o.AddComponent<SilmeInMirror>();
            copy.moveSpeedX = 9;
            copy.timeAlive = 0.75f;
          }};
}

Prefab Needle() {
  return {"SilmeIce2Object", [](GameObject& o) {
            MakeTechniqueBody(o, {0.9f, 0.3f});
            AnimatorController c;
            art::AddSketchStates(c, art::IceNeedleSketch());
            EventAtEnd(c, "IceAppear", "Appear");
            // Reopens the state the sketch added, to chain it to the flight. FindState gives a
            // negative index for an unknown name and nothing checks it here, so IceAppear must
            // exist in the sketch.
            AnimatorStateBuilder(c, static_cast<size_t>(c.FindState("IceAppear"))).Next("IceFly");
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::SketchArt>(art::IceNeedleSketch());
            o.AddComponent<SilmeIce2Object>().moveSpeedX = 13;
          }};
}

// The mirror has no parent, so it stays where it was put when she turns. It gets the tag by hand
// instead of through MakeTechniqueBody because it has no body or trigger box: the copies carry
// those.
GameObject& Mirror(Runtime& rt, Skill1& skill) {
  GameObject& o = rt.CreateObject("SilmeMirror");
  o.set_tag("Skill");
  AnimatorController c;
  art::AddSketchStates(c, art::IceMirrorSketch());
  // The mirror's life follows its clips: MirrorAppear ends by asking for spawning, MirrorLoop is
  // the state named for the time between, and MirrorEnd closes with Hide.
  EventAtEnd(c, "MirrorAppear", "ChangeToSpawning");
  EventAtEnd(c, "MirrorEnd", "Hide");
  c.Default("MirrorAppear");
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::SketchArt>(art::IceMirrorSketch());
  auto& mirror = o.AddComponent<SilmeMirror>();
  mirror.skillTime = 1.8f;
  mirror.loopName = "MirrorLoop";
  mirror.endName = "MirrorEnd";
  // A skillTime of 1.8 has room for eight full gaps of 0.22 (1.76).
  mirror.coolDownSpawn = 0.22f;
  // The last valid index, not a count: 1 means two entries, which is why the loop below uses <=. A
  // third kind of copy needs a spawnObjects entry and a 2 here.
  mirror.maxIndex = 1;
  mirror.skill1 = &skill;
  mirror.spawnObjects = {Copy("Copy"), Copy("CopyHigh")};
  for (int i = 0; i <= mirror.maxIndex; ++i) {
    GameObject& point = rt.CreateObject("CopyPoint", &o.transform());
    // Both points lie at the same spot, so the high copy gets its height from its look, not from
    // where it starts.
    point.transform().SetLocalPosition({0.3f, 0, 0});
    mirror.spawnPoints.push_back(&point.transform());
  }
  o.SetActive(false);
  return o;
}

// A child of the fighter, so the frost moves and turns with her. It has no body, so it touches
// nothing.
GameObject& Frost(Runtime& rt, GameObject& f) {
  GameObject& o = rt.CreateObject("SilmeFrost", &f.transform());
  AnimatorController c;
  art::AddSketchStates(c, art::FrostAuraSketch());
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::SketchArt>(art::FrostAuraSketch());
  o.SetActive(false);
  return o;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  // Added before the mirror is built, because Mirror stores a pointer to this component.
  auto& mirrorCast = f.AddComponent<Skill1>();
  mirrorCast.nameState = "SilmeSkillScript";
  mirrorCast.delayToReturnIdle = 0.15f;
  auto& needle = f.AddComponent<Skill2>();
  needle.nameState = "SilmeIce2Object";
  needle.delayToReturnIdle = 0.1f;
  auto& script = f.AddComponent<SilmeSkillScript>();
  script.mirror = &Mirror(rt, mirrorCast);
  script.mirrorPosition = &KitAnchor(rt, f, "MirrorPoint", {1.1f, 0, 0});
  script.mid = &Frost(rt, f);
  script.timeToAppear = 2.1f;
  script.nameStateAppear = "SilmeAppear";
  auto& helper = f.AddComponent<SkillHelper>();
  helper.templates = {Needle()};
  helper.objects = {nullptr};
  helper.transforms = {&KitAnchor(rt, f, "NeedleHand", {0.7f, 1.1f, 0})};
}

}  // namespace

KitParts IceMirrorKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, art::IceMirrorIcon},
      {TechniqueSlot::kSkill2, art::IceNeedleIcon},
  };
  // The copies stream on and the needle flies through the side: worth a lone enemy too.
  kit.uses.skill1.crowd = kit.uses.skill2.crowd = 1;
  return kit;
}

}  // namespace dash::game
