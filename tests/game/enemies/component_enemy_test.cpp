#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/enemies/enemy_appear.h"
#include "game/enemies/mid_ninja_appear.h"
#include "tests/game/enemies/component_enemy_world.h"

namespace dash::test {
namespace {

using game::ComponentEnemyParts;

Vec2 Velocity(const Behaviour& b) { return b.GetComponent<Rigidbody2D>()->velocity(); }
int YTurn(const Behaviour& b) { return static_cast<int>(b.transform().eulerAngles().y); }

class SideTest : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(BothSides, SideTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Left" : "Right"; });

// A copy turned half about y (as the spawner turns a left-hand enemy) stands left of the fighter
// and walks right; the spawner's speed factor scales the template's speed once, although the walk
// and the enemy kind both answer its message.
TEST_P(SideTest, WalksTowardTheFighterAtTheLevelSpeed) {
  const bool standsLeft = GetParam();
  const float toward = standsLeft ? 1.0f : -1.0f;
  ComponentEnemyWorld e;
  ComponentEnemyParts p = e.Make(-8 * toward, standsLeft, ComponentEnemyWorld::Values());
  p.move->gameObject().SendMessage("IncreaseSpeed", 1.5f);
  EXPECT_FLOAT_EQ(p.move->moveSpeed, 3);

  EXPECT_EQ(p.directionControl->currentDirection, standsLeft ? "left" : "right");
  EXPECT_FLOAT_EQ(p.detector->rayDirection.x, toward);
  e.w.Step(1);
  const float x0 = ComponentEnemyWorld::X(*p.move);
  e.w.Seconds(1);
  EXPECT_NEAR((ComponentEnemyWorld::X(*p.move) - x0) * toward, 3, 1e-3f);
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Running");
  EXPECT_FLOAT_EQ(p.detector->rayLength, 1);  // half the box plus the reach
}

struct SetSideCase {
  const char* word;
  int turn;        // whole degrees about y afterwards
  float walk;      // world direction of the walk
  float rayX;
};

// A creator's "SetSide" on a fresh, unturned enemy: "right" leaves it as it is, "left" turns it.
TEST(ComponentEnemySide, SetSideTurnsOnlyForTheLeftHandSide) {
  const SetSideCase cases[] = {{"right", 0, -1, -1}, {"left", 180, 1, 1}};
  for (const SetSideCase& c : cases) {
    SCOPED_TRACE(c.word);
    ComponentEnemyWorld e;
    ComponentEnemyParts p = e.Make(0, false, ComponentEnemyWorld::Values());
    p.move->gameObject().SendMessage("SetSide", std::string(c.word));
    EXPECT_EQ(YTurn(*p.move), c.turn);
    EXPECT_EQ(p.directionControl->currentDirection, c.word);
    EXPECT_FLOAT_EQ(p.detector->rayDirection.x, c.rayX);
    e.w.Step(1);
    const float x0 = ComponentEnemyWorld::X(*p.move);
    e.w.Seconds(0.5f);
    EXPECT_NEAR(ComponentEnemyWorld::X(*p.move) - x0, c.walk, 1e-3f);
  }
}

// Health 2: a blow through the enemy contract (the fighter's strike) plays "Damaged" and slides
// the body 2 units away from the fighter at 10 units per second with its sight off; it stands
// "Idle" 0.2 s later and walks again 1 s after that. The second blow kills and counts once.
TEST_P(SideTest, FirstBlowPushesBackSecondKills) {
  const bool standsLeft = GetParam();
  const float away = standsLeft ? -1.0f : 1.0f;
  ComponentEnemyWorld e;
  e.MakeFighter(0);
  ComponentEnemyParts p = e.Make(4 * away, standsLeft, ComponentEnemyWorld::Values(2));
  e.w.Step(2);
  const float x0 = ComponentEnemyWorld::X(*p.move);

  p.kind->Dying();
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Damaged");
  EXPECT_EQ(p.health->health, 1);
  EXPECT_FALSE(p.health->isDie);
  EXPECT_FALSE(p.kind->isDie);
  EXPECT_FALSE(p.detector->enabled());
  EXPECT_EQ(p.move->gameObject().tag(), "Enemy");
  EXPECT_EQ(e.spawner->numberEnemyKilled, 0);

  int frames = 0;
  while ((ComponentEnemyWorld::X(*p.move) - x0) * away < 2 && frames < 60) {
    const float before = ComponentEnemyWorld::X(*p.move);
    e.w.Step(1);
    EXPECT_LE(std::abs(ComponentEnemyWorld::X(*p.move) - before), 10.0f / 60 + 1e-4f);
    ++frames;
  }
  EXPECT_NEAR((ComponentEnemyWorld::X(*p.move) - x0) * away, 2, 1e-4f);
  EXPECT_NEAR(frames, 11, 1);  // the first step is taken as the blow lands

  const float x1 = ComponentEnemyWorld::X(*p.move);
  e.w.Seconds(0.15f);
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Damaged");
  e.w.Seconds(0.1f);
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Idle");
  e.w.Seconds(0.9f);
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Idle");
  EXPECT_FALSE(p.detector->enabled());
  EXPECT_FLOAT_EQ(ComponentEnemyWorld::X(*p.move), x1);
  e.w.Seconds(0.15f);
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Running");
  EXPECT_TRUE(p.detector->enabled());
  EXPECT_FALSE(p.move->isGetHit);
  EXPECT_LT((ComponentEnemyWorld::X(*p.move) - x1) * away, 0);  // back toward the fighter

  p.kind->Dying();
  EXPECT_TRUE(p.health->isDie);
  EXPECT_TRUE(p.kind->isDie);
  EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
  EXPECT_EQ(e.runManager->score, 1);
  e.w.Step(3);
  EXPECT_NEAR(Velocity(*p.move).x, 4.4f * away, 1e-3f);
  EXPECT_NEAR(Velocity(*p.move).y, 6.0f, 1e-3f);
}

// A kill in the middle of a slide ends it: the body is never pushed further.
TEST_P(SideTest, KillDuringThePushBackEndsTheSlide) {
  const bool standsLeft = GetParam();
  ComponentEnemyWorld e;
  ComponentEnemyParts p =
      e.Make(standsLeft ? -4.0f : 4.0f, standsLeft, ComponentEnemyWorld::Values(2));
  e.w.Step(1);
  p.kind->Dying();
  e.w.Step(3);
  const float x = ComponentEnemyWorld::X(*p.move);
  p.kind->DyingByFennickSkill();  // straight up: no sideways kick
  e.w.Seconds(1.5f);
  EXPECT_FLOAT_EQ(ComponentEnemyWorld::X(*p.move), x);
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Dying");
  EXPECT_FALSE(p.move->enabled());
}

// The times, in frames since the fighter came in sight, of the fighter's hits.
std::vector<int> HitFrames(ComponentEnemyWorld& e, int frames) {
  std::vector<int> at;
  for (int f = 1; f <= frames; ++f) {
    const int before = e.TraceCount("\"fighter_hit\"");
    e.w.Step(1);
    if (e.TraceCount("\"fighter_hit\"") > before) at.push_back(f);
  }
  return at;
}

// With the fighter standing in sight the enemy stands and attacks every 1.2 s; each blow lands
// from the side the enemy stands on.
TEST(ComponentEnemyAttack, AttacksEveryOnePointTwoSecondsWhileTheFighterStaysInSight) {
  ComponentEnemyWorld e;
  e.MakeFighter(0).GetComponent<game::Health>()->INVISiBLE_COOLDOWN = 0.1f;
  ComponentEnemyParts p = e.Make(1.2f, false, ComponentEnemyWorld::Values());
  const std::vector<int> hits = HitFrames(e, 200);
  ASSERT_EQ(hits.size(), 3u);
  // Sight on frame 1, the blow 0.3 s into the clip.
  EXPECT_NEAR(hits[0], 1 + 18, 1);
  EXPECT_NEAR(hits[1] - hits[0], 72, 1);
  EXPECT_NEAR(hits[2] - hits[1], 72, 1);
  EXPECT_FALSE(p.move->enabled());
  // One frame's walk before the first look, none since.
  EXPECT_NEAR(ComponentEnemyWorld::X(*p.move), 1.2f - 2.0f / 60, 1e-4f);
  EXPECT_TRUE(p.attack->isHit);
  EXPECT_EQ(e.TraceCount("\"from\":\"right\""), 3);
}

// A blow that finds nobody walks the enemy again after miss_delayTime; the next look, when the
// 1.2 s are up, stops it again because the fighter is still there.
TEST(ComponentEnemyAttack, MissWalksAgainUntilTheNextLook) {
  ComponentEnemyWorld e;
  GameObject& fighter = e.MakeFighter(0);
  ComponentEnemyParts p = e.Make(1.2f, false, ComponentEnemyWorld::Values());
  e.w.Step(1);  // sight: the attack starts
  ASSERT_EQ(ComponentEnemyWorld::State(*p.move), "Attack");
  fighter.set_tag("Dissapear");  // out of reach for the blow
  e.w.Seconds(0.4f);
  EXPECT_FALSE(p.attack->isHit);
  fighter.set_tag("Player");
  EXPECT_FALSE(p.move->enabled());
  e.w.Seconds(0.3f);  // 0.7 s: the miss delay (0.3 s after the blow) is over
  EXPECT_TRUE(p.move->enabled());
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Running");
  EXPECT_LT(ComponentEnemyWorld::X(*p.move), 1.2f);
  const float walked = ComponentEnemyWorld::X(*p.move);
  e.w.Seconds(0.55f);  // 1.25 s: looked again
  EXPECT_FALSE(p.move->enabled());
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Attack");
  const float stoppedAt = ComponentEnemyWorld::X(*p.move);
  EXPECT_LT(stoppedAt, walked);
  e.w.Seconds(0.3f);
  EXPECT_FLOAT_EQ(ComponentEnemyWorld::X(*p.move), stoppedAt);
  EXPECT_EQ(e.TraceCount("\"fighter_hit\""), 1);
}

struct DeathRoute {
  const char* name;
  int health;
  bool standsLeft;
  std::function<void(ComponentEnemyParts&)> kill;
  const char* how;
  Vec2 velocity;  // world velocity after the kick
};

// Every route kills once: strikes, techniques and kunai through the enemy contract, the bomb
// birds straight through the health component; any repeat adds no count, score, drop or trace.
TEST(ComponentEnemyDeath, EveryRouteKillsOnceWithItsKick) {
  const DeathRoute routes[] = {
      {"strike at health 1", 1, false, [](ComponentEnemyParts& p) { p.kind->Dying(); }, "strike",
       {4.4f, 6}},
      {"strike from the left", 1, true, [](ComponentEnemyParts& p) { p.kind->Dying(); },
       "strike", {-4.4f, 6}},
      {"skill at health 3", 3, false, [](ComponentEnemyParts& p) { p.kind->DyingBySkill(); },
       "skill", {6, 6}},
      {"skill from the left", 3, true, [](ComponentEnemyParts& p) { p.kind->DyingBySkill(); },
       "skill", {-6, 6}},
      {"skill with force", 3, false,
       [](ComponentEnemyParts& p) { p.kind->DyingBySkill(1000, 200); }, "skill", {20, 4}},
      {"fennick kick", 3, false, [](ComponentEnemyParts& p) { p.kind->DyingByFennickSkill(); },
       "fennick", {0, 16}},
      {"health blow, bomb bird", 1, false,
       [](ComponentEnemyParts& p) { p.health->Dying("right"); }, "strike", {4.4f, 6}},
      {"health blow with force", 1, false,
       [](ComponentEnemyParts& p) { p.health->Dying("right", 100, 50); }, "strike", {2, 1}},
      {"health skill to the left", 3, false,
       [](ComponentEnemyParts& p) { p.health->DyingBySkill("left"); }, "skill", {-4.4f, 6}},
  };
  for (const DeathRoute& r : routes) {
    SCOPED_TRACE(r.name);
    ComponentEnemyWorld e;
    ComponentEnemyParts p =
        e.Make(r.standsLeft ? -4.0f : 4.0f, r.standsLeft, ComponentEnemyWorld::Values(r.health));
    p.drop->percentCoin = 1;  // every roll gives coins
    p.drop->coinValue = 5;
    Ref<GameObject> body(p.move->gameObject());
    e.w.Step(1);

    r.kill(p);
    p.kind->Dying();
    p.kind->DyingBySkill();
    p.kind->DyingBySkill(500, 500);
    p.kind->DyingByFennickSkill();
    p.health->Dying("left");
    p.health->DyingBySkill();
    p.health->DyingByFennickSkick("right");
    e.w.Step(3);

    EXPECT_TRUE(p.kind->isDie);
    EXPECT_EQ(body->tag(), "Dissapear");
    EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Dying");
    EXPECT_FALSE(p.move->enabled());
    EXPECT_FALSE(p.detector->enabled());
    EXPECT_FALSE(p.attack->enabled());
    EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
    EXPECT_EQ(e.runManager->score, 1);
    EXPECT_EQ(e.runManager->currentCoin, 10);
    EXPECT_EQ(e.TraceCount("\"enemy_died\""), 1);
    EXPECT_EQ(e.TraceCount(std::string("\"how\":\"") + r.how + "\""), 1);
    EXPECT_NEAR(Velocity(*p.move).x, r.velocity.x, 1e-3f);
    EXPECT_NEAR(Velocity(*p.move).y, r.velocity.y, 1e-3f);
    e.w.Seconds(1.8f);
    EXPECT_TRUE(body);
    e.w.Seconds(0.3f);
    EXPECT_FALSE(body);
  }
}

// A kind that dies on its own (not through the health) still stops the sight on the next frame.
TEST(ComponentEnemyDeath, DeadKindStopsTheSight) {
  ComponentEnemyWorld e;
  e.MakeFighter(0);
  ComponentEnemyParts p = e.Make(3, false, ComponentEnemyWorld::Values());
  e.w.Step(1);
  p.kind->isDie = true;
  e.w.Seconds(2);  // long enough to have walked into reach
  EXPECT_LT(ComponentEnemyWorld::X(*p.move), 1.5f);
  EXPECT_FALSE(p.detector->isNearPlayer);
  EXPECT_NE(ComponentEnemyWorld::State(*p.move), "Attack");
  EXPECT_EQ(e.TraceCount("\"fighter_hit\""), 0);
}

// A technique's freeze holds walking and sight until a blow; the blow's push-back ends it.
TEST(ComponentEnemyStun, FrozenUntilStruck) {
  ComponentEnemyWorld e;
  ComponentEnemyParts p = e.Make(4, false, ComponentEnemyWorld::Values(2));
  e.w.Step(2);
  p.kind->Stun();
  const float x = ComponentEnemyWorld::X(*p.move);
  e.w.Seconds(3);
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Stun");
  EXPECT_FLOAT_EQ(ComponentEnemyWorld::X(*p.move), x);
  EXPECT_TRUE(p.kind->isStun);

  p.kind->Dying();
  EXPECT_FALSE(p.kind->isStun);
  e.w.Seconds(1.6f);
  EXPECT_TRUE(p.move->enabled());
  EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Running");
  const float recovered = ComponentEnemyWorld::X(*p.move);
  e.w.Seconds(0.5f);
  EXPECT_LT(ComponentEnemyWorld::X(*p.move), recovered);
}

struct EntranceCase {
  const char* name;
  std::function<void(GameObject&)> add;
};

// Walking and sight wait for the entrance clip's end; an enemy killed during its entrance stays
// still and a SetDieWhenRunning event removes it.
TEST(ComponentEnemyEntrance, AppearSwitchesWalkingAndSightOn) {
  const EntranceCase cases[] = {
      {"EnemyAppear", [](GameObject& o) { o.AddComponent<game::EnemyAppear>(); }},
      {"MidNinjaAppear", [](GameObject& o) { o.AddComponent<game::MidNinjaAppear>(); }},
  };
  for (const EntranceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ComponentEnemyWorld e;
    game::ComponentEnemyValues values = ComponentEnemyWorld::Values();
    values.waitForEntrance = true;
    ComponentEnemyParts p = e.Make(5, false, values, c.add);
    p.move->GetComponent<Animator>()->Play("Enter");
    e.w.Seconds(0.4f);
    EXPECT_FLOAT_EQ(ComponentEnemyWorld::X(*p.move), 5);
    EXPECT_FALSE(p.detector->enabled());
    e.w.Seconds(0.2f);
    EXPECT_TRUE(p.move->enabled());
    EXPECT_TRUE(p.detector->enabled());
    EXPECT_EQ(ComponentEnemyWorld::State(*p.move), "Running");
    EXPECT_LT(ComponentEnemyWorld::X(*p.move), 5);

    // A second one dies during its entrance.
    ComponentEnemyParts dead = e.Make(-5, true, values, c.add);
    dead.move->GetComponent<Animator>()->Play("Enter");
    Ref<GameObject> body(dead.move->gameObject());
    e.w.Step(1);
    dead.kind->DyingBySkill();
    body->SendMessage("Appear");
    EXPECT_FALSE(dead.move->enabled());
    body->SendMessage("SetDieWhenRunning");
    e.w.Step(1);
    EXPECT_FALSE(body);
    p.move->gameObject().SendMessage("SetDieWhenRunning");  // alive: stays
    e.w.Step(1);
    EXPECT_TRUE(p.move->isActiveAndEnabled());
  }
}

// About three mid ninjas in ten come out 1.5 times faster; the level factor reached the template
// speed first, so the boost multiplies the levelled speed.
TEST(ComponentEnemyEntrance, MidNinjaBoostsThreeInTen) {
  ComponentEnemyWorld e;
  game::ComponentEnemyValues values = ComponentEnemyWorld::Values();
  values.waitForEntrance = true;
  ComponentEnemyParts p =
      e.Make(5, false, values, [](GameObject& o) { o.AddComponent<game::MidNinjaAppear>(); });
  auto* entrance = p.move->GetComponent<game::MidNinjaAppear>();
  constexpr int kTries = 400;
  int fast = 0, plain = 0;
  for (int i = 0; i < kTries; ++i) {
    p.move->gameObject().SendMessage("IncreaseSpeed", 1.2f);
    entrance->Appear();
    if (std::abs(p.move->moveSpeed - 3.6f) < 1e-4f) ++fast;
    if (std::abs(p.move->moveSpeed - 2.4f) < 1e-4f) ++plain;
  }
  EXPECT_EQ(fast + plain, kTries);
  EXPECT_GT(fast, kTries * 0.25);
  EXPECT_LT(fast, kTries * 0.35);
}

}  // namespace
}  // namespace dash::test
