/*
 * Builds the prefabs of the bomb birds, the flying bombs and the dart. Each public function pairs
 * a name with a builder that fits out the root object it is given. The two birds and the dart go
 * through AddBird, which turns a row of tuning values into a BombirdEnemy; the two bombs are put
 * together from separate components instead. In all of them the end of the "Explosion" clip sends
 * "Remove", so an object that is to go away by exploding has to reach that state.
 */
#include "game/scenes/bird_templates.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/bomb_bird_art.h"
#include "game/art/enemy_shot_art.h"
#include "game/bosses/bom_bird_from_venko_detector.h"
#include "game/bosses/bomb_bird_of_venko.h"
#include "game/bosses/bombird_venko_throw.h"
#include "game/enemies/auto_destroy_script.h"
#include "game/enemies/bom_bird.h"
#include "game/enemies/bom_bird_detector_collision.h"
#include "game/enemies/bom_bird_health.h"
#include "game/enemies/bomb_bird_checker.h"
#include "game/enemies/bombird_enemy.h"
#include "game/enemies/component_enemy.h"
#include "game/flow/game_over_script.h"
#include "game/items/drop_item.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/street_layout.h"

namespace dash::game {
namespace {

// Birds fly at chest height, where the fighter's ray and blows reach them: a template lifts
// itself there from the street line the spawner puts enemies on.
constexpr float kFlightHeight = StreetLayout::kGroundY + 1.1f;

// Replaces only the height, keeping the x and z at which the object was placed.
void FlyAtChestHeight(GameObject& root) {
  const Vec3 at = root.transform().position();
  root.transform().SetPosition({at.x, kFlightHeight, at.z});
}

// What may differ between the objects AddBird makes. The rows further down fill it by position, so
// a field added or moved here means changing each of them.
struct BirdTuning {
  const char* name;
  int health;
  float moveSpeed;
  float size;
  bool isVenkoSkill;
  bool shotLook;
};

BombirdEnemy& AddBird(GameObject& root, const BirdTuning& t) {
  FlyAtChestHeight(root);
  // The scale reaches the child added below as well: at size 1.3 the ray's starting point sits
  // 0.52 to the left of the centre instead of 0.4.
  root.transform().SetLocalScale({t.size, t.size, 1});
  root.set_tag("Enemy");
  root.set_layer(GameLayers::kEnemy);
  auto& body = root.AddComponent<Rigidbody2D>();
  // Without gravity the bird stays at the flight height set above.
  body.set_gravityScale(0);
  root.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.8f}, Vec2{}, true);
  AnimatorController c;
  // The dart's look is given its "Explosion" state here, because the two events that follow are
  // attached to that name whichever look is used.
  if (t.shotLook) {
    art::AddEnemyShotStates(c);
    c.State("Explosion", 0.2f);
  } else {
    art::AddBombBirdStates(c);
  }
  // The time is a fraction of the clip, not seconds, so "BombBirdDie" comes before the "Remove" at
  // the end however long the clip is.
  EventAt(c, "Explosion", 0.6f, "BombBirdDie");
  EventAtEnd(c, "Explosion", "Remove");
  root.AddComponent<Animator>(std::move(c).Share());
  if (t.shotLook) {
    root.AddComponent<art::EnemyShotArt>();
  } else {
    root.AddComponent<art::BombBirdArt>();
  }
  // Half of the 0.8 box width to the left, so the ray starts at the box's edge and not inside the
  // bird.
  GameObject& beak = root.runtime().CreateObject("rayOrigion", &root.transform());
  beak.transform().SetLocalPosition({-0.4f, 0, 0});

  auto& bird = root.AddComponent<BombirdEnemy>();
  bird.rayOrigion = &beak.transform();
  bird.attackLength = 0.6f;
  bird.moveSpeed = t.moveSpeed;
  bird.health = t.health;
  bird.isVenkoSkill = t.isVenkoSkill;
  bird.deltaXPullBack = 1;
  bird.speedPullBack = 5;
  bird.colors = {Color::Hex(0xFF8A5C), Color::Hex(0xFF4D6A)};
  bird.stunCooldowns = {0.4f, 0.3f};
  auto& drop = root.AddComponent<DropItem>();
  drop.percentLife = 0.03f;
  drop.percentKunai = 0.15f;
  drop.percentCoin = 0.6f;
  drop.percentMana = 0.65f;
  drop.coinValue = 5;
  root.AddComponent<AutoDestroyScript>();
  root.AddComponent<GameOverScript>();
  return bird;
}

}  // namespace

Prefab MultiHitBombBird() {
  return {"BombBird", [](GameObject& root) {
            AddBird(root, {"BombBird", 2, 2.2f, 1.0f, false, false});
          }};
}

// Differs from MultiHitBombBird only in its name and its scale, 1.3 against 1.0.
Prefab BigBombBird() {
  return {"BigBombBird", [](GameObject& root) {
            AddBird(root, {"BigBombBird", 2, 2.2f, 1.3f, false, false});
          }};
}

// The two flags are isVenkoSkill and then shotLook; this is the one row that sets them. One point
// of health, speed 4.0 and scale 0.6 make it weaker, faster and smaller than the birds.
Prefab DartShot() {
  return {"Dart", [](GameObject& root) { AddBird(root, {"Dart", 1, 4.0f, 0.6f, true, true}); }};
}

Prefab FlyingBomb() {
  return {"FlyingBomb", [](GameObject& root) {
            // The enemy kind of an assembled enemy hands strikes to the bomb's health, so a blow,
            // a kunai or a technique blows it up early, counted once.
            FlyAtChestHeight(root);
            root.set_tag("Enemy");
            root.set_layer(GameLayers::kEnemy);
            root.transform().SetLocalScale({0.75f, 0.75f, 1});
            auto& body = root.AddComponent<Rigidbody2D>();
            // Gravity does not pull a kinematic body, so no gravity scale is set as AddBird does.
            body.set_isKinematic(true);
            root.AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f}, Vec2{}, true);
            AnimatorController c;
            art::AddBombBirdStates(c);
            EventAtEnd(c, "Explosion", "Remove");
            root.AddComponent<Animator>(std::move(c).Share());
            root.AddComponent<art::BombBirdArt>().bodyColor = Color::Hex(0x3B2A4A);
            GameObject& front = root.runtime().CreateObject("pointStartRay", &root.transform());
            front.transform().SetLocalPosition({-0.45f, 0, 0});
            root.AddComponent<BomBird>();
            // Has to name a state of the controller built above, the one whose end sends "Remove".
            root.AddComponent<BomBirdHealth>().nameState = "Explosion";
            root.AddComponent<BomBirdDetectorCollision>().pointStartRay = &front.transform();
            root.AddComponent<ComponentEnemy>();
            root.AddComponent<GameOverScript>();
          }};
}

// Unlike FlyingBomb it takes neither the "Enemy" tag nor the enemy layer, and it does not lift
// itself to flight height, so it starts at the height where it is created.
Prefab VenkoThrownBomb() {
  return {"VenkoBomb", [](GameObject& root) {
            root.AddComponent<Rigidbody2D>().set_isKinematic(true);
            root.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.8f}, Vec2{}, true);
            AnimatorController c;
            art::AddBombBirdStates(c);
            EventAtEnd(c, "Explosion", "Remove");
            root.AddComponent<Animator>(std::move(c).Share());
            root.AddComponent<art::BombBirdArt>().bodyColor = Color::Hex(0x6B2E3A);
            GameObject& front = root.runtime().CreateObject("pointStartRay", &root.transform());
            front.transform().SetLocalPosition({-0.4f, 0, 0});
            root.AddComponent<BombirdVenkoThrow>();
            root.AddComponent<BombBirdOfVenko>().nameState = "Explosion";
            root.AddComponent<BomBirdFromVenkoDetector>().pointStartRay = &front.transform();
            root.AddComponent<BombBirdChecker>();
            root.AddComponent<GameOverScript>();
          }};
}

}  // namespace dash::game
