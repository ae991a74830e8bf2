// Yorrel's shadow: a first technique that stretches his shadow along the street, holding every
// enemy it reaches until spikes rise out of it one after another; a second that leaps, hangs and
// throws a shadow kunai that sticks in the street, holds the enemies round it and explodes.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/fighter_rig.h"
#include "game/art/shadow_binding_art.h"
#include "game/kits/long_shadow.h"
#include "game/kits/shadow_attack.h"
#include "game/kits/shadow_kunai.h"
#include "game/kits/yorrel_skill2.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/skill1.h"
#include "game/skills/skill_helper.h"

namespace dash::game {
namespace {

// These index the lists Build gives SkillHelper: entry 0 of objects and of transforms belongs to
// the shadow, entry 1 to the kunai. The clip events below pass the same numbers, so reordering
// either list without these would summon the wrong object or put it at the wrong anchor.
constexpr int kShadow = 0;
constexpr int kKunai = 1;
constexpr int kSpikes = 6;
constexpr float kShadowLength = 5.2f;
// The spikes' rays overlap and reach past the shadow's tip, where approaching enemies are caught.
constexpr float kSpikeReach = 1.0f;
constexpr float kSpikeStart = 1.0f;
// Spreads the spikes evenly from kSpikeStart to 0.35 short of the shadow's length: (5.2 - 0.35 -
// 1.0) / 5 = 0.77, which puts the last at 4.85. Keeping the spacing under kSpikeReach is what
// makes neighbouring rays overlap, here by 0.23. The division needs at least two spikes.
constexpr float kSpikeSpacing = (kShadowLength - 0.35f - kSpikeStart) / (kSpikes - 1);
constexpr float kBodyHeight = 0.7f;  // where the rays run, above the feet

// The LongShadow clip has no finishing event of its own, because that cast ends with the last
// spike's clip, built in Shadow. The second technique is one chain of three states: Build names
// only YorrelJump as its state, and Next leads on to the throw and the fall, whose FinishFlySkill
// closes it. At normal speed he hangs from 0.34 to 0.73 seconds, and the kunai leaves at 0.5.
void AddStates(AnimatorController& c) {
  c.State("LongShadow", 0.5f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.15f, "SumonObject", kShadow);
  c.State("YorrelJump", 0.35f).Event(0.0f, "Jump").Event(0.34f, "StandInAir").Next("YorrelThrow");
  c.State("YorrelThrow", 0.4f)
      .Event(0.15f, "SumonShadowKunai", kKunai)
      .Event(0.38f, "FallDown")
      .Next("YorrelFall");
  c.State("YorrelFall", 0.7f).Event(0.68f, "FinishFlySkill");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("LongShadow", art::Motion::kSeal);
  rig.SetMotion("YorrelJump", art::Motion::kLeap);
  rig.SetMotion("YorrelThrow", art::Motion::kThrow);
  rig.SetMotion("YorrelFall", art::Motion::kDrop);
}

// Builds a fresh controller on each call, so one object's clip can carry end events that others
// with the same sketch lack. The events go on the sketch's last look, so the sketch needs at least
// one; a null name adds nothing.
std::shared_ptr<const AnimatorController> SketchController(const art::Sketch& sketch,
                                                          const char* endEvent = nullptr,
                                                          const char* secondEndEvent = nullptr) {
  AnimatorController c;
  art::AddSketchStates(c, sketch);
  const std::string state = sketch.looks.back().state;
  if (endEvent) EventAtEnd(c, state, endEvent);
  if (secondEndEvent) EventAtEnd(c, state, secondEndEvent);
  return std::move(c).Share();
}

// Makes the pool and its spikes, all inactive. The spikes have no parent, so hiding the pool does
// not hide them; that is left to the last spike's HideAll. Their link to the technique is still
// unset on return, and Build fills it in.
GameObject& Shadow(Runtime& rt, GameObject& f) {
  GameObject& o = rt.CreateObject("LongShadow");
  MakeTechniqueBody(o, {1, 0.3f});
  o.AddComponent<Animator>(SketchController(art::ShadowPoolSketch()));
  o.AddComponent<art::SketchArt>(art::ShadowPoolSketch());
  auto& shadow = o.AddComponent<LongShadow>();
  shadow.speed = 0.09f;
  shadow.maxSize = kShadowLength;
  shadow.delay = 0.12f;
  shadow.numOfShadowAttack = kSpikes;
  // The same offset as the ShadowStart anchor in Build, so both mark one spot at his feet.
  shadow.origionPosition = &KitAnchor(rt, f, "ShadowBase", {0.5f, 0.02f, 0});
  shadow.startRayPosition = &KitAnchor(rt, f, "ShadowRay", {0, kBodyHeight, 0});
  for (int i = 0; i < kSpikes; ++i) {
    const bool last = i == kSpikes - 1;
    GameObject& spike = rt.CreateObject("ShadowAttack");
    MakeTechniqueBody(spike, {0.8f, 1.6f});
    // Every spike stays up; the last one's end finishes the cast and takes them all down.
    spike.AddComponent<Animator>(last ? SketchController(art::ShadowSpikeSketch(), "FinishSkill",
                                                         "HideAll")
                                      : SketchController(art::ShadowSpikeSketch()));
    spike.AddComponent<art::SketchArt>(art::ShadowSpikeSketch());
    auto& attack = spike.AddComponent<ShadowAttack>();
    attack.longShadow = &o;
    attack.length = kSpikeReach;
    GameObject& ray = rt.CreateObject("SpikeRay", &spike.transform());
    // The ray starts half its length behind the spike, so it is centred on it: the first spike, at
    // 1.0, covers 0.5 to 1.5, and the last, at 4.85, reaches 5.35.
    ray.transform().SetLocalPosition({-kSpikeReach / 2, kBodyHeight, 0});
    attack.origion = &ray.transform();
    spike.SetActive(false);
    // The two lists run in parallel: entry i of shadowPositions is the place of spike i. The
    // places are anchors made on the fighter, while the spikes are free objects.
    shadow.shadowAttacks.push_back(&spike);
    shadow.shadowPositions.push_back(&KitAnchor(
        rt, f, "SpikePoint", {kSpikeStart + kSpikeSpacing * static_cast<float>(i), 0, 0}));
  }
  o.SetActive(false);
  return o;
}

// One kunai is built per fighter and kept inactive between throws, not created for each throw. Its
// ray origins are children, so they travel with it.
GameObject& Kunai(Runtime& rt) {
  GameObject& o = rt.CreateObject("ShadowKunai");
  o.set_tag("Skill");
  // A moving body that feels the street: the landing is its touch with the ground.
  o.AddComponent<Rigidbody2D>().set_gravityScale(0);
  o.AddComponent<BoxCollider2D>(Vec2{0.4f, 0.4f}, Vec2{}, true);
  AnimatorController c;
  art::AddSketchStates(c, art::ShadowKunaiSketch());
  // The blast kills from its first frames.
  EventAt(c, "Explosion", 0.1f, "StartExplosing");
  EventAtEnd(c, "Explosion", "Hide");
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::SketchArt>(art::ShadowKunaiSketch());
  auto& kunai = o.AddComponent<ShadowKunai>();
  kunai.moveSpeedX = 7;
  kunai.moveSpeedY = -9;
  kunai.delayTime = 1.2f;
  // Both lengths start equal, and 2.2 is twice the 1.1 by which the ray origins sit behind the
  // kunai, so a ray of this length is centred on it. Changing the length means moving both origins
  // by half as much.
  kunai.length = kunai.origionLength = 2.2f;
  kunai.explosionLength = 3.0f;
  auto child = [&](const char* name, Vec3 at) -> Transform& {
    GameObject& point = rt.CreateObject(name, &o.transform());
    point.transform().SetLocalPosition(at);
    return point.transform();
  };
  kunai.flyOrigion = &child("FlyRay", {-1.1f, 0, 0});
  // Raised to body height because the kunai lies at street level once it has landed, and a ray
  // from there would run along the ground.
  kunai.onGroundOrigion = &child("GroundRay", {-1.1f, kBodyHeight, 0});
  o.SetActive(false);
  return o;
}

// The two techniques are added first because the objects made afterwards are linked back to them.
void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& shadow = f.AddComponent<Skill1>();
  shadow.nameState = "LongShadow";
  shadow.delayToReturnIdle = 0.15f;
  auto& jump = f.AddComponent<YorrelSkill2>();
  jump.nameState = "YorrelJump";
  jump.delayToReturnIdle = 0.1f;
  jump.yForce = 7;
  GameObject& pool = Shadow(rt, f);
  // Shadow has no access to the technique, so each spike gets its pointer here, before any clip
  // can run and have the last spike finish the cast.
  for (GameObject* spike : pool.GetComponent<LongShadow>()->shadowAttacks) {
    spike->GetComponent<ShadowAttack>()->skill1 = &shadow;
  }
  GameObject& kunai = Kunai(rt);
  jump.shadowKunai = &kunai;
  auto& helper = f.AddComponent<SkillHelper>();
  // Same order as kShadow and kKunai, in both lists.
  helper.objects = {&pool, &kunai};
  helper.transforms = {&KitAnchor(rt, f, "ShadowStart", {0.5f, 0.02f, 0}),
                       &KitAnchor(rt, f, "KunaiHand", {0.5f, 0.9f, 0})};
}

}  // namespace

// Nothing is built here: the kit only carries the functions, and the objects come into being when
// build is called with a fighter.
KitParts ShadowBindingKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, art::ShadowBindingIcon},
      {TechniqueSlot::kSkill2, art::ShadowKunaiIcon},
  };
  return kit;
}

}  // namespace dash::game
