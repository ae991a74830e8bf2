// Mireth's music: a second technique that plays a flute whose notes fly out to the side the
// fighter faces while taps turn him, and a first that raises a row of devil hands out of the
// street one after another.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/flute_art.h"
#include "game/kits/mireth_skill2.h"
#include "game/kits/sound_note.h"
#include "game/kits/sumon_devil_hand.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/one_time_effect.h"
#include "game/skills/skill1.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_object_one_piece.h"
#include "game/sound/skill_sound_effect_helper.h"

namespace dash::game {
namespace {

// Both note constants are positions in the three parallel SkillHelper lists that Build fills. The
// clip events pass them as their argument, so the order there must match: 0 is the LowNote anchor,
// 1 the HighNote one.
constexpr int kLowNote = 0;
constexpr int kHighNote = 1;
constexpr int kHands = 5;

void AddStates(AnimatorController& c) {
  c.State("MirethFlute", 0.3f).Event(0.02f, "MakeHandSealSound").Event(0.28f, "StartUsingSkill").Next("MirethMelody");
  // The loop has no Next, so the melody does not end itself; MirethFluteEnd is named to
  // MirethSkill2 as the closing state. The two notes sit half a clip apart, which keeps the beat
  // even across the wrap: 0.05, 0.35, then 0.65.
  c.State("MirethMelody", 0.6f)
      .Loop()
      .Event(0.05f, "SumonDestroyableObject", kLowNote)
      .Event(0.05f, "MakeMirethSound")
      .Event(0.35f, "SumonDestroyableObject", kHighNote)
      .Event(0.35f, "MakeMirethSound2");
  c.State("MirethFluteEnd", 0.35f).Event(0.0f, "StopUsingSkill").Event(0.35f, "FinishSkillAttack2");
  // SumonHand fires just once per cast, so the clip does not time the single hands. It only has to
  // last until the row is done, as FinishSkillAttack1 comes at its very end.
  c.State("SumonDevilHand", 1.4f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.2f, "SumonHand")
      .Event(1.4f, "FinishSkillAttack1");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("MirethFlute", art::Motion::kSeal);
  rig.SetMotion("MirethMelody", art::Motion::kSeal);
  rig.SetMotion("MirethFluteEnd", art::Motion::kIdle);
  rig.SetMotion("SumonDevilHand", art::Motion::kCast);
}

Prefab Note() {
  return {"SoundNote", [](GameObject& o) {
            MakeTechniqueBody(o, {0.5f, 0.5f});
            AnimatorController c;
            // One sketch feeds the controller, the art and the sprite list, so the names pushed
            // into note.sprites are states the animator really has.
            const art::Sketch sketch = art::SoundNoteSketch();
            art::AddSketchStates(c, sketch);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::SketchArt>(sketch);
            auto& note = o.AddComponent<SoundNote>();
            note.moveSpeedX = 7;
            for (const art::Sketch::Look& look : sketch.looks) note.sprites.push_back(look.state);
          }};
}

// Made without a parent, so a hand that is up does not turn with the fighter. Its ray start is a
// child of the hand and goes where the hand goes.
GameObject& Hand(Runtime& rt) {
  GameObject& o = rt.CreateObject("DevilHand");
  MakeTechniqueBody(o, {0.8f, 1.6f});
  AnimatorController c;
  art::AddSketchStates(c, art::DevilHandSketch());
  // Must come before the controller is moved into Share. If the sketch had no HandRise state, the
  // event would only be logged and left out.
  EventAtEnd(c, "HandRise", "Hide");
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::SketchArt>(art::DevilHandSketch());
  o.AddComponent<OneTimeEffect>();
  auto& grasp = o.AddComponent<SkillObjectOnePiece>();
  GameObject& ray = rt.CreateObject("HandRay", &o.transform());
  ray.transform().SetLocalPosition({-0.45f, 0.7f, 0});
  grasp.rayOrighinal = &ray.transform();
  grasp.rayLength = 0.9f;
  grasp.isAttacking = true;
  o.SetActive(false);
  return o;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& hands = f.AddComponent<Skill1>();
  hands.nameState = "SumonDevilHand";
  hands.delayToReturnIdle = 0.15f;
  auto& flute = f.AddComponent<MirethSkill2>();
  flute.nameState = "MirethFlute";
  flute.finishAnimation = "MirethFluteEnd";
  flute.skillTime = 3;
  flute.delayToReturnIdle = 0.15f;
  f.AddComponent<SkillSoundEffectHelper>();
  auto& helper = f.AddComponent<SkillHelper>();
  helper.templates = {Note(), Note()};
  // One empty entry per template, so that an index is valid in all three lists.
  helper.objects = {nullptr, nullptr};
  helper.transforms = {&KitAnchor(rt, f, "LowNote", {0.6f, 0.8f, 0}),
                       &KitAnchor(rt, f, "HighNote", {0.6f, 1.3f, 0})};
  auto& rising = f.AddComponent<SumonDevilHand>();
  // Hand i and point i are pushed together and pair up by index. The points run from 1.3 to 4.7
  // ahead (1.3 + 0.85 * 4) and, as children of the fighter, swap sides with him.
  for (int i = 0; i < kHands; ++i) {
    rising.devilHands.push_back(&Hand(rt));
    rising.points.push_back(
        &KitAnchor(rt, f, "HandPoint", {1.3f + 0.85f * static_cast<float>(i), 0, 0}));
  }
}

}  // namespace

KitParts FluteKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, art::DevilHandIcon},
      {TechniqueSlot::kSkill2, art::FluteIcon},
  };
  return kit;
}

}  // namespace dash::game
