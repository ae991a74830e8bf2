/*
 * Checks what a blow does to the fighter: the point it costs, the unhittable time and flicker
 * after it, and the death that turns him, pushes him and ends the run. Health::Dying is the way
 * in; it takes its points from the bar, and the tests set the bar to 1 when the next blow has to
 * kill. Most waits are in real seconds while the delays run in scaled time, so the time scale
 * decides how long a wait counts for. The time scale and the run state are shared between tests,
 * so those that change them by hand put them back.
 */
#include <gtest/gtest.h>

#include "game/data/data_script.h"
#include "game/fighter/normal_health.h"
#include "game/flow/game_manager_test.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {
namespace {

// A fighter world with a run manager, so the end of the run shows as the GameOver state.
class HealthWorld : public FighterWorld {
 public:
  explicit HealthWorld(FighterSetup setup = {}) : FighterWorld(setup) {
    rt().CreateObject("run manager").AddComponent<GameManagerTest>();
    // One frame lets the run manager start before a test lands its first blow.
    world.Step(1);
  }
  bool RunEnded() const { return GameManager::Instance()->gameState == GameState::GameOver; }
};

TEST(FighterHealth, BlowsInsideTheUnhittableTimeAreIgnoredAndTheThirdCountedBlowKills) {
  TraceLines trace;
  HealthWorld w;
  ASSERT_FLOAT_EQ(w.bar->current_Health, 3);

  w.health->Dying("left");
  EXPECT_FLOAT_EQ(w.bar->current_Health, 2);
  EXPECT_FALSE(w.health->canGetHit);
  EXPECT_EQ(w.HitSounds(), 1);
  w.world.Seconds(1.4f);
  w.health->Dying("left");  // still unhittable: no point, no sound
  EXPECT_FLOAT_EQ(w.bar->current_Health, 2);
  EXPECT_EQ(w.HitSounds(), 1);

  // 1.4 s was too early and 1.55 s is enough, which brackets the end of the unhittable time.
  w.world.Seconds(0.15f);
  EXPECT_TRUE(w.health->canGetHit);
  w.health->Dying("right");
  EXPECT_FLOAT_EQ(w.bar->current_Health, 1);
  EXPECT_FALSE(w.health->isDie);
  w.world.Seconds(1.6f);
  w.health->Dying("right");
  EXPECT_TRUE(w.health->isDie);
  EXPECT_EQ(w.State(), "Die");
  EXPECT_FALSE(w.attack->canAttack);

  // Two seconds outlast the unhittable time, so it is death alone that turns this blow away; the
  // bar stays at 0 and does not go below it.
  w.world.Seconds(2);
  w.health->Dying("right");  // blows on the dead are ignored
  EXPECT_FLOAT_EQ(w.bar->current_Health, 0);
  // The killing blow sounds like the others, which makes three sounds for three counted blows.
  EXPECT_EQ(w.HitSounds(), 3);

  const auto hits = trace.Of("fighter_hit");
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NE(hits[0].find("\"health_left\":2"), std::string::npos) << hits[0];
  EXPECT_NE(hits[0].find("\"from\":\"left\""), std::string::npos) << hits[0];
  EXPECT_NE(hits[2].find("\"health_left\":0"), std::string::npos) << hits[2];
  EXPECT_EQ(trace.Of("fighter_died").size(), 1u);
}

TEST(FighterHealth, TheBarShowsTheRatioAndHealingNeverPassesTheMaximum) {
  HealthWorld w;
  w.health->Dying("left");
  // The points change within the call, but the fill is only read after a frame has redrawn it,
  // here at 2 of 3 points.
  w.world.Step(1);
  EXPECT_FLOAT_EQ(w.barFill->transform().localScale().x, 2.0f / 3.0f);
  w.health->IncreaseHealth(2);  // one point whatever the number
  EXPECT_FLOAT_EQ(w.bar->current_Health, 3);
  w.health->IncreaseHealth();
  EXPECT_FLOAT_EQ(w.bar->current_Health, 3);
  w.world.Step(1);
  EXPECT_FLOAT_EQ(w.barFill->transform().localScale().x, 1);
}

TEST(FighterHealth, TheStoredHealthLevelSetsTheBar) {
  dash::test::SimWorld world;
  // The level goes into the store before the data object and the bar exist, so it is there
  // whenever they read it; 5 then takes the place of the usual 3.
  world.store->SetInt("health", 5);
  world.rt().CreateObject("data").AddComponent<DataScript>();
  GameObject& o = world.rt().CreateObject("bar");
  auto& bar = o.AddComponent<HealthBarScript>();
  world.Step(1);
  EXPECT_FLOAT_EQ(bar.max_Health, 5);
  EXPECT_FLOAT_EQ(bar.current_Health, 5);
}

// At death the fighter turns toward the blow and is pushed away from it and upward.
struct DeathCase {
  const char* name;
  const char* facing;
  const char* from;
  float pushX;
};

class DeathPush : public ::testing::TestWithParam<DeathCase> {};

// The push is a force that acts for a single physics step. On a body of mass 1, 200 * 0.02 gives a
// speed of 4 sideways and 100 * 0.02 gives 2 upward. Further steps within the three frames must
// add nothing, so gravity or a force applied twice would fail the check.
TEST_P(DeathPush, ThrowsTheFighterAwayFromTheBlow) {
  const DeathCase c = GetParam();
  HealthWorld w({.facing = c.facing});
  w.bar->current_Health = 1;
  w.health->Dying(c.from);
  // He ends up facing the side the blow came from, so the push throws him backwards: a blow from
  // the right leaves him facing right and moving to minus x.
  EXPECT_EQ(w.direction->currentDirection, c.from);
  const Vec2 towardBlow = std::string(c.from) == "right" ? Vec2{1, 0} : Vec2{-1, 0};
  EXPECT_EQ(DetectorCollision::rayDirection, towardBlow);
  w.world.Step(3);  // at least one physics step of 0.02 s
  const Vec2 v = w.body->velocity();
  EXPECT_NEAR(v.x, c.pushX * 0.02f, 1e-3f);
  EXPECT_NEAR(v.y, 100 * 0.02f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, DeathPush,
    ::testing::Values(DeathCase{"FromTheRightWhileFacingLeft", "left", "right", -200},
                      DeathCase{"FromTheLeftWhileFacingRight", "right", "left", 200},
                      DeathCase{"FromTheFacedSide", "right", "right", -200}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FighterHealth, TheFacingFormDoesNotTurnTheFighter) {
  HealthWorld w({.facing = "left"});
  w.bar->current_Health = 1;
  // With no side given, the blow counts as coming from the faced side: he faces left, so he is
  // pushed to plus x.
  w.health->Dying();
  EXPECT_TRUE(w.health->isDie);
  EXPECT_EQ(w.direction->currentDirection, "left");
  w.world.Step(3);
  EXPECT_NEAR(w.body->velocity().x, 200 * 0.02f, 1e-3f);
}

TEST(FighterHealth, TheRunEndsOneScaledSecondAfterTheKillingBlow) {
  HealthWorld w;
  w.bar->current_Health = 1;
  Time::SetTimeScale(0.5f);
  w.health->Dying("left");
  w.world.Seconds(1.95f);  // 0.975 scaled seconds
  EXPECT_FALSE(w.RunEnded());
  // That makes 2.05 real seconds, or 1.025 scaled ones, just past the delay.
  w.world.Seconds(0.1f);
  EXPECT_TRUE(w.RunEnded());
  // The scale is static and would slow the tests that follow.
  Time::SetTimeScale(1);
}

TEST(FighterHealth, TheFlickerBlinksTwelveTimesAndEndsVisible) {
  HealthWorld w;
  int toggles = 0;
  // The state is taken before the blow, so the first hiding already counts as a change.
  bool shown = w.sprite->enabled();
  w.health->Dying("left");
  for (int frame = 0; frame < 120; ++frame) {
    if (w.sprite->enabled() != shown) {
      ++toggles;
      shown = !shown;
    }
    w.world.Step(1);
  }
  // Twelve changes are six times hidden and six times shown again; an odd number would leave the
  // sprite hidden.
  EXPECT_EQ(toggles, 12);
  EXPECT_TRUE(w.sprite->enabled());
}

TEST(FighterHealth, TheUnhittableTimeStretchesUnderSlowMotion) {
  HealthWorld w;
  w.health->Dying("left");
  Time::SetTimeScale(0.3f);
  w.world.Seconds(3);  // 0.9 scaled seconds
  EXPECT_FALSE(w.health->canGetHit);
  // 5.2 real seconds at 0.3 are 1.56 scaled ones, in line with the 1.55 s that are enough at full
  // speed.
  w.world.Seconds(2.2f);
  EXPECT_TRUE(w.health->canGetHit);
  Time::SetTimeScale(1);
}

// The alternative health: death swaps the two boxes and leaves the strike and the run's end to
// the death clip.
TEST(NormalFighterHealth, DeathSwapsTheBoxesAndLeavesTheRunToTheClip) {
  // The run state can be reached before there is a world, so it lives outside the scene. Starting
  // from Game keeps a GameOver left by an earlier test out of the checks below.
  GameManager::Instance()->gameState = GameState::Game;
  dash::test::SimWorld world;
  HealthBarScript* bar = nullptr;
  NormalHealth* health = nullptr;
  AttackScript* attack = nullptr;
  BoxCollider2D* standing = nullptr;
  BoxCollider2D* lying = nullptr;
  {
    // The bar and its group are handed to the health inside this scope, so both are in place
    // before the first frame runs.
    Runtime::BuildScope scope(world.rt());
    world.rt().CreateObject("run manager").AddComponent<GameManagerTest>();
    bar = &world.rt().CreateObject("bar").AddComponent<HealthBarScript>();
    GameObject& group = world.rt().CreateObject("bar group");
    GameObject& o = world.rt().CreateObject("fighter");
    o.set_tag("Player");
    standing = &o.AddComponent<BoxCollider2D>(Vec2{1, 2});
    lying = &o.AddComponent<BoxCollider2D>(Vec2{2, 1});
    lying->set_enabled(false);
    o.AddComponent<Rigidbody2D>().gravityScale = 0;
    o.AddComponent<DirectionControl>();
    attack = &o.AddComponent<AttackScript>();
    health = &o.AddComponent<NormalHealth>();
    health->healthbar = bar;
    health->healthBarGroup = &group;
  }
  world.Step(1);
  // The bar group is hidden at the start and has come up about half a second later.
  EXPECT_FALSE(health->healthBarGroup->activeSelf());
  world.Seconds(0.55f);
  EXPECT_TRUE(health->healthBarGroup->activeSelf());

  bar->current_Health = 1;
  health->Dying("right");
  EXPECT_TRUE(health->isDie);
  EXPECT_FALSE(standing->enabled());
  EXPECT_TRUE(lying->enabled());
  // Unlike the other health, this one leaves canAttack set at death.
  EXPECT_TRUE(attack->canAttack);
  // Twice the one-second delay of the other health, so a run ended by the blow itself would show
  // by now.
  world.Seconds(2);
  EXPECT_NE(GameManager::Instance()->gameState, GameState::GameOver);

  // Sends by hand the message that the death clip would send; the run then ends between 1.25 and
  // 1.35 s later.
  world.rt().Find("fighter")->SendMessage("GameOver");
  world.Seconds(1.25f);
  EXPECT_NE(GameManager::Instance()->gameState, GameState::GameOver);
  world.Seconds(0.1f);
  EXPECT_EQ(GameManager::Instance()->gameState, GameState::GameOver);
  GameManager::Instance()->gameState = GameState::NullState;
}

}  // namespace
}  // namespace dash::game::test
