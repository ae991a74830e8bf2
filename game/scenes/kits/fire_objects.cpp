/*
 * Assembles each fire object from a technique body, an animator, a drawing and a script. The
 * thrown ball is a recipe for making copies, while the blast and the falling ball are built once
 * and left inactive. Those two end their clip with an event that hides them again.
 */
#include "game/scenes/kits/fire_objects.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/art/fire_bomb_art.h"
#include "game/art/fire_technique_art.h"
#include "game/fighter/direction_control.h"
#include "game/items/item_fire_ball_script.h"
#include "game/kits/drop_fire_bal.h"
#include "game/kits/fire_ball_script.h"
#include "game/scenes/kits/kit_objects.h"

namespace dash::game {

Prefab ThrownFireBall() {
  return {"ThrownFireBall", [](GameObject& o) {
            MakeTechniqueBody(o, {0.6f, 0.6f});
            AnimatorController c;
            art::AddFireBombStates(c);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::FireBombArt>();
            o.AddComponent<ItemFireBallScript>().moveSpeed = 12;
          }};
}

GameObject& FireBlast(Runtime& rt, GameObject& fighter, const char* name, Transform& point,
                      float length, float seconds) {
  // Created without a parent, so the blast does not follow the fighter through the hierarchy; the
  // point set below gives its place.
  GameObject& blast = rt.CreateObject(name);
  // Must come before the offset, which needs the collider this adds: a length of 3.6 centres the
  // box at 1.8, covering 0 to 3.6.
  MakeTechniqueBody(blast, {length, 1.2f});
  // Its box starts at the anchor, so the blast reaches `length` beyond the fighter's front.
  blast.GetComponent<BoxCollider2D>()->offset = {length / 2, 0};
  AnimatorController c;
  c.State("FireBlast", seconds).Event(seconds, "Disable");
  c.Default("FireBlast");
  blast.AddComponent<Animator>(std::move(c).Share());
  blast.AddComponent<art::FireTechniqueArt>(art::FireLook::kBlast, length);
  auto& fire = blast.AddComponent<FireBallScript>();
  // Looked up once, so the fighter needs its DirectionControl before the kit is built.
  fire.directionControl = fighter.GetComponent<DirectionControl>();
  fire.fireBallPoint = &point;
  blast.SetActive(false);
  return blast;
}

GameObject& FallingFireBall(Runtime& rt, const char* name, float speed) {
  GameObject& ball = rt.CreateObject(name);
  MakeTechniqueBody(ball, {0.6f, 0.7f});
  AnimatorController c;
  // Change both ones together, so the ball hides just as its clip ends.
  c.State("Fall", 1).Event(1, "Hide");
  c.Default("Fall");
  ball.AddComponent<Animator>(std::move(c).Share());
  ball.AddComponent<art::FireTechniqueArt>(art::FireLook::kFalling, 1);
  ball.AddComponent<DropFireBal>().Vy = speed;
  ball.SetActive(false);
  return ball;
}

}  // namespace dash::game
