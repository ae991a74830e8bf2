// Hollum: the summoned barrage (first technique): a seal that all but stops the world, then a storm
// of flaming daggers along the facing side that turns to the tapped side; and a Vortel ball hurled
// along the facing side (second technique), killing all it meets.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/summon_icons.h"
#include "game/art/sweep_icons.h"
#include "game/kits/hollum_skill.h"
#include "game/kits/hollum_vortel.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/summon_objects.h"
#include "game/scenes/kits/sweep_kit_pieces.h"

namespace dash::game {
namespace {

constexpr float kReach = 3.2f;
constexpr float kSkillTime = 1.6f;
// From the summon to the storm's end plus a little: the clip holds the seal until "Skill1End".
constexpr float kSummonLength = 0.4f + kSkillTime;

void AddStates(AnimatorController& c) {
  c.State("HollumSummon", kSummonLength)
      .Event(0.02f, "MakeSkill1HandSeal")
      .Event(0.05f, "SetRayLength")
      .Event(0.12f, "PauseTime")
      .Event(0.12f, "MakeSealSound")
      .Event(0.12f + HollumSkill::kPauseLength, "ResumeTime")
      .Event(0.28f, "SetIsUsingSkill")
      .Event(0.28f, "MakeFireSound")
      .Event(0.3f, "FinishSkill");
  c.State("Skill1End", 0.4f)
      .Event(0.02f, "SetNormal")
      .Event(0.3f, "FinishSumonCoc")
      .Event(0.3f, "ActiveSkillButton1");
  // Out of reach from the seal until the ball is away.
  c.State("HollumVortel", 0.7f)
      .Event(0.04f, "StartWaterDragon")
      .Event(0.3f, "GenDragon")
      .Event(0.42f, "FinishWaterDragon")
      .Event(0.7f, "FinishSkillAttack2");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("HollumSummon", art::Motion::kBarrage);
  rig.SetMotion("Skill1End", art::Motion::kCast);
  rig.SetMotion("HollumVortel", art::Motion::kPalmBlast);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& barrage = f.AddComponent<HollumSkill>();
  barrage.nameState = "HollumSummon";
  barrage.delayToReturnIdle = 0.15f;
  barrage.skillLength = kReach;
  barrage.skillTime = kSkillTime;
  SweepAura(rt, f).Show("HollumSummon", art::SweepLook::kBladeBarrage, kReach);
  auto& ball = f.AddComponent<HollumVortel>();
  ball.nameState = "HollumVortel";
  ball.delayToReturnIdle = 0.15f;
  ball.waterDragon = VortelBall("HollumVortelBall", 8);
  ball.waterDragonPoint = &KitAnchor(rt, f, "VortelBallPoint", {0.7f, 1.0f, 0});
}

}  // namespace

KitParts HollumKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::SweepIcon(art::SweepGlyph::kBarrage); }},
      {TechniqueSlot::kSkill2, [] { return art::SummonIcon(art::SummonGlyph::kVortelBall); }},
  };
  kit.uses.skill2.guarded = true;
  return kit;
}

}  // namespace dash::game
