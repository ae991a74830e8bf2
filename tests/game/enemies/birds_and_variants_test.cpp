#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/view/camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/enemies/appear_enemy.h"
#include "game/enemies/bom_bird.h"
#include "game/enemies/bom_bird_detector_collision.h"
#include "game/enemies/bom_bird_health.h"
#include "game/enemies/bombird_enemy.h"
#include "game/enemies/fast_attack_enemy.h"
#include "game/enemies/stopable_enemy.h"
#include "game/enemies/teleport_enemy.h"
#include "game/fighter/box_point_left.h"
#include "game/fighter/box_point_right.h"
#include "game/skills/controller_use_skill.h"
#include "tests/game/enemies/enemy_world.h"

namespace dash::test {
namespace {

using game::AppearEnemy;
using game::BomBird;
using game::BombirdEnemy;
using game::BomBirdHealth;
using game::Enemy;
using game::FastAttackEnemy;
using game::StopableEnemy;
using game::TeleportEnemy;

float X(const Behaviour& b) { return b.transform().position().x; }
const std::string& State(const Behaviour& b) { return b.GetComponent<Animator>()->CurrentState(); }
Color Tint(const Behaviour& b) { return b.GetComponent<SpriteRenderer>()->color; }

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The enemy world with builders for the new kinds, the fighter (whose blows are counted by the
// "fighter_hit" trace) and the street's box points.
class BirdsWorld : public EnemyWorld {
 public:
  // "Explosion" calls BombBirdDie at 0.4 s and removes the bird at 0.5 s.
  static std::shared_ptr<const AnimatorController> BirdController() {
    AnimatorController c;
    c.State("Fly", 1).Loop();
    c.State("Damaged", 0.2f);
    c.State("Idle", 1).Loop();
    c.State("Explosion", 0.5f).Event(0.4f, "BombBirdDie").Event(0.5f, "Remove");
    c.Default("Fly");
    return std::move(c).Share();
  }

  // The walker's states plus those of the variants. "Teleport" jumps at 0.2 s; "Appear" stands
  // the enemy up at 0.25 s; the entrance ends in Appear() at 0.5 s; "SkillAttack" shoots at 0.2 s
  // and finishes at 0.5 s; "PrepareAttack" sets the dash speed at 0.1 s.
  static std::shared_ptr<const AnimatorController> VariantController(const char* first) {
    AnimatorController c;
    c.State("Running", 1).Loop();
    c.State("Idle", 1).Loop();
    c.State("Attack", 0.5f).Event(0.3f, "CastAttack").Event(0.5f, "FinishAttack");
    c.State("Defend", 0.2f);
    c.State("Dying", 5);
    c.State("Stun", 1).Loop();
    c.State("Stop", 1).Loop();
    c.State("PrepareAttack", 0.3f).Event(0.1f, "SetFastMoveSpeed");
    c.State("Teleport", 0.3f).Event(0.2f, "Teleport");
    c.State("Appear", 0.3f).Event(0.25f, "SetNonTeleporting");
    c.State("Enter", 0.5f).Event(0.5f, "Appear");
    c.State("SkillAttack", 0.6f).Event(0.2f, "Shoot").Event(0.5f, "FinishSkillAttack");
    c.Default(first);
    return std::move(c).Share();
  }

  static void AddSprite(GameObject& o) {
    MeshBuilder shape;
    shape.Rectangle(-0.5f, -0.5f, 1, 1);
    o.AddComponent<SpriteRenderer>(MakeSprite(shape.Build()));
  }

  // A walker variant of kind T at `x`; `setup` fills its template values before it is created.
  template <class T>
  T& MakeVariant(float x, bool facingRight, const char* firstState,
                 const std::function<void(T&)>& setup = {}) {
    Runtime::BuildScope scope(rt());
    GameObject& o = rt().CreateObject("Variant");
    o.set_tag("Enemy");
    o.set_layer(kEnemyLayer);
    o.transform().SetPosition({x, 0, 0});
    if (facingRight) o.transform().SetEulerAngles({0, 180, 0});
    o.AddComponent<Rigidbody2D>().gravityScale = 0;
    o.AddComponent<BoxCollider2D>(Vec2{1, 2}, Vec2{0, 0}, true);
    o.AddComponent<Animator>(VariantController(firstState));
    auto& drop = o.AddComponent<game::DropItem>();
    drop.percentLife = drop.percentKunai = drop.percentCoin = drop.percentMana = -1;
    T& enemy = o.AddComponent<T>();
    enemy.moveSpeed = 2;
    enemy.attackLength = 0.5f;
    enemy.ATTACK_COOLDOWN = 1;
    enemy.deltaXPullBack = 1;
    enemy.speedPullBack = 5;
    enemy.stunCooldown = 0.5f;
    if (setup) setup(enemy);
    return enemy;
  }

  // A wave bird of `health` blows at `x`, tinted red then blue by its first two blows and stunned
  // 0.5 s then 1 s.
  static Prefab BirdTemplate(int health, bool venko, float moveSpeed = 2) {
    return {"BombirdEnemy", [=](GameObject& o) {
              o.set_tag("Enemy");
              o.set_layer(kEnemyLayer);
              o.AddComponent<Rigidbody2D>().gravityScale = 0;
              o.AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{0, 0}, true);
              o.AddComponent<Animator>(BirdController());
              auto& drop = o.AddComponent<game::DropItem>();
              drop.percentCoin = 1;  // a drop would always give coins: birds must not roll
              drop.coinValue = 5;
              AddSprite(o);
              auto& bird = o.AddComponent<BombirdEnemy>();
              bird.attackLength = 0.6f;
              bird.moveSpeed = moveSpeed;
              bird.health = health;
              bird.isVenkoSkill = venko;
              bird.deltaXPullBack = 1;
              bird.speedPullBack = 5;
              bird.colors = {kRed, kBlue};
              bird.stunCooldowns = {0.5f, 1.0f};
            }};
  }

  BombirdEnemy& MakeBird(float x, int health, bool venko = false, bool facingRight = false) {
    Rotation facing = facingRight ? Rotation::Euler({0, 180, 0}) : Rotation{};
    GameObject& o = rt().Instantiate(BirdTemplate(health, venko), {x, 0, 0}, facing);
    return *o.GetComponent<BombirdEnemy>();
  }

  // The flying bomb: a 1-unit trigger box, its ray starting at its front edge (its own -x; the
  // creator turns a bomb that comes from the left).
  static Prefab BomBirdTemplate() {
    return {"BomBird", [](GameObject& o) {
              o.set_tag("Enemy");
              auto& body = o.AddComponent<Rigidbody2D>();
              body.set_isKinematic(true);
              o.AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{0, 0}, true);
              AnimatorController c;
              c.State("Fly", 1).Loop();
              c.State("Explosion", 0.5f).Event(0.5f, "Remove");
              c.Default("Fly");
              o.AddComponent<Animator>(std::move(c).Share());
              AddSprite(o);
              o.AddComponent<BomBird>().moveSpeed = BomBird::kFixedSpeed;
              o.AddComponent<BomBirdHealth>().nameState = "Explosion";
              auto& detector = o.AddComponent<game::BomBirdDetectorCollision>();
              GameObject& front = o.runtime().CreateObject("RayStart");
              front.transform().SetParent(&o.transform());
              front.transform().SetLocalPosition({-0.5f, 0, 0});
              detector.pointStartRay = &front.transform();
            }};
  }

  BomBird& MakeBomBird(float x, float y = 0, bool fromLeft = false) {
    Rotation facing = fromLeft ? Rotation::Euler({0, 180, 0}) : Rotation{};
    GameObject& o = rt().Instantiate(BomBirdTemplate(), {x, y, 0}, facing);
    return *o.GetComponent<BomBird>();
  }

  GameObject& MakeHittableFighter(float x) {
    GameObject& f = MakeFighter(x);
    // Unhittable for no time at all, so every blow that reaches it shows in the trace.
    f.GetComponent<game::Health>()->INVISiBLE_COOLDOWN = 0;
    return f;
  }

  void MakeBoxPoints(float halfWidth) {
    for (bool right : {false, true}) {
      GameObject& point = rt().CreateObject(right ? "BoxPointRight" : "BoxPointLeft");
      point.set_tag(right ? "BoxPointRight" : "BoxPointLeft");
      point.transform().SetPosition({right ? halfWidth : -halfWidth, 0, 0});
      point.AddComponent<BoxCollider2D>(Vec2{0.5f, 4}, Vec2{}, true);
      if (right) {
        point.AddComponent<game::BoxPointRight>();
      } else {
        point.AddComponent<game::BoxPointLeft>();
      }
    }
  }

  int Hits() const { return TraceCount("\"fighter_hit\""); }
  int Deaths() const { return TraceCount("\"enemy_died\""); }
};

// ---- BombirdEnemy ------------------------------------------------------------------------------

// Health 3: each blow short of the last tints the bird with its entry, slides it back (one unit
// more each time), stuns it for its entry and leaves it 20 % faster; the last blows it up.
TEST(BombirdEnemyBlows, EachBlowTintsStunsAndSpeedsUpTheLastExplodes) {
  BirdsWorld e;
  BombirdEnemy& bird = e.MakeBird(0, 3);
  e.w.Step(1);
  const float x0 = X(bird);
  ASSERT_LT(x0, 0);  // flies toward its facing (left)

  bird.Dying();
  EXPECT_EQ(Tint(bird), kRed);
  EXPECT_EQ(State(bird), "Damaged");
  EXPECT_TRUE(bird.isStun);
  e.w.Seconds(0.25f);
  EXPECT_NEAR(X(bird) - x0, 1, 5.0f / 60 + 1e-3f);  // slid back 1 unit
  e.w.Seconds(0.25f);
  EXPECT_EQ(State(bird), "Idle");
  EXPECT_FALSE(bird.isRunning);
  e.w.Seconds(0.3f);  // 0.8 s: slide 0.2 + 0.2 + 0.4 of the 0.5 s stun
  EXPECT_TRUE(bird.isStun);
  e.w.Seconds(0.2f);
  EXPECT_FALSE(bird.isStun);
  EXPECT_EQ(State(bird), "Fly");
  EXPECT_FLOAT_EQ(bird.moveSpeed, 2.4f);
  EXPECT_FLOAT_EQ(bird.deltaXPullBack, 2);

  const float x1 = X(bird);
  bird.Dying();
  EXPECT_EQ(Tint(bird), kBlue);
  e.w.Seconds(0.5f);
  EXPECT_NEAR(X(bird) - x1, 2, 5.0f / 60 + 2.4f / 60 + 1e-3f);
  e.w.Seconds(0.9f);  // 1.4 s: slide 0.4 + 0.2 + 0.8 of the 1 s stun
  EXPECT_TRUE(bird.isStun);
  e.w.Seconds(0.3f);
  EXPECT_FALSE(bird.isStun);
  EXPECT_FLOAT_EQ(bird.moveSpeed, 2 * 1.44f);
  EXPECT_FLOAT_EQ(bird.deltaXPullBack, 3);
  EXPECT_FALSE(bird.isDie);
  EXPECT_EQ(e.spawner->numberEnemyKilled, 0);

  Ref<GameObject> body(bird.gameObject());
  bird.Dying();
  EXPECT_TRUE(bird.isDie);
  EXPECT_EQ(Tint(bird), Color::White());
  EXPECT_EQ(State(bird), "Explosion");
  EXPECT_EQ(bird.tag(), "Dissapear");
  EXPECT_EQ(e.runManager->score, 0);  // a wave bird counts, it does not score
  EXPECT_EQ(e.spawner->numberEnemyKilled, 0);
  e.w.Seconds(0.45f);
  EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
  e.w.Seconds(0.1f);
  EXPECT_FALSE(body);
  EXPECT_EQ(e.runManager->score, 0);
  EXPECT_EQ(e.runManager->currentCoin, 0);
  EXPECT_EQ(e.Deaths(), 1);
}

// A technique kill during a push-back ends the slide of a left-facing bird at once.
TEST(BombirdEnemyBlows, TechniqueKillDuringThePushBackStopsTheSlide) {
  BirdsWorld e;
  BombirdEnemy& bird = e.MakeBird(0, 2);
  e.w.Step(1);
  bird.Dying();
  e.w.Step(3);
  const float x = X(bird);
  bird.DyingBySkill();
  e.w.Seconds(0.3f);
  EXPECT_FLOAT_EQ(X(bird), x);
}

struct BirdKillCase {
  const char* name;
  std::function<void(BombirdEnemy&)> kill;
};

// Techniques, the kick and a stun blow a bird of any health up at once: no drop, no kick of the
// body. A thrown bird scores at its death; a wave bird counts toward the wave at the end of its
// explosion instead. Never both, and never twice.
TEST(BombirdEnemyKills, KillAtOnceScoresOrCountsOnce) {
  const BirdKillCase cases[] = {
      {"stun", [](BombirdEnemy& b) { b.Stun(); }},
      {"skill", [](BombirdEnemy& b) { b.DyingBySkill(); }},
      {"skill with force", [](BombirdEnemy& b) { b.DyingBySkill(1000, 200); }},
      {"kick", [](BombirdEnemy& b) { b.DyingByFennickSkill(); }},
  };
  for (const BirdKillCase& c : cases) {
    for (bool venko : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (venko ? ", thrown" : ", wave"));
      BirdsWorld e;
      BombirdEnemy& bird = e.MakeBird(0, 3, venko);
      e.w.Step(1);
      c.kill(bird);
      bird.Dying();
      bird.Stun();
      bird.DyingBySkill();
      bird.DyingBySkill(500, 500);
      bird.DyingByFennickSkill();
      EXPECT_TRUE(bird.isDie);
      EXPECT_EQ(State(bird), "Explosion");
      EXPECT_EQ(bird.tag(), "Dissapear");
      EXPECT_EQ(Tint(bird), Color::White());
      EXPECT_EQ(bird.health, 3);
      EXPECT_EQ(e.runManager->score, venko ? 1 : 0);
      const float x = X(bird);
      e.w.Seconds(0.42f);  // past BombBirdDie
      bird.BombBirdDie();  // a repeated event counts nothing more
      EXPECT_FLOAT_EQ(X(bird), x);
      EXPECT_EQ(bird.GetComponent<Rigidbody2D>()->velocity(), (Vec2{0, 0}));
      EXPECT_EQ(e.spawner->numberEnemyKilled, venko ? 0 : 1);
      EXPECT_EQ(e.runManager->score, venko ? 1 : 0);
      EXPECT_EQ(e.runManager->currentCoin, 0);
      EXPECT_EQ(e.Deaths(), 1);
    }
  }
}

// It flies at the fighter whatever the level's factor, explodes on it once, from the side it
// came from, and a wave bird is counted by its explosion's end without scoring.
TEST(BombirdEnemyFlight, ExplodesOnTheFighterOnceAndCountsWithoutScoring) {
  for (bool facingRight : {false, true}) {
    SCOPED_TRACE(facingRight ? "from the left" : "from the right");
    BirdsWorld e;
    const float ahead = facingRight ? 1.0f : -1.0f;
    e.MakeHittableFighter(3 * ahead);
    BombirdEnemy& bird = e.MakeBird(0, 3, false, facingRight);
    bird.gameObject().SendMessage("IncreaseSpeed", 2.0f);
    ASSERT_FLOAT_EQ(bird.moveSpeed, 2);
    e.w.Seconds(0.5f);
    EXPECT_NEAR(X(bird), ahead, 2.0f / 60 + 1e-3f);
    EXPECT_EQ(e.Hits(), 0);
    e.w.Seconds(0.5f);  // the fighter's edge (2.5) is within the 0.6 sight at x 1.9
    EXPECT_EQ(e.Hits(), 1);
    EXPECT_EQ(e.TraceCount(facingRight ? "\"from\":\"left\"" : "\"from\":\"right\""), 1);
    EXPECT_TRUE(bird.isDie);
    EXPECT_EQ(State(bird), "Explosion");
    const float stoppedAt = X(bird);
    e.w.Seconds(0.2f);
    EXPECT_EQ(e.Hits(), 1);
    EXPECT_FLOAT_EQ(X(bird), stoppedAt);
    e.w.Seconds(0.4f);
    EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
    EXPECT_EQ(e.runManager->score, 0);
    EXPECT_EQ(e.Deaths(), 1);
  }
}

TEST(BombirdEnemyFlight, FarBoxPointSendsItRoundToItsOwnSide) {
  BirdsWorld e;
  e.MakeBoxPoints(10);
  BombirdEnemy& bird = e.MakeBird(-9.2f, 1);
  e.w.Seconds(0.5f);
  EXPECT_GT(X(bird), 9);
  EXPECT_EQ(bird.GetDirection(), "left");
}

// ---- BomBird -----------------------------------------------------------------------------------

// Speed 5 whatever it is told; height 0; flies from its side at the fighter and explodes on it
// once; the blown-up bomb is counted and scored once when its clip removes it.
TEST(BomBirdFlight, FixedSpeedAtHeightZeroHurtsTheFighterOnce) {
  for (const char* side : {"right", "left"}) {
    SCOPED_TRACE(side);
    BirdsWorld e;
    const bool fromRight = std::string(side) == "right";
    const float toward = fromRight ? -1.0f : 1.0f;
    e.MakeHittableFighter(3 * toward);
    BomBird& bird = e.MakeBomBird(0, 1.5f, !fromRight);
    Ref<GameObject> body(bird.gameObject());
    body->SendMessage("SetSide", std::string(side));
    EXPECT_EQ(bird.detector->rayDirection, (Vec2{toward, 0}));
    body->SendMessage("IncreaseSpeed", 1.5f);
    EXPECT_FLOAT_EQ(bird.moveSpeed, 5);
    bird.moveSpeed = 2;
    body->SendMessage("SetSpeed", 9.0f);
    EXPECT_FLOAT_EQ(bird.moveSpeed, 5);
    e.w.Step(1);
    EXPECT_FLOAT_EQ(bird.transform().position().y, 0);
    e.w.Seconds(0.2f);
    EXPECT_NEAR(X(bird), toward * 1.0f, 5.0f / 60 + 1e-3f);
    EXPECT_EQ(e.Hits(), 0);
    e.w.Seconds(0.3f);  // its front reaches the fighter's edge 2 units out after 0.4 s
    EXPECT_EQ(e.Hits(), 1);
    EXPECT_EQ(e.TraceCount(std::string("\"from\":\"") + side + "\""), 1);
    EXPECT_TRUE(bird.isExplosion);
    const float stoppedAt = X(bird);
    e.w.Seconds(0.2f);
    EXPECT_EQ(e.Hits(), 1);
    EXPECT_FLOAT_EQ(X(bird), stoppedAt);
    EXPECT_EQ(e.spawner->numberEnemyKilled, 0);
    e.w.Seconds(0.4f);
    EXPECT_FALSE(body);
    EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
    EXPECT_EQ(e.runManager->score, 1);
    EXPECT_EQ(e.Deaths(), 1);
  }
}

struct CrossingCase {
  const char* name;
  const char* tag;
  bool objectDestroyed;
};

// A kunai or a technique object crossing the bomb's ray blows it up: explosion, score and kill
// once; the kunai goes with it, the technique object stays.
TEST(BomBirdRay, KunaiAndTechniqueObjectsDestroyIt) {
  const CrossingCase cases[] = {{"kunai", "Kunai", true}, {"technique", "Skill", false}};
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE(c.name);
    BirdsWorld e;
    BomBird& bird = e.MakeBomBird(0);
    GameObject& thrown = e.rt().CreateObject(c.name);
    thrown.set_tag(c.tag);
    thrown.transform().SetPosition({-1.2f, 0, 0});
    thrown.AddComponent<BoxCollider2D>(Vec2{0.4f, 0.6f}, Vec2{}, true);
    Ref<GameObject> object(thrown);
    Ref<GameObject> body(bird.gameObject());
    e.w.Seconds(0.05f);
    EXPECT_FALSE(bird.isExplosion);
    e.w.Seconds(0.1f);  // the 0.1 ray reaches x -1 once the front is at -0.9
    EXPECT_TRUE(bird.isExplosion);
    EXPECT_TRUE(bird.GetComponent<BomBirdHealth>()->isDie);
    EXPECT_EQ(bird.tag(), "Dissapear");
    EXPECT_EQ(State(bird), "Explosion");
    EXPECT_EQ(static_cast<bool>(object), !c.objectDestroyed);
    EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
    EXPECT_EQ(e.runManager->score, 1);
    e.w.Seconds(0.6f);
    EXPECT_FALSE(body);
    EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
    EXPECT_EQ(e.runManager->score, 1);
    EXPECT_EQ(e.Deaths(), 1);
  }
}

// Every way a bomb goes counts it once: leaving the screen, or striking a live enemy it flies
// into (the thrown item's rule), which then dies of the blow and is counted too.
TEST(BomBirdCount, EscapedOrCrashedBombsCountOnce) {
  {
    SCOPED_TRACE("leaves the screen");
    BirdsWorld e;
    e.rt().CreateObject("Camera").AddComponent<Camera>().orthographicSize = 5;
    BomBird& bird = e.MakeBomBird(0);
    Ref<GameObject> body(bird.gameObject());
    e.w.Step(2);
    bird.transform().SetPosition({30, 0, 0});
    e.w.Step(2);
    EXPECT_FALSE(body);
    EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
    EXPECT_EQ(e.runManager->score, 1);
    EXPECT_EQ(e.TraceCount("\"how\":\"offscreen\""), 1);
  }
  {
    SCOPED_TRACE("flies into a walker");
    BirdsWorld e;
    Enemy& walker = e.MakeEnemy(-2);
    walker.moveSpeed = 0;
    BomBird& bird = e.MakeBomBird(0);
    Ref<GameObject> body(bird.gameObject());
    e.w.Seconds(0.5f);
    EXPECT_FALSE(body);
    EXPECT_TRUE(walker.isDie);
    EXPECT_EQ(e.spawner->numberEnemyKilled, 2);
    EXPECT_EQ(e.Deaths(), 2);
  }
}

// ---- FastAttackEnemy ---------------------------------------------------------------------------

// Stops once 3 to 4.5 units out, waits, dashes through hitting once per pass; the wrap-around
// re-arms the hit for the next pass.
TEST(FastAttackEnemyDash, StopsOnceDashesThroughAndHitsOncePerPass) {
  BirdsWorld e;
  e.MakeBoxPoints(16);
  e.MakeHittableFighter(-10);  // its right edge at -9.5
  FastAttackEnemy& enemy = e.MakeVariant<FastAttackEnemy>(0, false, "Running", [](auto& f) {
    f.isRunning = true;
    f.moveSpeed = 3;
    f.timeBeforeFastAttack = 0.5f;
    f.fastAttackLength = 0.6f;
    f.fastAttackSpeed = 12;
  });
  e.w.Step(1);
  const float stopAt = enemy.distanceWhenStop;
  EXPECT_GE(stopAt, 3);
  EXPECT_LE(stopAt, 4.5f);
  EXPECT_FLOAT_EQ(enemy.attackLength, stopAt);

  int frames = 0;
  while (!enemy.hasStop && frames++ < 300) e.w.Step(1);
  ASSERT_TRUE(enemy.hasStop);
  EXPECT_EQ(State(enemy), "Stop");
  EXPECT_NEAR(X(enemy) - (-9.5f), stopAt, 3.0f / 60 + 1e-3f);
  EXPECT_FLOAT_EQ(enemy.attackLength, 0.4f);
  const float stoppedAt = X(enemy);
  e.w.Seconds(0.45f);
  EXPECT_FLOAT_EQ(X(enemy), stoppedAt);
  EXPECT_EQ(e.Hits(), 0);
  e.w.Seconds(0.1f);
  EXPECT_EQ(State(enemy), "PrepareAttack");
  EXPECT_FLOAT_EQ(enemy.attackLength, 0.6f);
  e.w.Seconds(0.1f);
  EXPECT_FLOAT_EQ(enemy.moveSpeed, 12);

  e.w.Seconds(0.5f);  // through the fighter and on
  EXPECT_LT(X(enemy), -11);
  EXPECT_EQ(e.Hits(), 1);
  EXPECT_EQ(e.TraceCount("\"from\":\"right\""), 1);
  EXPECT_FALSE(enemy.isAttacking);

  // Round the street: from the right box point it comes in again and hits a second time.
  frames = 0;
  while (X(enemy) < 0 && frames++ < 120) e.w.Step(1);
  EXPECT_GT(X(enemy), 14);
  EXPECT_EQ(e.Hits(), 1);
  e.w.Seconds(2.5f);
  EXPECT_EQ(e.Hits(), 2);
}

// ---- StopableEnemy -----------------------------------------------------------------------------

// The draw happens when the enemy is created: a stop distance of 2.3 to 2.8 in about 70 % of
// spawns (the sight then reaches that far), the template's sight otherwise.
TEST(StopableEnemyDraw, SevenInTenHesitateAtTwoPointThreeToTwoPointEight) {
  BirdsWorld e;
  int stopable = 0;
  constexpr int kSpawns = 400;
  for (int i = 0; i < kSpawns; ++i) {
    StopableEnemy& enemy = e.MakeVariant<StopableEnemy>(50, false, "Running");
    EXPECT_GE(enemy.distanceWhenStop, 2.3f);
    EXPECT_LE(enemy.distanceWhenStop, 2.8f);
    EXPECT_FLOAT_EQ(enemy.attackLength, enemy.isStopable ? enemy.distanceWhenStop : 0.5f);
    stopable += enemy.isStopable;
    e.rt().Destroy(enemy.gameObject());
  }
  EXPECT_GT(stopable, kSpawns * 0.62);
  EXPECT_LT(stopable, kSpawns * 0.78);
}

// A hesitating enemy stands 0.3 s at its stop distance, then closes in at the template's own
// speed (the level's factor came after its draw) and strikes from its template reach.
TEST(StopableEnemyWalk, HesitatesOnceThenClosesInAtTheUnscaledSpeed) {
  BirdsWorld e;
  e.MakeHittableFighter(-10);  // edge at -9.5
  StopableEnemy* enemy = nullptr;
  for (int i = 0; i < 20 && !enemy; ++i) {
    StopableEnemy& candidate = e.MakeVariant<StopableEnemy>(
        0, false, "Running", [](auto& s) { s.originalAttackLength = 0.5f; });
    if (candidate.isStopable) {
      enemy = &candidate;
    } else {
      e.rt().Destroy(candidate.gameObject());
    }
  }
  ASSERT_NE(enemy, nullptr);
  enemy->gameObject().SendMessage("IncreaseSpeed", 2.0f);
  EXPECT_FLOAT_EQ(enemy->moveSpeed, 4);
  EXPECT_FLOAT_EQ(enemy->originalSpeed, 2);

  int frames = 0;
  while (!enemy->hasStop && frames++ < 300) e.w.Step(1);
  ASSERT_TRUE(enemy->hasStop);
  EXPECT_NEAR(X(*enemy) - (-9.5f), enemy->distanceWhenStop, 4.0f / 60 + 1e-3f);
  EXPECT_FALSE(enemy->isNearPlayer);
  const float stoppedAt = X(*enemy);
  e.w.Seconds(0.25f);
  EXPECT_FLOAT_EQ(X(*enemy), stoppedAt);
  e.w.Seconds(0.1f);
  const float walkFrom = X(*enemy);
  e.w.Seconds(0.25f);
  EXPECT_NEAR((walkFrom - X(*enemy)) / 0.25f, 2, 0.1f);

  e.w.Seconds(1.5f);
  EXPECT_NEAR(X(*enemy) - (-9.5f), 0.5f, 2.0f / 60 + 1e-3f);
  EXPECT_TRUE(enemy->isNearPlayer);
  EXPECT_EQ(e.Hits(), 1);
}

// A non-hesitating enemy walks straight in at the scaled speed; after a blow of its own it
// waits until its cooldown is under 0.5 s before it follows a fighter who stepped away.
TEST(StopableEnemyWalk, WithoutTheStopItWalksInAndFollowsOnlyNearTheEndOfItsCooldown) {
  BirdsWorld e;
  GameObject& fighter = e.MakeHittableFighter(-3);  // edge at -2.5
  StopableEnemy* enemy = nullptr;
  for (int i = 0; i < 20 && !enemy; ++i) {
    StopableEnemy& candidate = e.MakeVariant<StopableEnemy>(0, false, "Running");
    if (!candidate.isStopable) {
      enemy = &candidate;
    } else {
      e.rt().Destroy(candidate.gameObject());
    }
  }
  ASSERT_NE(enemy, nullptr);
  enemy->gameObject().SendMessage("IncreaseSpeed", 2.0f);
  e.w.Seconds(0.25f);
  EXPECT_NEAR(X(*enemy), -1, 4.0f / 60 + 1e-3f);
  EXPECT_FALSE(enemy->hasStop);
  e.w.Seconds(0.3f);
  EXPECT_TRUE(enemy->isNearPlayer);
  EXPECT_TRUE(enemy->isAttacking);
  e.w.Seconds(0.5f);  // past the blow (cooldown 1 s from there) and the clip's end
  EXPECT_EQ(e.Hits(), 1);
  ASSERT_FALSE(enemy->isAttacking);
  const float standAt = X(*enemy);
  fighter.transform().SetPosition({-8, 0, 0});
  e.w.Seconds(0.2f);
  EXPECT_FLOAT_EQ(X(*enemy), standAt);  // cooldown still above 0.5
  EXPECT_FALSE(enemy->isRunning);
  e.w.Seconds(0.4f);
  EXPECT_TRUE(enemy->isRunning);
  EXPECT_LT(X(*enemy), standAt);
}

// ---- TeleportEnemy -----------------------------------------------------------------------------

// A non-fatal blow: it passes out of reach ("Dissapear"), is not pushed back nor stunned,
// reappears teleportDistance beyond the fighter facing it, and is an "Enemy" again once it
// stands; the second blow kills it, counted once straight into the spawner's count.
TEST(TeleportEnemyBlink, BlinksToTheFarSideThenDiesOnTheSecondBlow) {
  for (bool facingRight : {false, true}) {
    SCOPED_TRACE(facingRight ? "facing right" : "facing left");
    BirdsWorld e;
    const float ahead = facingRight ? 1.0f : -1.0f;
    GameObject& fighter = e.MakeHittableFighter(0);
    fighter.AddComponent<game::ControllerUseSkill>();
    e.spawner->enemyInWaveInCurrentLevel = 1;
    const int level = e.spawner->currentLevel;
    TeleportEnemy& enemy =
        e.MakeVariant<TeleportEnemy>(-2 * ahead, facingRight, "Running", [](auto& t) {
          t.health = 2;
          t.moveSpeed = 0.5f;
          t.teleportDistance = 3;
        });
    e.w.Step(1);
    enemy.Dying();
    EXPECT_EQ(enemy.tag(), "Dissapear");
    EXPECT_EQ(State(enemy), "Teleport");
    EXPECT_TRUE(enemy.isTeleporting);
    EXPECT_FALSE(enemy.isStun);
    EXPECT_FALSE(enemy.isDie);
    const float struckAt = X(enemy);
    e.w.Seconds(0.15f);
    EXPECT_FLOAT_EQ(X(enemy), struckAt);
    e.w.Seconds(0.1f);
    EXPECT_FLOAT_EQ(X(enemy), 3 * ahead);
    EXPECT_EQ(enemy.GetDirection(), facingRight ? "left" : "right");
    EXPECT_EQ(State(enemy), "Appear");
    EXPECT_EQ(enemy.tag(), "Dissapear");
    e.w.Seconds(0.3f);
    EXPECT_EQ(enemy.tag(), "Enemy");
    EXPECT_FALSE(enemy.isTeleporting);
    e.w.Seconds(0.5f);
    EXPECT_LT(X(enemy) * ahead, 3);  // walking back toward the fighter
    EXPECT_EQ(e.spawner->numberEnemyKilled, 0);

    enemy.Dying();
    enemy.Dying();
    enemy.DyingBySkill();
    EXPECT_TRUE(enemy.isDie);
    EXPECT_EQ(State(enemy), "Dying");
    EXPECT_EQ(e.spawner->currentLevel, level + 1);  // the wave of one was cleared
    EXPECT_EQ(e.spawner->numberEnemyKilled, 0);
    EXPECT_EQ(e.runManager->score, 1);
    EXPECT_EQ(e.Deaths(), 1);
  }
}

// A blow that interrupts its attack still lets it walk again after the blink.
TEST(TeleportEnemyBlink, BlowDuringAnAttackDoesNotFreezeIt) {
  BirdsWorld e;
  e.MakeHittableFighter(0).AddComponent<game::ControllerUseSkill>();
  TeleportEnemy& enemy = e.MakeVariant<TeleportEnemy>(1.2f, false, "Running", [](auto& t) {
    t.health = 2;
    t.teleportDistance = 3;
  });
  e.w.Seconds(0.2f);
  ASSERT_TRUE(enemy.isAttacking);
  enemy.Dying();
  e.w.Seconds(0.6f);
  ASSERT_FALSE(enemy.isTeleporting);
  const float x = X(enemy);
  e.w.Seconds(0.3f);
  EXPECT_GT(X(enemy), x);
}

// A fighter who dashed past the landing spot while it reappeared is walked toward, not away from.
TEST(TeleportEnemyBlink, StandsFacingAFighterWhoMovedPastItsLandingSpot) {
  BirdsWorld e;
  GameObject& fighter = e.MakeHittableFighter(0);
  fighter.AddComponent<game::ControllerUseSkill>();
  TeleportEnemy& enemy = e.MakeVariant<TeleportEnemy>(2, false, "Running", [](auto& t) {
    t.health = 2;
    t.moveSpeed = 0.5f;
    t.teleportDistance = 3;
  });
  e.w.Step(1);
  enemy.Dying();
  e.w.Seconds(0.25f);
  ASSERT_FLOAT_EQ(X(enemy), -3);
  ASSERT_EQ(State(enemy), "Appear");
  fighter.transform().SetPosition({-5, 0, 0});  // a technique's dash, past the enemy
  e.w.Seconds(0.3f);
  ASSERT_FALSE(enemy.isTeleporting);
  EXPECT_EQ(enemy.GetDirection(), "left");
  const float x = X(enemy);
  e.w.Seconds(0.5f);
  EXPECT_LT(X(enemy), x);
}

// ---- AppearEnemy -------------------------------------------------------------------------------

// A template that only counts the copies made of it.
Prefab Counted(const char* name, std::shared_ptr<int> made) {
  return {name, [made](GameObject&) { ++*made; }};
}

struct EntranceCase {
  const char* name;
  float percentSkillAttack;
  bool shoots;
};

// Nothing happens until the entrance is over; the entrance either shoots first (the shot at the
// shooting point, then half a second until it may walk) or stands at once. It sets off only once
// its cooldown is under 0.5 s.
TEST(AppearEnemyEntrance, ShootsOrStandsThenJoinsTheWalk) {
  const EntranceCase cases[] = {{"shoots", -1, true}, {"stands", 2, false}};
  for (const EntranceCase& c : cases) {
    SCOPED_TRACE(c.name);
    BirdsWorld e;
    e.MakeHittableFighter(-8);
    auto shots = std::make_shared<int>(0);
    auto bigBirds = std::make_shared<int>(0);
    AppearEnemy& enemy = e.MakeVariant<AppearEnemy>(0, false, "Enter", [&](auto& a) {
      a.attackCooldown = 2.5f;
      a.percent_skill_attack = c.percentSkillAttack;
      a.percent_big_bird = 2;  // always the ordinary shot
      a.skillObjects = {Counted("Shot", shots), Counted("BigBird", bigBirds)};
      GameObject& point = a.runtime().CreateObject("ShotPoint");
      point.transform().SetParent(&a.transform());
      point.transform().SetLocalPosition({-0.5f, 1, 0});
      a.spawmSkillPoint = &point.transform();
    });
    e.w.Seconds(0.45f);
    EXPECT_FLOAT_EQ(X(enemy), 0);
    EXPECT_FALSE(enemy.hasAppear);
    EXPECT_LT(enemy.attackCooldown, 2.1f);  // the cooldown runs all along
    e.w.Seconds(0.1f);
    EXPECT_EQ(enemy.hasAppear, !c.shoots);
    EXPECT_EQ(State(enemy), c.shoots ? "SkillAttack" : "Idle");
    if (c.shoots) {
      e.w.Seconds(0.2f);
      ASSERT_EQ(*shots, 1);
      GameObject* shot = e.rt().Find("Shot");
      ASSERT_NE(shot, nullptr);
      EXPECT_EQ(shot->transform().position(), (Vec3{-0.5f, 1, 0}));
      e.w.Seconds(0.6f);  // 0.5 s after the clip's finish event
      EXPECT_FALSE(enemy.hasAppear);
      e.w.Seconds(0.2f);
      EXPECT_TRUE(enemy.hasAppear);
    }
    e.w.Seconds(1.9f - (c.shoots ? 1.55f : 0.55f));
    EXPECT_FLOAT_EQ(X(enemy), 0);
    EXPECT_EQ(State(enemy), "Idle");
    e.w.Seconds(0.5f);
    EXPECT_LT(X(enemy), -0.5f);
    EXPECT_EQ(*bigBirds, 0);
    EXPECT_EQ(*shots, c.shoots ? 1 : 0);
  }
}

struct BigBirdCase {
  int level;
  float share;
};

// One shot in five is the big bird, one in about three from level 31 on; each big bird takes one
// kill off the spawner's count.
TEST(AppearEnemyShot, BigBirdShareRisesFromLevelThirtyOne) {
  const BigBirdCase cases[] = {{30, 0.2f}, {31, 0.35f}};
  for (const BigBirdCase& c : cases) {
    SCOPED_TRACE(c.level);
    BirdsWorld e;
    e.spawner->currentLevel = c.level;
    auto shots = std::make_shared<int>(0);
    auto bigBirds = std::make_shared<int>(0);
    AppearEnemy& enemy = e.MakeVariant<AppearEnemy>(0, false, "Enter", [&](auto& a) {
      a.skillObjects = {Counted("Shot", shots), Counted("BigBird", bigBirds)};
    });
    constexpr int kShots = 600;
    for (int i = 0; i < kShots; ++i) enemy.Shoot();
    const int big = *bigBirds;
    EXPECT_EQ(big + *shots, kShots);
    EXPECT_NEAR(static_cast<float>(big) / kShots, c.share, 0.05f);
    EXPECT_EQ(e.spawner->numberEnemyKilled, -big);
  }
}

// The wave of two is cleared only once the big bird one of them shot is dead as well.
TEST(AppearEnemyShot, WaveWaitsForTheBigBird) {
  BirdsWorld e;
  e.spawner->enemyInWaveInCurrentLevel = 2;
  const int level = e.spawner->currentLevel;
  AppearEnemy& shooter = e.MakeVariant<AppearEnemy>(0, false, "Enter", [](auto& a) {
    a.percent_big_bird = -1;  // always the big bird
    a.skillObjects = {Counted("Shot", std::make_shared<int>(0)),
                      BirdsWorld::BirdTemplate(2, false, 0)};
  });
  Enemy& walker = e.MakeEnemy(4);
  e.w.Step(1);
  shooter.Shoot();
  auto* bird = e.rt().FindObjectOfType<BombirdEnemy>();
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(e.spawner->numberEnemyKilled, -1);

  shooter.DyingBySkill();
  walker.DyingBySkill();
  e.w.Seconds(1);
  EXPECT_EQ(e.spawner->currentLevel, level);
  EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
  bird->Dying();
  bird->Dying();
  e.w.Seconds(0.45f);
  EXPECT_EQ(e.spawner->currentLevel, level + 1);
  EXPECT_EQ(e.runManager->score, 2);
  EXPECT_EQ(e.Deaths(), 3);
}

}  // namespace
}  // namespace dash::test
