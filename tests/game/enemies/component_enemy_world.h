#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/enemies/component_enemy.h"
#include "game/enemies/component_enemy_parts.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_health.h"
#include "game/enemies/enemy_move.h"
#include "game/fighter/direction_control.h"
#include "tests/game/enemies/enemy_world.h"

namespace dash::test {

// The enemy street of EnemyWorld with assembled enemies on it. Bodies have no gravity so only
// death kicks move them; the fighter's blows are counted by its "fighter_hit" trace lines.
class ComponentEnemyWorld : public EnemyWorld {
 public:
  // Every state the assembled enemies of these tests play. The attack clip strikes at 0.3 s and
  // goes back to "Idle" at its end, so each attack start is a fresh clip.
  static std::shared_ptr<const AnimatorController> Controller() {
    AnimatorController c;
    c.State("Enter", 0.5f).Event(0.5f, "Appear");
    c.State("Running", 1).Loop();
    c.State("Idle", 1).Loop();
    c.State("Attack", 0.5f).Event(0.3f, "AttackEffect").Next("Idle");
    c.State("Damaged", 0.2f);
    c.State("Dying", 2);
    c.State("Stun", 1).Loop();
    c.State("Teleport", 0.5f).Event(0.1f, "Dissapear").Event(0.4f, "Teleport");
    c.State("Appear", 0.3f).Event(0.3f, "Appear");
    c.State("Stop", 1).Loop();
    c.State("PrepareAttack", 0.5f).Event(0.5f, "EnableMove");
    c.Default("Running");
    return std::move(c).Share();
  }

  static game::ComponentEnemyValues Values(int health = 1) {
    game::ComponentEnemyValues v;
    v.moveSpeed = 2;
    v.attackLength = 0.5f;
    v.missDelayTime = 0.3f;
    v.health = health;
    v.boxSize = {1, 2};
    v.boxOffset = {0, 0};
    v.rayOrigin = {0, 0};
    v.gravityScale = 0;
    return v;
  }

  // An assembled enemy at `x`, standing left of the fighter (turned half about y) or right.
  // `extra` adds the parts a named enemy brings, inside the same build.
  template <class Move = game::EnemyMove, class Detector = game::EnemyDetectorCollision,
            class Attack = game::EnemyAttack, class Health = game::EnemyHealth>
  game::ComponentEnemyPartsOf<Move, Detector, Attack, Health, game::ComponentEnemy> Make(
      float x, bool standsLeft, const game::ComponentEnemyValues& values,
      const std::function<void(GameObject&)>& extra = {}) {
    Runtime::BuildScope scope(rt());
    GameObject& o = rt().CreateObject("Assembled");
    o.transform().SetPosition({x, 0, 0});
    if (standsLeft) o.transform().SetEulerAngles({0, 180, 0});
    auto parts = game::AddComponentEnemyParts<Move, Detector, Attack, Health>(o, values);
    o.AddComponent<Animator>(Controller());
    if (extra) extra(o);
    return parts;
  }

  static float X(const Behaviour& b) { return b.transform().position().x; }
  static const std::string& State(const Behaviour& b) {
    return b.GetComponent<Animator>()->CurrentState();
  }
};

}  // namespace dash::test
