/*
 * Runs SpawnScript in a simulated world with two probe templates and compares what it creates with
 * the level lists. The templates record each probe in `created`, the tests step the world and read
 * positions, facing and birth frames from there, and KillCreated reports the deaths back. Kills
 * alone do not switch the level: a frame has to run after them before currentLevel moves.
 */
#include "game/waves/spawn_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Stands for an enemy of the simple spawner: records its type, birth frame and side.
class DirectedProbe : public Behaviour {
 public:
  DASH_MESSAGES()
  int type = 0;
  uint64_t createdFrame = 0;
  std::string direction;
  void SetDirection(const std::string& side) { direction = side; }
};

const MessageTable& DirectedProbe::Messages() {
  // SpawnScript cannot know this test-local class, so the side reaches it through the message name
  // bound here.
  static const MessageTable table = MessageTable::Of<DirectedProbe>(
      &Behaviour::Messages(), {{"SetDirection", &DirectedProbe::SetDirection}});
  return table;
}

constexpr float kPlayerX = 2;
constexpr float kDeltaX = 5;

class SpawnScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture and `log` is destroyed before `world`, so TearDown puts the
    // previous sink back first.
    previousLog = SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    Runtime::BuildScope scope(world.rt());
    GameObject& player = world.rt().CreateObject("Fighter");
    player.transform().SetPosition({kPlayerX, 0, 0});
    GameObject& right = world.rt().CreateObject("SpawnRight");
    GameObject& left = world.rt().CreateObject("SpawnLeft");
    left.transform().SetRotation(Rotation::Euler(0, 180, 0));
    GameObject& object = world.rt().CreateObject("SpawnScript");
    // Spawned enemies take y and z from here and x from the player, which is why the tests expect
    // -0.5 and 1.
    object.transform().SetPosition({0, -0.5f, 1});
    spawner = &object.AddComponent<SpawnScript>();
    spawner->spawnPoints = {&right.transform(), &left.transform()};
    spawner->player = &player.transform();
    spawner->deltaX = kDeltaX;
    for (int t = 1; t <= 2; ++t) {
      // Type t sits at index t - 1.
      spawner->enemies.push_back(Prefab{"Type" + std::to_string(t), [this, t](GameObject& root) {
                                          auto& probe = root.AddComponent<DirectedProbe>();
                                          probe.type = t;
                                          probe.createdFrame = world.rt().frameCount();
                                          created.push_back(&probe);
                                        }});
    }
  }
  void TearDown() override { SetLogSink(previousLog); }

  // Reports one kill per enemy created since the last call; `killed` keeps earlier ones from being
  // counted twice.
  void KillCreated() {
    for (size_t i = killed; i < created.size(); ++i) spawner->KillEnemy();
    killed = created.size();
  }

  test::SimWorld world{9};
  SpawnScript* spawner = nullptr;
  std::vector<DirectedProbe*> created;
  size_t killed = 0;
  std::vector<std::string> log;
  LogSink previousLog;
};

TEST_F(SpawnScriptTest, LevelOneSpawnsTenOneAtATimeFacingTheirSide) {
  // Ten waits of about 49 frames take roughly 490 of these 720 frames, so an eleventh enemy would
  // have time to show up.
  world.Seconds(12);
  ASSERT_EQ(created.size(), 10u);
  for (size_t i = 0; i < created.size(); ++i) {
    const DirectedProbe& e = *created[i];
    EXPECT_EQ(e.type, 1);
    const Vec3 p = e.transform().position();
    EXPECT_FLOAT_EQ(std::abs(p.x - kPlayerX), kDeltaX);
    EXPECT_FLOAT_EQ(p.y, -0.5f);
    EXPECT_FLOAT_EQ(p.z, 1);
    EXPECT_EQ(e.direction, p.x > kPlayerX ? "right" : "left");
    EXPECT_FLOAT_EQ(e.transform().eulerAngles().y, p.x > kPlayerX ? 0.0f : 180.0f);
    if (i > 0) {
      const auto gap = e.createdFrame - created[i - 1]->createdFrame;
      EXPECT_GE(gap, 48u);  // 0.8 s, the next wait starting the frame after
      EXPECT_LE(gap, 50u);
    }
  }
  EXPECT_EQ(spawner->currentLevel, 1);
}

TEST_F(SpawnScriptTest, KillsMoveThroughLevelTwoAndThenTheSpawnerRests) {
  world.Seconds(12);
  KillCreated();
  world.Step();
  EXPECT_EQ(spawner->currentLevel, 2);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "wave2");

  // Three type 2 spawns at up to 8 s apiece need at most about 24 s, well inside this minute.
  world.Seconds(60);
  ASSERT_EQ(created.size(), 15u);
  std::vector<DirectedProbe*> ofType[3];
  // The first ten belong to level one. Slot 0 of ofType stays empty so that the type can be the
  // index.
  for (size_t i = 10; i < created.size(); ++i) ofType[created[i]->type].push_back(created[i]);
  ASSERT_EQ(ofType[1].size(), 2u);
  ASSERT_EQ(ofType[2].size(), 3u);
  // Each entry waits for its own spawn before drawing the next delay.
  EXPECT_GE(ofType[1][1]->createdFrame - ofType[1][0]->createdFrame, 120u);
  for (size_t i = 1; i < ofType[2].size(); ++i) {
    EXPECT_GE(ofType[2][i]->createdFrame - ofType[2][i - 1]->createdFrame, 240u);
  }

  KillCreated();
  // Level 3 has no entries, so it counts as complete and nothing more is created.
  world.Seconds(20);
  EXPECT_EQ(spawner->currentLevel, 3);
  EXPECT_TRUE(spawner->isLevelComplete);
  EXPECT_EQ(created.size(), 15u);
  EXPECT_EQ(log.back(), "wave3");
}

}  // namespace
}  // namespace dash::game
