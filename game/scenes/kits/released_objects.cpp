/*
 * Builds the things that kits release into the street, in two ways. The dragon and the sword are
 * templates: a call returns a name and a build function, and body, animation, art and mover are
 * put together when a copy is made. The gust is built at once as a single hidden object, which its
 * owner shows again for each use. In all three the animation states are filled in first and then
 * moved into the Animator.
 */
#include "game/scenes/kits/released_objects.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/flying_sword_art.h"
#include "game/art/water_dragon_art.h"
#include "game/art/wind_gust_art.h"
#include "game/kits/quillon_sword_object.h"
#include "game/kits/water_dragon.h"
#include "game/kits/wind2_object.h"
#include "game/scenes/kits/kit_objects.h"

namespace dash::game {

Prefab WaterDragonObject(bool dark, float speed) {
  // Look and speed are captured by value, because the build function outlives this call and runs
  // for each dragon made.
  return {dark ? "BlackWaterDragon" : "WaterDragon", [dark, speed](GameObject& o) {
            // Body length: a dragon passing between two frames still touches what it passed.
            MakeTechniqueBody(o, {2.2f, 0.8f});
            AnimatorController c;
            art::AddWaterDragonStates(c);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::WaterDragonArt>(dark);
            o.AddComponent<WaterDragon>().moveSpeed = speed;
          }};
}

Prefab FlyingSwordObject(float speed) {
  return {"FlyingSword", [speed](GameObject& o) {
            MakeTechniqueBody(o, {1.5f, 0.35f});
            AnimatorController c;
            art::AddFlyingSwordStates(c);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::FlyingSwordArt>();
            o.AddComponent<QuillonSwordObject>().moveSpeed = speed;
          }};
}

GameObject& WindGustObject(Runtime& rt, const char* name) {
  GameObject& o = rt.CreateObject(name);
  o.set_tag("Skill");
  o.AddComponent<Rigidbody2D>().set_isKinematic(true);
  // The column stands on its origin (the street), as tall as a fighter and a half.
  o.AddComponent<BoxCollider2D>(Vec2{1.2f, 2.6f}, Vec2{0, 1.3f}, true);
  AnimatorController c;
  art::AddWindGustStates(c);
  // Puts the gust away when its clip ends, which leaves the same object ready to be shown again.
  EventAtEnd(c, "Gust", "Disable");
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::WindGustArt>();
  o.AddComponent<Wind2Object>();
  o.SetActive(false);
  return o;
}

}  // namespace dash::game
