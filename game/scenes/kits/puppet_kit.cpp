// Orvist fights through puppets: his second technique sends out a fire-spraying puppet that runs
// along the street killing what it touches, turned by taps on either half of the screen, until it
// vanishes in smoke; his kunai throw is a volley that costs two kunai and lets a puppet bomb fly.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_builder.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/puppet_art.h"
#include "game/fighter/kunai_button.h"
#include "game/kits/orvist_pupet.h"
#include "game/kits/orvist_skill2.h"
#include "game/kits/orvist_throw.h"
#include "game/kits/pupet_bomb.h"
#include "game/kits/pupet_fire_ball.h"
#include "game/kits/pupet_phun_lua.h"
#include "game/kits/smoke_of_pupet.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/skill_helper.h"
#include "game/sound/skill_sound_effect_helper.h"

namespace dash::game {
namespace {

// Positions in the SkillHelper lists set up in Build, carried by the summon events. The puppet is
// a standing object that gets shown, the bomb a template that gets copied.
constexpr int kPuppet = 0;
constexpr int kBomb = 1;
constexpr float kHandHeight = 0.9f;

void AddStates(AnimatorController& c) {
  c.State("OrvistSumon", 0.5f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.25f, "SumonObject", kPuppet);
  // The volley's bomb leaves the hand with the release.
  const int throwState = c.FindState("Throw");
  // Without a Throw state there is nothing to attach the bomb to. The early return also keeps the
  // negative index from becoming a huge one when cast to size_t below.
  if (throwState < 0) return;
  // Taken from the state's own ThrowItem event, so the bomb follows if that timing changes. With
  // no such event it stays 0 and the bomb leaves as the throw begins; with several, the last one
  // counts.
  float release = 0;
  for (const AnimationEvent& e : c.states[static_cast<size_t>(throwState)].clip.events) {
    if (e.function == "ThrowItem") release = e.time;
  }
  // Extends the existing Throw state instead of making a new one. The event is added after the
  // loop, so the list does not grow while it is being walked.
  AnimatorStateBuilder(c, static_cast<size_t>(throwState))
      .Event(release, "SumonDestroyableObject", kBomb);
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("OrvistSumon", art::Motion::kSeal); }

GameObject& Puppet(Runtime& rt) {
  // One puppet is built up front and reused. Its fire and smoke are children, so they travel with
  // it and can show only while it is active.
  GameObject& o = rt.CreateObject("PupetPhunLua");
  MakeTechniqueBody(o, {0.8f, 1.6f});
  o.AddComponent<OrvistPupet>();
  o.AddComponent<SkillSoundEffectHelper>();
  AnimatorController c;
  art::AddSketchStates(c, art::PuppetSketch());
  // The spray starts hidden and is brought out a moment into the run by this event.
  EventAt(c, "PupetRun", 0.1f, "ShowFire");
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::SketchArt>(art::PuppetSketch());
  auto& puppet = o.AddComponent<PupetPhunLua>();
  puppet.moveSpeed = 6;
  puppet.time_ = 3;

  GameObject& fire = rt.CreateObject("PupetFireBall", &o.transform());
  fire.transform().SetLocalPosition({0.35f, kHandHeight, 0});
  AnimatorController fc;
  art::AddSketchStates(fc, art::PuppetFireSketch());
  fire.AddComponent<Animator>(std::move(fc).Share());
  fire.AddComponent<art::SketchArt>(art::PuppetFireSketch());
  auto& spray = fire.AddComponent<PupetFireBall>();
  spray.length = 1.6f;
  fire.SetActive(false);
  puppet.fire = &fire;

  GameObject& smoke = rt.CreateObject("SmokeOfPupet", &o.transform());
  AnimatorController sc;
  art::AddSketchStates(sc, art::PuppetSmokeSketch());
  // The smoke is a child of the puppet, so putting the puppet away earlier would cut the smoke
  // off. Both therefore go together, once the smoke's clip has ended.
  EventAtEnd(sc, "SmokeHide", "HideWithPupet");
  smoke.AddComponent<Animator>(std::move(sc).Share());
  smoke.AddComponent<art::SketchArt>(art::PuppetSmokeSketch());
  smoke.AddComponent<SmokeOfPupet>();
  smoke.SetActive(false);
  puppet.smoke = &smoke;
  o.SetActive(false);
  return o;
}

Prefab Bomb() {
  // This function runs anew for each bomb, possibly long after Build has returned, so it captures
  // nothing and takes the runtime from the object it is given.
  return {"PupetBomb", [](GameObject& o) {
            MakeTechniqueBody(o, {0.5f, 0.5f});
            AnimatorController c;
            art::AddSketchStates(c, art::PuppetBombSketch());
            EventAt(c, "Explosion", 0.05f, "SetHasExplosion");
            EventAtEnd(c, "Explosion", "Hide");
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::SketchArt>(art::PuppetBombSketch());
            auto& bomb = o.AddComponent<PupetBomb>();
            bomb.moveSpeedX = 10;
            bomb.length = 2.8f;
            GameObject& ray = o.runtime().CreateObject("BombRay", &o.transform());
            // Starts 0.3 behind the bomb's middle, just past the back edge of its 0.5 wide body,
            // which reaches back 0.25.
            ray.transform().SetLocalPosition({-0.3f, 0, 0});
            bomb.origion = &ray.transform();
          }};
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& skill = f.AddComponent<OrvistSkill2>();
  skill.nameState = "OrvistSumon";
  skill.delayToReturnIdle = 0.15f;
  GameObject& puppet = Puppet(rt);
  skill.pupet = puppet.GetComponent<PupetPhunLua>();
  auto& helper = f.AddComponent<SkillHelper>();
  // Both lists need an entry for each index. Index 0 has the puppet as object and an empty
  // template; index 1 has no object but the bomb as template. Dropping a filler would shift the
  // bomb away from kBomb.
  helper.objects = {&puppet, nullptr};
  helper.templates = {Prefab{}, Bomb()};
  helper.transforms = {&KitAnchor(rt, f, "PuppetStart", {0.9f, 0, 0}),
                       &KitAnchor(rt, f, "BombHand", {0.7f, 1.0f, 0})};
}

// The volley restarts both kunai buttons' cooldowns.
void BuildInterface(Runtime& rt, GameObject& f, Transform&) {
  // The buttons are looked up by name, so they have to exist in the scene by the time this runs. A
  // name that is not found, or an object without a KunaiButton, is skipped.
  auto* throwing = f.GetComponent<OrvistThrow>();
  if (!throwing) return;
  for (const char* name : {"KunaiLeft", "KunaiRight"}) {
    GameObject* o = rt.Find(name);
    if (auto* button = o ? o->GetComponent<KunaiButton>() : nullptr) {
      throwing->kunaiButtons.push_back(button);
    }
  }
}

}  // namespace

KitParts PuppetKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buildInterface = BuildInterface;
  // Gives the fighter the OrvistThrow that BuildInterface later looks for; with another throw
  // component, that function returns without linking the buttons.
  kit.throwing = Use<OrvistThrow>();
  kit.buttons = {{TechniqueSlot::kSkill2, art::PuppetIcon}};
  // The puppet runs the street until it vanishes: worth sending for a lone enemy too.
  kit.uses.skill2.crowd = 1;
  return kit;
}

}  // namespace dash::game
