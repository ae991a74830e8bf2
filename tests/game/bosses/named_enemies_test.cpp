#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh_builder.h"
#include "engine/view/camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/bosses/dovik_auto_destroy.h"
#include "game/bosses/dovik_detector_collision.h"
#include "game/bosses/dovik_health.h"
#include "game/bosses/ondrel_move.h"
#include "game/bosses/uldro_attack.h"
#include "game/bosses/uldro_detector.h"
#include "tests/game/enemies/component_enemy_world.h"

namespace dash::test {
namespace {

using game::ComponentEnemy;
using game::ComponentEnemyPartsOf;
using game::DovikHealth;
using game::EnemyAttack;
using game::EnemyDetectorCollision;
using game::EnemyHealth;
using game::EnemyMove;
using W = ComponentEnemyWorld;

using DovikParts =
    ComponentEnemyPartsOf<EnemyMove, EnemyDetectorCollision, EnemyAttack, DovikHealth,
                          ComponentEnemy>;
using UldroParts = ComponentEnemyPartsOf<EnemyMove, game::UldroDetector, game::UldroAttack,
                                         EnemyHealth, ComponentEnemy>;
using OndrelParts =
    ComponentEnemyPartsOf<game::OndrelMove, EnemyDetectorCollision, EnemyAttack, EnemyHealth,
                          ComponentEnemy>;

Vec2 Velocity(const Behaviour& b) { return b.GetComponent<Rigidbody2D>()->velocity(); }
int YTurn(const Behaviour& b) { return static_cast<int>(b.transform().eulerAngles().y); }

DovikParts MakeDovik(W& e, float x, bool standsLeft,
                     const std::function<void(GameObject&)>& extra = {}) {
  DovikParts p =
      e.Make<EnemyMove, EnemyDetectorCollision, EnemyAttack, DovikHealth>(x, standsLeft,
                                                                           W::Values(), extra);
  p.health->teleportDistance = 3;
  return p;
}

class DovikSideTest : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(BothSides, DovikSideTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Left" : "Right"; });

// The first blow is a teleport: untouchable (tag and layer "Dissapear") while it vanishes, it
// lands teleportDistance beyond the fighter facing it, comes back as an "Enemy" and walks in; the
// second blow kills it, thrown away from the fighter's new side with the teleport's drag gone.
TEST_P(DovikSideTest, FirstBlowTeleportsBeyondTheFighterSecondKills) {
  const bool standsLeft = GetParam();
  const float away = standsLeft ? -1.0f : 1.0f;
  W e;
  e.MakeFighter(0);
  DovikParts p = MakeDovik(e, 4 * away, standsLeft);
  GameObject& dovik = p.move->gameObject();
  e.w.Step(2);

  p.kind->Dying();
  EXPECT_EQ(W::State(*p.move), "Teleport");
  EXPECT_FLOAT_EQ(p.body->drag, 10);
  EXPECT_EQ(p.health->health, 1);
  EXPECT_EQ(dovik.tag(), "Enemy");
  e.w.Seconds(0.2f);  // vanished
  EXPECT_TRUE(p.health->isTeleport);
  EXPECT_EQ(dovik.tag(), "Dissapear");
  EXPECT_EQ(dovik.layer(), EnemyWorld::kDissapearLayer);
  EXPECT_FALSE(p.move->enabled());
  EXPECT_FALSE(p.detector->enabled());
  e.w.Seconds(0.3f);  // landed on the far side
  EXPECT_FLOAT_EQ(W::X(*p.move), -3 * away);
  EXPECT_FLOAT_EQ(dovik.transform().position().z, -6);
  EXPECT_EQ(p.directionControl->currentDirection, standsLeft ? "right" : "left");
  EXPECT_EQ(YTurn(*p.move), standsLeft ? 0 : 180);
  EXPECT_FLOAT_EQ(p.detector->rayDirection.x, away);
  EXPECT_EQ(W::State(*p.move), "Appear");
  EXPECT_EQ(dovik.tag(), "Dissapear");
  e.w.Seconds(0.35f);  // reappeared
  EXPECT_EQ(dovik.tag(), "Enemy");
  EXPECT_EQ(dovik.layer(), EnemyWorld::kEnemyLayer);
  EXPECT_TRUE(p.detector->enabled());
  e.w.Seconds(0.2f);
  EXPECT_TRUE(p.move->enabled());
  EXPECT_LT(std::abs(W::X(*p.move)), 3);  // walking back in
  EXPECT_EQ(e.spawner->numberEnemyKilled, 0);

  p.kind->Dying();
  EXPECT_TRUE(p.health->isDie);
  EXPECT_FLOAT_EQ(p.body->drag, 0);
  EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
  EXPECT_EQ(e.runManager->score, 1);
  e.w.Step(3);
  EXPECT_NEAR(Velocity(*p.move).x, -4.4f * away, 1e-3f);
  EXPECT_NEAR(Velocity(*p.move).y, 6.0f, 1e-3f);
}

// With the fighter dead the teleport step does nothing: the vanished Dovik stays where it was.
TEST(Dovik, StruckWhileTheFighterIsDeadDoesNotMove) {
  W e;
  GameObject& fighter = e.MakeFighter(0);
  DovikParts p = MakeDovik(e, 4, false);
  e.w.Step(2);
  fighter.GetComponent<game::Health>()->isDie = true;
  p.kind->Dying();
  e.w.Seconds(0.2f);
  const Vec3 at = p.move->transform().position();
  e.w.Seconds(1);
  EXPECT_FLOAT_EQ(p.move->transform().position().x, at.x);
  EXPECT_FLOAT_EQ(p.move->transform().position().z, at.z);
  EXPECT_EQ(p.directionControl->currentDirection, "right");
  EXPECT_EQ(p.move->gameObject().tag(), "Dissapear");
}

// A technique that makes the fighter untouchable marks it down; a Dovik struck meanwhile lands
// beyond the fighter once it is up again, instead of staying vanished and stalling its wave.
TEST(Dovik, TeleportSkippedWhileTheFighterIsDownHappensWhenItIsUp) {
  W e;
  GameObject& fighter = e.MakeFighter(0);
  DovikParts p = MakeDovik(e, 4, false);
  e.w.Step(2);
  auto* health = fighter.GetComponent<game::Health>();
  health->isDie = true;
  p.kind->Dying();
  e.w.Seconds(1.2f);
  EXPECT_EQ(p.move->gameObject().tag(), "Dissapear");
  health->isDie = false;
  e.w.Seconds(0.1f);
  EXPECT_FLOAT_EQ(W::X(*p.move), -3);
  EXPECT_EQ(p.directionControl->currentDirection, "left");
  e.w.Seconds(0.5f);
  EXPECT_EQ(p.move->gameObject().tag(), "Enemy");
}

struct SkillKill {
  const char* name;
  std::function<void(ComponentEnemy&)> kill;
};

// Techniques kill a Dovik at once, teleport or not.
TEST(Dovik, TechniquesKillBeforeAnyTeleport) {
  const SkillKill kills[] = {
      {"skill", [](ComponentEnemy& k) { k.DyingBySkill(); }},
      {"skill with force", [](ComponentEnemy& k) { k.DyingBySkill(1000, 200); }},
      {"fennick kick", [](ComponentEnemy& k) { k.DyingByFennickSkill(); }},
  };
  for (const SkillKill& c : kills) {
    SCOPED_TRACE(c.name);
    W e;
    e.MakeFighter(0);
    DovikParts p = MakeDovik(e, 4, false);
    e.w.Step(2);
    c.kill(*p.kind);
    p.kind->Dying();
    e.w.Seconds(1);
    EXPECT_TRUE(p.health->isDie);
    EXPECT_FALSE(p.health->isTeleport);
    EXPECT_EQ(W::State(*p.move), "Dying");
    EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
    EXPECT_EQ(e.TraceCount("\"enemy_died\""), 1);
  }
}

struct OffscreenCase {
  const char* name;
  bool teleported;
  bool killed;
  int kills;
  bool removedByIt;
};

// Off the screen a teleported, living Dovik is a counted kill; before its teleport (it wraps
// round the street instead) or once dead it is left alone.
TEST(Dovik, LeavingTheScreenCountsOnlyAfterTheTeleport) {
  const OffscreenCase cases[] = {
      {"before the teleport", false, false, 0, false},
      {"after the teleport", true, false, 1, true},
      {"dead after the teleport", true, true, 1, false},
  };
  for (const OffscreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    W e;
    e.rt().CreateObject("Camera").AddComponent<Camera>().orthographicSize = 5;
    e.MakeFighter(0);
    DovikParts p = MakeDovik(e, 4, false, [](GameObject& o) {
      MeshBuilder shape;
      shape.Rectangle(-0.5f, -1, 1, 2);
      o.AddComponent<SpriteRenderer>(MakeSprite(shape.Build()));
      o.AddComponent<game::DovikAutoDestroy>();
    });
    Ref<GameObject> body(p.move->gameObject());
    e.w.Step(2);
    if (c.teleported) {
      p.kind->Dying();
      e.w.Seconds(1);
      ASSERT_TRUE(p.health->isTeleport);
    }
    if (c.killed) p.kind->Dying();
    p.body->set_isKinematic(true);
    body->transform().SetPosition({30, 0, 0});
    e.w.Step(2);
    EXPECT_EQ(e.spawner->numberEnemyKilled, c.kills);
    EXPECT_EQ(static_cast<bool>(body), !c.removedByIt);
    EXPECT_EQ(e.TraceCount("\"how\":\"offscreen\""), c.removedByIt ? 1 : 0);
  }
}

// The frames (since creation) on which the fighter was hit.
std::vector<int> HitFrames(W& e, int frames) {
  std::vector<int> at;
  for (int f = 1; f <= frames; ++f) {
    const int before = e.TraceCount("\"fighter_hit\"");
    e.w.Step(1);
    if (e.TraceCount("\"fighter_hit\"") > before) at.push_back(f);
  }
  return at;
}

// Dovik's own sight attacks on the first frame the fighter is in sight, then every 2 s.
TEST(Dovik, OwnSightAttacksEveryTwoSeconds) {
  W e;
  e.MakeFighter(0).GetComponent<game::Health>()->INVISiBLE_COOLDOWN = 0.1f;
  auto p = e.Make<EnemyMove, game::DovikDetectorCollision, EnemyAttack, DovikHealth>(
      1.2f, false, W::Values());
  const std::vector<int> hits = HitFrames(e, 300);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[0], 1 + 18, 1);
  EXPECT_NEAR(hits[1] - hits[0], 120, 1);
  EXPECT_NEAR(hits[2] - hits[1], 120, 1);
  EXPECT_FALSE(p.move->enabled());
}

UldroParts MakeUldro(W& e, float x) {
  UldroParts p = e.Make<EnemyMove, game::UldroDetector, game::UldroAttack, EnemyHealth>(
      x, false, W::Values());
  p.detector->timeStop = 0.4f;
  p.detector->attackMoveSpeed = 8;
  return p;
}

// Steps until the charger stops; false if it never does within `seconds`.
bool StepUntilStopped(W& e, const UldroParts& p, float seconds) {
  for (int f = 0; f < static_cast<int>(seconds * 60) && !p.detector->isStop; ++f) e.w.Step(1);
  return p.detector->isStop;
}

// The charger stops once, 2.5 to 5 units short of the fighter, winds up, rushes through it hitting
// it once, and a second after the hit leaves the wave as a counted kill (no score: it was not
// beaten).
TEST(Uldro, StopsWindsUpRushesThroughAndLeavesAsAKill) {
  W e;
  e.MakeFighter(0).GetComponent<game::Health>()->INVISiBLE_COOLDOWN = 0.01f;
  UldroParts p = MakeUldro(e, 9);
  Ref<GameObject> body(p.move->gameObject());
  ASSERT_TRUE(StepUntilStopped(e, p, 5));
  const float stopGap = W::X(*p.move) - 0.5f;  // to the fighter's edge
  EXPECT_GE(p.detector->distanceWhenStop, 2.5f);
  EXPECT_LE(p.detector->distanceWhenStop, 5.0f);
  EXPECT_LE(stopGap, p.detector->distanceWhenStop);
  EXPECT_GT(stopGap, p.detector->distanceWhenStop - 2.0f / 60 - 1e-4f);
  EXPECT_EQ(W::State(*p.move), "Stop");
  EXPECT_FALSE(p.move->enabled());

  const float stopX = W::X(*p.move);
  e.w.Seconds(0.35f);
  EXPECT_EQ(W::State(*p.move), "Stop");
  EXPECT_FLOAT_EQ(W::X(*p.move), stopX);
  e.w.Seconds(0.1f);
  EXPECT_EQ(W::State(*p.move), "PrepareAttack");
  e.w.Seconds(0.3f);  // the wind-up clip ends 0.5 s after it began
  EXPECT_FALSE(p.detector->isMoveAttack);
  e.w.Seconds(0.25f);
  ASSERT_TRUE(p.detector->isMoveAttack);
  float x = W::X(*p.move);
  e.w.Step(1);
  EXPECT_NEAR(x - W::X(*p.move), 8.0f / 60, 1e-4f);

  int frames = 0;
  while (!p.detector->isHitPlayer && frames++ < 120) e.w.Step(1);
  ASSERT_TRUE(p.detector->isHitPlayer);
  EXPECT_LE(W::X(*p.move), 1.0f + 1e-4f);  // the rush ray (0.5) reaches the fighter's edge
  EXPECT_EQ(e.TraceCount("\"fighter_hit\""), 1);
  EXPECT_EQ(e.TraceCount("\"from\":\"right\""), 1);
  x = W::X(*p.move);
  e.w.Seconds(0.9f);
  EXPECT_LT(W::X(*p.move), x - 6);  // straight through and on
  EXPECT_EQ(e.TraceCount("\"fighter_hit\""), 1);
  EXPECT_EQ(e.spawner->numberEnemyKilled, 0);
  EXPECT_TRUE(body);
  e.w.Seconds(0.15f);
  EXPECT_FALSE(body);
  EXPECT_EQ(e.spawner->numberEnemyKilled, 1);
  EXPECT_EQ(e.runManager->score, 0);
  EXPECT_EQ(e.TraceCount("\"how\":\"rush\""), 1);
}

// A rush that finds nobody goes on: the removal waits for a hit.
TEST(Uldro, RushThatMissesKeepsGoing) {
  W e;
  GameObject& fighter = e.MakeFighter(0);
  UldroParts p = MakeUldro(e, 9);
  Ref<GameObject> body(p.move->gameObject());
  ASSERT_TRUE(StepUntilStopped(e, p, 5));
  fighter.transform().SetPosition({0, 20, 0});  // out of the line
  e.w.Seconds(1.1f);
  ASSERT_TRUE(p.detector->isMoveAttack);
  const float x = W::X(*p.move);
  e.w.Seconds(3);
  EXPECT_NEAR(x - W::X(*p.move), 24, 0.2f);
  EXPECT_FALSE(p.detector->isHitPlayer);
  EXPECT_TRUE(body);
  EXPECT_EQ(e.spawner->numberEnemyKilled, 0);
}

// The charger's "SetSide" changes the side word and the ray, never the body's turn.
TEST(Uldro, SetSideDoesNotTurn) {
  const char* words[] = {"left", "right"};
  for (const char* word : words) {
    SCOPED_TRACE(word);
    W e;
    UldroParts p = MakeUldro(e, 9);
    p.move->gameObject().SendMessage("SetSide", std::string(word));
    EXPECT_EQ(YTurn(*p.move), 0);
    EXPECT_EQ(p.directionControl->currentDirection, word);
    EXPECT_FLOAT_EQ(p.detector->rayDirection.x, std::string(word) == "left" ? 1 : -1);
  }
}

// Seven Ondrels in ten pause once, timeStop (0.3 s), when the fighter comes within stopRange; the
// others walk straight in. Both then stand at the ordinary reach.
TEST(Ondrel, StopsOnceForTimeStopWhenStopable) {
  for (bool stopable : {true, false}) {
    SCOPED_TRACE(stopable ? "stopable" : "not stopable");
    W e;
    e.MakeFighter(0);
    OndrelParts p = e.Make<game::OndrelMove>(6, false, W::Values());
    p.move->isStopable = stopable;
    e.w.Step(1);
    int still = 0;
    float pausedAt = 0;
    for (int f = 0; f < 240; ++f) {
      const float before = W::X(*p.move);
      e.w.Step(1);
      if (W::X(*p.move) == before && before > 1.6f) {
        if (still++ == 0) pausedAt = before;
      }
    }
    EXPECT_EQ(p.move->hasStop, stopable);
    EXPECT_LT(W::X(*p.move), 1.6f);  // reached the fighter in the end
    if (stopable) {
      EXPECT_NEAR(still, 18, 1);
      EXPECT_NEAR(pausedAt - 0.5f, p.move->stopRange, 2 * 2.0f / 60);
    } else {
      EXPECT_EQ(still, 0);
    }
  }
}

// The draw made when each Ondrel is created: stop range 2.3 to 2.8, seven in ten stopable.
TEST(Ondrel, DrawsItsStopWhenCreated) {
  W e;
  constexpr int kCount = 200;
  int stopable = 0;
  for (int i = 0; i < kCount; ++i) {
    OndrelParts p = e.Make<game::OndrelMove>(0, false, W::Values());
    EXPECT_GE(p.move->stopRange, 2.3f);
    EXPECT_LE(p.move->stopRange, 2.8f);
    stopable += p.move->isStopable;
  }
  EXPECT_GT(stopable, kCount * 0.6);
  EXPECT_LT(stopable, kCount * 0.8);
}

}  // namespace
}  // namespace dash::test
