#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "game/data/data_script.h"
#include "game/enemies/enemy.h"
#include "game/fighter/health.h"
#include "game/flow/game_manager_test.h"
#include "game/items/drop_item.h"
#include "game/items/health_item.h"
#include "game/items/mana_item.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"
#include "tests/support/sim_world.h"

namespace dash::test {

// A street with the scene singletons an enemy talks to (store, spawner, run manager), named
// physics layers, and a trace recorder. Enemies are built without gravity so only the death kick
// moves their bodies.
class EnemyWorld {
 public:
  static constexpr int kEnemyLayer = 8;
  static constexpr int kDissapearLayer = 9;

  EnemyWorld() {
    game::EventTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
    rt().layers().Set(kEnemyLayer, "Enemy");
    rt().layers().Set(kDissapearLayer, "Dissapear");
    rt().CreateObject("Data").AddComponent<game::DataScript>();
    GameObject& spawnerObject = rt().CreateObject("Spawner");
    spawner = &spawnerObject.AddComponent<game::Spawner>();
    // Counting only: a running spawner would create (or count away) enemies of its own.
    spawner->set_enabled(false);
    GameObject& run = rt().CreateObject("GameController");
    run.set_tag("GameController");
    runManager = &run.AddComponent<game::GameManagerTest>();
    w.Step(1);
  }
  ~EnemyWorld() { game::EventTrace::SetSink({}); }

  Runtime& rt() { return w.rt(); }

  // The walker's states; "Attack" calls its blow at 0.3 s and ends at 0.5 s.
  static std::shared_ptr<const AnimatorController> WalkerController() {
    AnimatorController c;
    c.State("Running", 1).Loop();
    c.State("Idle", 1).Loop();
    c.State("Attack", 0.5f).Event(0.3f, "CastAttack").Event(0.5f, "FinishAttack");
    c.State("Defend", 0.2f);
    c.State("Dying", 5);
    c.State("Stun", 1).Loop();
    c.Default("Running");
    return std::move(c).Share();
  }

  // A walker at `x` facing left (or right), with a drop that never gives anything.
  game::Enemy& MakeEnemy(float x, bool facingRight = false, int health = 1) {
    Runtime::BuildScope scope(rt());
    GameObject& o = rt().CreateObject("Walker");
    o.set_tag("Enemy");
    o.set_layer(kEnemyLayer);
    o.transform().SetPosition({x, 0, 0});
    if (facingRight) o.transform().SetEulerAngles({0, 180, 0});
    auto& body = o.AddComponent<Rigidbody2D>();
    body.gravityScale = 0;
    o.AddComponent<BoxCollider2D>(Vec2{1, 2}, Vec2{0, 0}, true);
    o.AddComponent<Animator>(WalkerController());
    auto& drop = o.AddComponent<game::DropItem>();
    drop.percentLife = drop.percentKunai = drop.percentCoin = drop.percentMana = -1;
    auto& enemy = o.AddComponent<game::Enemy>();
    enemy.moveSpeed = 2;
    enemy.attackLength = 1;
    enemy.ATTACK_COOLDOWN = 1;
    enemy.health = health;
    enemy.deltaXPullBack = 1;
    enemy.speedPullBack = 5;
    enemy.stunCooldown = 0.5f;
    return enemy;
  }

  // The fighter: a solid box tagged "Player" with its health and item counters.
  GameObject& MakeFighter(float x) {
    Runtime::BuildScope scope(rt());
    GameObject& o = rt().CreateObject("Fighter");
    o.set_tag("Player");
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<BoxCollider2D>(Vec2{1, 2});
    o.AddComponent<game::Health>();
    o.AddComponent<game::HealthItem>();
    o.AddComponent<game::ManaItem>();
    return o;
  }

  int TraceCount(const std::string& needle) const {
    int n = 0;
    for (const std::string& line : trace) n += line.find(needle) != std::string::npos;
    return n;
  }

  SimWorld w;
  std::vector<std::string> trace;
  game::Spawner* spawner = nullptr;
  game::GameManagerTest* runManager = nullptr;
};

}  // namespace dash::test
