#pragma once

#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/vec.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/enemies/component_enemy.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_health.h"
#include "game/enemies/enemy_move.h"
#include "game/fighter/direction_control.h"
#include "game/items/drop_item.h"

namespace dash::game {

// The values of one assembled enemy's template.
struct ComponentEnemyValues {
  // Walking speed before the spawner's level factor (origionMoveSpeed and moveSpeed).
  float moveSpeed = 1.5f;
  // Reach beyond the front of the box (EnemyAttack.attackLength; the detector takes it).
  float attackLength = 0.5f;
  // Seconds a missed blow waits before walking again.
  float missDelayTime = 0.5f;
  int health = 1;
  // State names of the three action components.
  std::string walkState = "Running";
  std::string attackState = "Attack";
  std::string deathState = "Dying";
  // The trigger box, in the object's own frame (feet at the origin by default).
  Vec2 boxSize{0.7f, 1.7f};
  Vec2 boxOffset{0, 0.85f};
  // Where the sight ray starts, in the object's own frame (forward is -x).
  Vec2 rayOrigin{0, 0.9f};
  // Gravity of the body: 0 keeps a mid-height enemy where the spawner put it.
  float gravityScale = 1;
  // Walking and sight start switched off, for an entrance clip that calls Appear() at its end.
  bool waitForEntrance = false;
};

// What AddComponentEnemyParts made; the pointers are the classes asked for.
template <class Move, class Detector, class Attack, class Health, class Kind>
struct ComponentEnemyPartsOf {
  DirectionControl* directionControl = nullptr;
  Rigidbody2D* body = nullptr;
  BoxCollider2D* box = nullptr;
  DropItem* drop = nullptr;
  Transform* rayOrigion = nullptr;
  Move* move = nullptr;
  Detector* detector = nullptr;
  Attack* attack = nullptr;
  Health* health = nullptr;
  // Null when Kind is void (the caller brings its own enemy kind, e.g. a boss).
  std::conditional_t<std::is_void_v<Kind>, AbstractEnemy, Kind>* kind = nullptr;
};

using ComponentEnemyParts =
    ComponentEnemyPartsOf<EnemyMove, EnemyDetectorCollision, EnemyAttack, EnemyHealth,
                          ComponentEnemy>;

// Assembles an enemy from parts on `root`: tag "Enemy" (and layer "Enemy" when the scene names
// it), facing control, body, trigger box, drop, a "rayOrigion" child, walking, sight, attack,
// health and the enemy kind, in that order. Call it inside a build (a Prefab's build or a
// Runtime::BuildScope) so that every part exists before the create steps run; then add the
// animator, the look, the entrance and the off-screen remover. The drop gives nothing until its
// chances are set. Subclass parts go in the template arguments; Kind void adds no kind.
template <class Move = EnemyMove, class Detector = EnemyDetectorCollision,
          class Attack = EnemyAttack, class Health = EnemyHealth, class Kind = ComponentEnemy>
ComponentEnemyPartsOf<Move, Detector, Attack, Health, Kind> AddComponentEnemyParts(
    GameObject& root, const ComponentEnemyValues& values) {
  static_assert(std::is_base_of_v<EnemyMove, Move>);
  static_assert(std::is_base_of_v<EnemyDetectorCollision, Detector>);
  static_assert(std::is_base_of_v<EnemyAttack, Attack>);
  static_assert(std::is_base_of_v<EnemyHealth, Health>);
  static_assert(std::is_void_v<Kind> || std::is_base_of_v<AbstractEnemy, Kind>);

  ComponentEnemyPartsOf<Move, Detector, Attack, Health, Kind> parts;
  root.set_tag("Enemy");
  if (int layer = root.runtime().layers().NameToLayer("Enemy"); layer >= 0) root.set_layer(layer);

  parts.directionControl = &root.AddComponent<DirectionControl>();
  parts.body = &root.AddComponent<Rigidbody2D>();
  parts.body->gravityScale = values.gravityScale;
  parts.box = &root.AddComponent<BoxCollider2D>(values.boxSize, values.boxOffset, true);
  parts.drop = &root.AddComponent<DropItem>();
  parts.drop->percentLife = parts.drop->percentKunai = parts.drop->percentCoin =
      parts.drop->percentMana = -1;

  GameObject& eye = root.runtime().CreateObject("rayOrigion", &root.transform());
  eye.transform().SetLocalPosition({values.rayOrigin.x, values.rayOrigin.y, 0});
  parts.rayOrigion = &eye.transform();

  parts.move = &root.AddComponent<Move>();
  parts.move->nameState = values.walkState;
  parts.move->origionMoveSpeed = values.moveSpeed;
  parts.move->moveSpeed = values.moveSpeed;

  parts.detector = &root.AddComponent<Detector>();
  parts.detector->rayOrigionTransform = parts.rayOrigion;
  parts.detector->attackLength = values.attackLength;

  parts.attack = &root.AddComponent<Attack>();
  parts.attack->nameState = values.attackState;
  parts.attack->attackLength = values.attackLength;
  parts.attack->miss_delayTime = values.missDelayTime;

  parts.health = &root.AddComponent<Health>();
  parts.health->nameState = values.deathState;
  parts.health->health = values.health;

  if constexpr (!std::is_void_v<Kind>) parts.kind = &root.AddComponent<Kind>();

  if (values.waitForEntrance) {
    parts.move->set_enabled(false);
    parts.detector->set_enabled(false);
  }
  return parts;
}

}  // namespace dash::game
