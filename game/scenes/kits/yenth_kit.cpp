// Yenth: a ring of palms that kills on both sides while the fighter cannot be hit (first
// technique), a wave of pressed air pushed along the facing side (second technique) and the
// 64-strike combo that turns to the tapped side (two-sided technique).
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/summon_icons.h"
#include "game/art/summon_projectile_art.h"
#include "game/art/sweep_icons.h"
#include "game/fighter/direction_control.h"
#include "game/kits/yenth64_combo.h"
#include "game/kits/yenth_push_qiv.h"
#include "game/kits/yenth_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_helper.h"

namespace dash::game {
namespace {

constexpr float kRingLength = 4.2f;
constexpr float kComboReach = 2.6f;
// The push wave rolls this fast for this long, so it reaches a little past the screen's edge.
constexpr float kWaveSpeed = 7;
constexpr float kWaveTime = 1.1f;

void AddStates(AnimatorController& c) {
  c.State("YenthRing", 1.1f)
      .Event(0.05f, "MakeSkillSound")
      .Event(0.1f, "StartHoiThien")
      .Event(0.95f, "FinishHoiThien")
      .Event(1.1f, "FinishSkillAttack1");
  // The palms loop until the combo's own time plays "64End"; the start calls repeat each pass and
  // only the first counts.
  c.State("64Start", 0.3f)
      .Loop()
      .Event(0.01f, "SetRayLength")
      .Event(0.02f, "EnableEffect")
      .Event(0.03f, "Start64Combo");
  c.State("YenthPush", 0.6f)
      .Event(0.04f, "MakeHandSealSound")
      .Event(0.25f, "SumonObject", 0)
      .Event(0.6f, "FinishSkillAttack2");
  c.State("64End", 0.35f).Event(0.05f, "FinishSkill1").Event(0.35f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("YenthRing", art::Motion::kPalmRing);
  rig.SetMotion("64Start", art::Motion::kPalmFlurry);
  rig.SetMotion("64End", art::Motion::kPalmBlast);
  rig.SetMotion("YenthPush", art::Motion::kPalmBlast);
}

GameObject& ComboEffect(Runtime& rt, GameObject& f, const char* name, art::SweepLook look,
                        float reach) {
  art::SweepAuraArt& art = SweepAura(rt, f, name);
  art.Show("64Start", look, reach);
  art.Show("64End", look, reach);
  art.gameObject().SetActive(false);
  return art.gameObject();
}

// The push wave lives in the street, hidden until the push shows it at the fighter's palms.
GameObject& PushWave(Runtime& rt, GameObject& f, Transform& palms) {
  GameObject& wave = rt.CreateObject("YenthPushWave");
  MakeTechniqueBody(wave, {0.8f, 1.8f});
  AnimatorController c;
  c.State("Appear", 0.15f);
  c.State("Run", kWaveTime);
  c.TransitionFrom("Appear", "Run").ExitTime(1);
  c.Default("Appear");
  EventAtEnd(c, "Run", "Disable");
  wave.AddComponent<Animator>(std::move(c).Share());
  wave.AddComponent<art::SummonProjectileArt>(art::ProjectileLook::kPushWave);
  auto& push = wave.AddComponent<YenthPushQiv>();
  push.directionControl = f.GetComponent<DirectionControl>();
  push.fireBallPoint = &palms;
  push.moveSpeed = kWaveSpeed;
  wave.SetActive(false);
  return wave;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& ring = f.AddComponent<YenthSkill>();
  ring.nameState = "YenthRing";
  ring.delayToReturnIdle = 0.15f;
  ring.skillLength = kRingLength;
  auto& combo = f.AddComponent<Yenth64Combo>();
  combo.nameState = "64Start";
  combo.delayToReturnIdle = 0.2f;
  combo.skillLength = kComboReach;
  combo.skillTime = 2;
  combo.effect = &ComboEffect(rt, f, "ComboAura", art::SweepLook::kComboAura, 1);
  combo.comboEffect = &ComboEffect(rt, f, "ComboPalms", art::SweepLook::kPalmStorm, kComboReach);
  SweepAura(rt, f).Show("YenthRing", art::SweepLook::kCentredRing, kRingLength);
  auto& push = f.AddComponent<Skill2>();
  push.nameState = "YenthPush";
  push.delayToReturnIdle = 0.15f;
  Transform& palms = KitAnchor(rt, f, "PushWavePoint", {0.7f, 0.9f, 0});
  auto& helper = f.AddComponent<SkillHelper>();
  helper.objects = {&PushWave(rt, f, palms)};
  helper.transforms = {&palms};
}

}  // namespace

KitParts YenthKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::SweepIcon(art::SweepGlyph::kPalmRing); }},
      {TechniqueSlot::kSkill2, [] { return art::SummonIcon(art::SummonGlyph::kPushWave); }},
      {TechniqueSlot::kTwoSide, [] { return art::SweepIcon(art::SweepGlyph::kPalmCombo); }},
  };
  // The palm ring kills round him while he cannot be hit.
  kit.uses.skill1 = {.reach = 3.2f, .guarded = true, .bothSides = true};
  return kit;
}

}  // namespace dash::game
