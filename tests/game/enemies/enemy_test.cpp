#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/enemies/enemy_move.h"
#include "game/fighter/box_point_left.h"
#include "game/fighter/box_point_right.h"
#include "tests/game/enemies/enemy_world.h"

namespace dash::test {
namespace {

using game::Enemy;

float X(const Enemy& e) { return e.transform().position().x; }
Vec2 Velocity(const Enemy& e) { return e.GetComponent<Rigidbody2D>()->velocity(); }
const std::string& State(const Enemy& e) { return e.GetComponent<Animator>()->CurrentState(); }

class EnemyBlowTest : public ::testing::TestWithParam<bool> {};

// Health 2: the first blow defends and slides back away from the facing, the enemy stands 0.2 s
// plus stunCooldown, then walks again; the second blow kills with the kick thrown backwards.
TEST_P(EnemyBlowTest, FirstBlowPushesBackAndStunsSecondKills) {
  const bool facingRight = GetParam();
  const float back = facingRight ? -1.0f : 1.0f;  // world direction of "backward"
  EnemyWorld e;
  Enemy& enemy = e.MakeEnemy(0, facingRight, 2);
  e.w.Step(2);
  ASSERT_EQ(State(enemy), "Running");
  const float x0 = X(enemy);
  EXPECT_LT(x0 * back, 0);  // walked toward its facing

  enemy.Dying();
  EXPECT_EQ(State(enemy), "Defend");
  EXPECT_TRUE(enemy.isStun);
  EXPECT_FALSE(enemy.isDie);
  EXPECT_EQ(enemy.health, 1);
  EXPECT_EQ(enemy.tag(), "Enemy");
  EXPECT_EQ(e.spawner->numberEnemyKilled, 0);

  int frames = 0;
  while ((X(enemy) - x0) * back < enemy.deltaXPullBack && frames < 120) {
    e.w.Step(1);
    ++frames;
  }
  const float slid = (X(enemy) - x0) * back;
  EXPECT_GE(slid, 1.0f);
  EXPECT_LT(slid, 1.0f + enemy.speedPullBack / 60 + 1e-3f);  // stops within one frame's step
  EXPECT_NEAR(frames, 12, 1);                                // 1 unit at 5 units per second

  const float x1 = X(enemy);
  e.w.Seconds(0.1f);
  EXPECT_EQ(State(enemy), "Defend");
  e.w.Seconds(0.15f);
  EXPECT_EQ(State(enemy), "Idle");
  EXPECT_FALSE(enemy.isRunning);
  e.w.Seconds(0.4f);  // 0.65 s of the 0.7 s stand
  EXPECT_TRUE(enemy.isStun);
  EXPECT_FLOAT_EQ(X(enemy), x1);
  e.w.Seconds(0.1f);
  EXPECT_FALSE(enemy.isStun);
  EXPECT_EQ(State(enemy), "Running");
  EXPECT_LT((X(enemy) - x1) * back, 0);

  enemy.Dying();
  EXPECT_TRUE(enemy.isDie);
  EXPECT_EQ(enemy.tag(), "Dissapear");
  EXPECT_EQ(State(enemy), "Dying");
  EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
  EXPECT_EQ(e.runManager->score, 1);
  e.w.Step(3);
  // A one-step force of (220, 300) on a unit mass over a 0.02 s physics step.
  EXPECT_NEAR(Velocity(enemy).x, 4.4f * back, 1e-3f);
  EXPECT_NEAR(Velocity(enemy).y, 6.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(BothFacings, EnemyBlowTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Right" : "Left"; });

struct DeathCase {
  const char* name;
  int health;
  std::function<void(Enemy&)> kill;
  const char* how;
  Vec2 velocity;  // facing left
};

// Every death operation kills once: a repeat of any of them adds no count, score, drop or kick.
TEST(EnemyDeath, EachOperationKillsOnceWithItsKick) {
  const DeathCase cases[] = {
      {"blow at health 1", 1, [](Enemy& e) { e.Dying(); }, "strike", {4.4f, 6}},
      {"skill at health 3", 3, [](Enemy& e) { e.DyingBySkill(); }, "skill", {4.4f, 6}},
      {"skill with force", 3, [](Enemy& e) { e.DyingBySkill(1000, 200); }, "skill", {20, 4}},
      {"fennick kick", 3, [](Enemy& e) { e.DyingByFennickSkill(); }, "fennick", {0, 16}},
  };
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyWorld e;
    Enemy& enemy = e.MakeEnemy(0, false, c.health);
    auto* drop = enemy.GetComponent<game::DropItem>();
    drop->percentCoin = 1;  // every roll gives coins
    drop->coinValue = 5;
    e.w.Step(1);

    c.kill(enemy);
    enemy.Dying();
    enemy.DyingBySkill();
    enemy.DyingBySkill(500, 500);
    enemy.DyingByFennickSkill();
    enemy.Stun();  // a corpse is not frozen: its "Dying" clip must still remove it
    e.w.Step(3);

    EXPECT_TRUE(enemy.isDie);
    EXPECT_EQ(State(enemy), "Dying");
    EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
    EXPECT_EQ(e.runManager->score, 1);
    EXPECT_EQ(e.runManager->currentCoin, 10);
    EXPECT_EQ(e.TraceCount("\"enemy_died\""), 1);
    EXPECT_EQ(e.TraceCount(std::string("\"how\":\"") + c.how + "\",\"kind\":\"Enemy\""), 1);
    EXPECT_EQ(enemy.gameObject().layer(), EnemyWorld::kDissapearLayer);
    EXPECT_NEAR(Velocity(enemy).x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(Velocity(enemy).y, c.velocity.y, 1e-3f);
  }
}

// The death stops a push-back in progress: the body is never slid further.
TEST(EnemyDeath, KillDuringThePushBackEndsTheSlide) {
  EnemyWorld e;
  Enemy& enemy = e.MakeEnemy(0, false, 2);
  e.w.Step(1);
  enemy.Dying();
  e.w.Step(3);
  const float x = X(enemy);
  enemy.DyingByFennickSkill();  // straight up: no sideways kick
  e.w.Seconds(1);
  EXPECT_FLOAT_EQ(X(enemy), x);
  EXPECT_EQ(State(enemy), "Dying");
}

// A stun lasts until a blow: facing and cooldown keep running, walking and attacking do not.
TEST(EnemyStun, NeverEndsByItselfOnlyThePushBackAfterABlowEndsIt) {
  EnemyWorld e;
  Enemy& enemy = e.MakeEnemy(0, false, 2);
  e.MakeFighter(-1.2f);  // in reach at once
  enemy.Stun();
  e.w.Seconds(5);
  EXPECT_EQ(State(enemy), "Stun");
  EXPECT_TRUE(enemy.isStun);
  EXPECT_TRUE(enemy.isNearPlayer);
  EXPECT_FALSE(enemy.isAttacking);
  EXPECT_LT(enemy.attackCooldown, -4.9f);
  EXPECT_FLOAT_EQ(X(enemy), 0);
  EXPECT_EQ(e.TraceCount("fighter_hit"), 0);

  enemy.Dying();
  EXPECT_EQ(State(enemy), "Defend");
  e.w.Seconds(0.2f + 0.2f + 0.5f + 0.1f);
  EXPECT_FALSE(enemy.isStun);
  EXPECT_FALSE(enemy.isDie);
}

// The blow lands at the clip's CastAttack frame on a fighter still in reach, from the side
// opposite the enemy's facing; the cooldown restarts there.
TEST(EnemyAttack, BlowComesFromTheSideOppositeTheFacing) {
  for (bool facingRight : {false, true}) {
    SCOPED_TRACE(facingRight ? "facing right" : "facing left");
    EnemyWorld e;
    const float ahead = facingRight ? 1.0f : -1.0f;
    Enemy& enemy = e.MakeEnemy(0, facingRight);
    e.MakeFighter(2 * ahead);
    e.w.Seconds(0.35f);  // ~0.25 s to come in reach, then the attack starts at once
    EXPECT_EQ(State(enemy), "Attack");
    EXPECT_TRUE(enemy.isAttacking);
    const float stoppedAt = X(enemy);
    e.w.Seconds(0.3f);
    EXPECT_EQ(e.TraceCount("fighter_hit"), 1);
    EXPECT_EQ(e.TraceCount(facingRight ? "\"from\":\"left\"" : "\"from\":\"right\""), 1);
    EXPECT_GT(enemy.attackCooldown, 0.5f);
    EXPECT_LE(enemy.attackCooldown, enemy.ATTACK_COOLDOWN);
    e.w.Seconds(0.3f);
    EXPECT_FALSE(enemy.isAttacking);
    EXPECT_EQ(State(enemy), "Idle");
    EXPECT_FLOAT_EQ(X(enemy), stoppedAt);
  }
}

TEST(EnemyAttack, FighterWhoSteppedOutBeforeTheBlowIsNotHit) {
  EnemyWorld e;
  Enemy& enemy = e.MakeEnemy(0);
  GameObject& fighter = e.MakeFighter(-2);
  e.w.Seconds(0.3f);
  ASSERT_TRUE(enemy.isAttacking);
  fighter.transform().SetPosition({-20, 0, 0});
  e.w.Seconds(0.3f);
  EXPECT_EQ(e.TraceCount("fighter_hit"), 0);
  EXPECT_GT(enemy.attackCooldown, 0.5f);  // restarted whether the blow lands or not
  e.w.Seconds(0.3f);
  EXPECT_FALSE(enemy.isAttacking);
  EXPECT_EQ(State(enemy), "Running");
}

struct WrapCase {
  const char* name;
  bool facingRight;
  float startX;
  bool killFirst;
  float expectedX;  // where it stands right after the contact
};

// Box points at x -10 and +10. Only the far point (the one ahead of the enemy) sends it round.
TEST(EnemyWrap, FarBoxPointSendsItBackToItsOwnSide) {
  const WrapCase cases[] = {
      {"right-facing reaches the right point", true, 9.2f, false, -10},
      {"left-facing reaches the left point", false, -9.2f, false, 10},
      {"left-facing starts on the right point", false, 9.6f, false, 9.6f},
      {"dead enemy on the far point", true, 9.2f, true, 9.2f},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyWorld e;
    for (bool right : {false, true}) {
      GameObject& point = e.rt().CreateObject(right ? "BoxPointRight" : "BoxPointLeft");
      point.set_tag(right ? "BoxPointRight" : "BoxPointLeft");
      point.transform().SetPosition({right ? 10.0f : -10.0f, 0, 0});
      point.AddComponent<BoxCollider2D>(Vec2{0.5f, 4}, Vec2{}, true);
      if (right) {
        point.AddComponent<game::BoxPointRight>();
      } else {
        point.AddComponent<game::BoxPointLeft>();
      }
    }
    Enemy& enemy = e.MakeEnemy(c.startX, c.facingRight);
    if (c.killFirst) {
      enemy.DyingBySkill();
      enemy.GetComponent<Rigidbody2D>()->set_isKinematic(true);  // keep the corpse in place
    }
    enemy.moveSpeed = 0.6f;  // 0.01 units a frame
    float lastX = X(enemy);
    float jumpedTo = lastX;
    for (int i = 0; i < 60; ++i) {
      e.w.Step(1);
      if (std::abs(X(enemy) - lastX) > 1) jumpedTo = X(enemy);
      lastX = X(enemy);
    }
    EXPECT_NEAR(jumpedTo, c.expectedX, 0.05f);
    EXPECT_EQ(enemy.GetDirection(), c.facingRight ? "right" : "left");
  }
}

// The spawner's speed message scales the walk; clip events remove the body.
TEST(EnemyMessages, SpeedFactorAndRemovalByName) {
  EnemyWorld e;
  Enemy& enemy = e.MakeEnemy(0);
  auto& move = enemy.gameObject().AddComponent<game::EnemyMove>();
  move.set_enabled(false);  // only its speed is under test, not its walk
  move.origionMoveSpeed = 3;
  move.moveSpeed = 3;
  enemy.gameObject().SendMessage("IncreaseSpeed", 1.5f);
  EXPECT_FLOAT_EQ(enemy.moveSpeed, 3);
  EXPECT_FLOAT_EQ(move.moveSpeed, 4.5f);
  e.w.Step(1);
  const float x0 = X(enemy);
  e.w.Seconds(1);
  EXPECT_NEAR(x0 - X(enemy), 3, 0.06f);

  Ref<GameObject> body(enemy.gameObject());
  body->SendMessage("RemoveAfterTime", 0.5f);
  e.w.Seconds(0.4f);
  EXPECT_TRUE(body);
  e.w.Seconds(0.2f);
  EXPECT_FALSE(body);

  Enemy& other = e.MakeEnemy(3);
  Ref<GameObject> second(other.gameObject());
  EXPECT_EQ(second->SendMessage("Remove"), 1);
  e.w.Step(1);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace dash::test
