// Hessa, a water fighter: a puff of smoke rolls out toward the tapped side, kills what it meets
// and leaves a water clone standing in the street that the enemies take for her; its third blow
// bursts it in a jet of water along its line. Her two-sided technique calls a snake out of the
// street on each side of her.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/clone_technique_icons.h"
#include "game/art/creature_art.h"
#include "game/art/fighter_rig.h"
#include "game/art/water_clone_art.h"
#include "game/kits/clone_object.h"
#include "game/kits/clone_object_health.h"
#include "game/kits/oc_sen_script.h"
#include "game/kits/smoke.h"
#include "game/kits/sumon_object_script.h"
#include "game/kits/sumon_skill.h"
#include "game/kits/water_dragon_skill.h"
#include "game/scenes/follow_x.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"

namespace dash::game {
namespace {

constexpr float kSmokeSpeed = 6;
// How long a clone nobody strikes stands before it runs back into the street.
constexpr float kCloneStandSeconds = 6;
constexpr float kBurstLength = art::WaterCloneArt::kBurstReach;
constexpr float kSnakeDistance = 1.3f;

void AddStates(AnimatorController& c) {
  c.State("HessaSmoke", 0.7f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.3f, "GenDragon")
      .Event(0.7f, "FinishSkillAttack1");
  c.State("HessaSnakes", 1.2f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.15f, "Sumon")
      .Event(1.15f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("HessaSmoke", art::Motion::kCast);
  rig.SetMotion("HessaSnakes", art::Motion::kSeal);
}

// The clone the puff carries, hidden until the puff lets it out. Enemies strike it as they would
// the fighter: it wears her tag and stands on her layer.
GameObject& BuildClone(GameObject& puff) {
  GameObject& clone = puff.runtime().CreateObject("WaterClone", &puff.transform());
  clone.set_tag("Player");
  clone.set_layer(GameLayers::kPlayer);
  clone.AddComponent<Rigidbody2D>().set_isKinematic(true);
  // Her box, about her waist: the puff flies at the height of her hands.
  clone.AddComponent<BoxCollider2D>(Vec2{0.8f, 1.8f}, Vec2{0, 0}, true);
  AnimatorController c;
  art::AddWaterCloneStates(c, kCloneStandSeconds);
  EventAtEnd(c, "Stand", "Remove");
  EventAt(c, "Explosion", 0.05f, "MakeWaterExplosionSound");
  EventAtEnd(c, "Explosion", "Remove");
  clone.AddComponent<Animator>(std::move(c).Share());
  clone.AddComponent<art::WaterCloneArt>().sortingOrder = 4;
  clone.AddComponent<CloneObject>().skillLength = kBurstLength;
  clone.AddComponent<CloneObjectHealth>();
  clone.SetActive(false);
  return clone;
}

Prefab SmokeWithClone() {
  return {"SmokePuff", [](GameObject& o) {
            MakeTechniqueBody(o, {0.9f, 0.9f});
            AnimatorController c;
            art::AddSmokePuffState(c);
            EventAt(c, "Puff", 0.75f, "InitClone");
            EventAtEnd(c, "Puff", "Destroy");
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::WaterCloneArt>();
            auto& smoke = o.AddComponent<Smoke>();
            smoke.moveSpeed = kSmokeSpeed;
            smoke.clone_ = &BuildClone(o);
          }};
}

// A snake rising at its anchor: it kills what it touches, throws up dust at its hole, and puts
// itself and the dust away when its clip ends.
GameObject& Snake(Runtime& rt, const char* name, bool facingLeft) {
  GameObject& snake = rt.CreateObject(name);
  snake.set_tag("Skill");
  snake.AddComponent<Rigidbody2D>().set_isKinematic(true);
  // Its reach: from its hole to where its head lunges.
  snake.AddComponent<BoxCollider2D>(Vec2{1.8f, 2.0f}, Vec2{0.5f, 1.0f}, true);
  if (facingLeft) snake.transform().SetRotation(Rotation::Euler(0, 180, 0));
  AnimatorController c;
  art::AddCreatureState(c, "SnakeStrike");
  EventAt(c, "SnakeStrike", 0.05f, "MakeSnakeSound");
  EventAt(c, "SnakeStrike", 0.3f, "ShowSkillEffect");
  EventAtEnd(c, "SnakeStrike", "HideOcSen");
  snake.AddComponent<Animator>(std::move(c).Share());
  snake.AddComponent<art::CreatureArt>().sortingOrder = 4;
  snake.AddComponent<SumonObjectScript>();
  GameObject& dust = rt.CreateObject(std::string(name) + "Dust", &snake.transform());
  AnimatorController d;
  art::AddCreatureState(d, "SnakeDust");
  dust.AddComponent<Animator>(std::move(d).Share());
  dust.AddComponent<art::CreatureArt>().sortingOrder = 6;
  dust.SetActive(false);
  auto& effect = snake.AddComponent<OcSenScript>();
  effect.skillEffect = &dust;
  effect.ocSen = &dust;
  snake.SetActive(false);
  return snake;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& smoke = f.AddComponent<WaterDragonSkill>();
  smoke.nameState = "HessaSmoke";
  smoke.delayToReturnIdle = 0.15f;
  smoke.waterDragon = SmokeWithClone();
  smoke.waterDragonPoint = &KitAnchor(rt, f, "SmokePoint", {0.9f, 0.95f, 0});

  auto& snakes = f.AddComponent<SumonSkill>();
  snakes.nameState = "HessaSnakes";
  snakes.delayToReturnIdle = 0.15f;
  snakes.snakeLeft = &Snake(rt, "SnakeLeft", true);
  snakes.snakeRight = &Snake(rt, "SnakeRight", false);
  // The holes stay on her left and right whichever way she faces.
  GameObject& holes = rt.CreateObject("SnakeHoles");
  holes.AddComponent<FollowX>().target = &f.transform();
  holes.transform().SetPosition(f.transform().position());
  auto hole = [&](const char* name, float x) -> Transform& {
    GameObject& o = rt.CreateObject(name, &holes.transform());
    o.transform().SetLocalPosition({x, 0, 0});
    return o.transform();
  };
  snakes.snakePointLeft = &hole("SnakePointLeft", -kSnakeDistance);
  snakes.snakePointRight = &hole("SnakePointRight", kSnakeDistance);
}

}  // namespace

KitParts WaterCloneKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, art::WaterCloneIcon},
      {TechniqueSlot::kTwoSide, art::SnakePairIcon},
  };
  return kit;
}

}  // namespace dash::game
