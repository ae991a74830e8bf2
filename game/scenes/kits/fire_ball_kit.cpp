// Cs2 Caldor, a fire fighter: the fire-ball technique (first technique). A gout of fire bursts from
// his palms along the facing side while fire balls drop from the sky there; then he hurls fire
// balls for a while, turning to whichever side the player taps, so the next ball flies that way.
#include <iterator>

#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/fire_technique_icons.h"
#include "game/kits/cs2_skill1.h"
#include "game/kits/gen_fire_ball_script.h"
#include "game/scenes/kits/fire_objects.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/skill_helper.h"

namespace dash::game {
namespace {

constexpr float kBlastLength = 3;
constexpr float kBlastTime = 0.45f;
// How long the throwing goes on once the opening is over.
constexpr float kThrowingTime = 1.4f;
// Three balls fall on the facing side, each a little farther and later than the one before.
const char* const kDrops[] = {"CS2DropFireBall1", "CS2DropFireBall2", "CS2DropFireBall3"};
constexpr float kDropSpeed = 7;

void AddStates(AnimatorController& c) {
  c.State("CS2FireStart", 0.5f)
      .Event(0.02f, "MakeHandSealSound")
      .Event(0.06f, "StartSkillFire")
      .Event(0.16f, "SumonObject", 0)
      .Event(0.22f, "SumonObject", 1)
      .Event(0.3f, "SumonObject", 2)
      .Event(0.38f, "SumonObject", 3)
      .Event(0.45f, "ThrowFireBall")
      .Event(0.5f, "ReturnToIdle");
  // Throws until the thrower's time is up and it ends the cast.
  c.State("CS2FireThrow", 0.35f).Loop().Event(0.15f, "ThrowFireBall");
  c.TransitionFrom("CS2FireStart", "CS2FireThrow").ExitTime(1);
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("CS2FireStart", art::Motion::kPalmBlast);
  rig.SetMotion("CS2FireThrow", art::Motion::kThrow);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  // The thrower first: the first technique the scene casts is the one added last.
  auto& thrower = f.AddComponent<GenFireBallScript>();
  thrower.skillTime = kThrowingTime;
  thrower.item = ThrownFireBall();
  thrower.throwPoint = &KitAnchor(rt, f, "FireBallPoint", {0.7f, 1.25f, 0});
  auto& fire = f.AddComponent<CS2Skill1>();
  fire.nameState = "CS2FireStart";
  fire.delayToReturnIdle = 0.15f;
  fire.genFireBallscript = &thrower;

  Transform& palms = KitAnchor(rt, f, "FireBlastPoint", {0.4f, 0.9f, 0});
  auto& helper = f.AddComponent<SkillHelper>();
  helper.objects = {&FireBlast(rt, f, "CS2FireBlast", palms, kBlastLength, kBlastTime)};
  helper.transforms = {&palms};
  for (int i = 0; i < static_cast<int>(std::size(kDrops)); ++i) {
    const float k = static_cast<float>(i);
    helper.objects.push_back(&FallingFireBall(rt, kDrops[i], kDropSpeed));
    helper.transforms.push_back(
        &KitAnchor(rt, f, "DropFireBallPoint", {2.0f + 1.3f * k, 4.4f + 0.25f * k, 0}));
  }
}

}  // namespace

KitParts FireBallKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kSkill1, art::FireBallsIcon}};
  return kit;
}

}  // namespace dash::game
