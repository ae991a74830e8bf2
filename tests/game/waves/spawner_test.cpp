/*
 * Drives Spawner frame by frame through whole waves and checks what it creates, when, where, and
 * how it moves between levels. Build makes the scene, StepUntilCreated runs frames until enough
 * probes exist, and KillAll reports their deaths, which is what clears a wave and starts the next.
 * Probe templates stand in the enemy slots, so type, birth frame and received speed factors can be
 * read back through `created`, while level and creation events are read from the captured trace.
 * Tests that need random mode or saved data add the DataScript before calling Build.
 */
#include "game/waves/spawner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/bosses/controller_panel_holder.h"
#include "game/data/data_script.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/detector_collision.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Stands for an enemy: records what the spawner told it.
class ProbeEnemy : public Behaviour {
 public:
  DASH_MESSAGES()
  int type = 0;
  uint64_t createdFrame = 0;
  // Kept as a list so that a repeated message would show; the speed test demands exactly one
  // entry.
  std::vector<float> speedFactors;
  void IncreaseSpeed(float factor) { speedFactors.push_back(factor); }
};

const MessageTable& ProbeEnemy::Messages() {
  // The spawner has no access to this local class, so the speed factor arrives through the message
  // name bound here.
  static const MessageTable table = MessageTable::Of<ProbeEnemy>(
      &Behaviour::Messages(), {{"IncreaseSpeed", &ProbeEnemy::IncreaseSpeed}});
  return table;
}

constexpr float kFighterX = 3;
constexpr float kDeltaX = 7;
constexpr float kMidNinjaY = 1.25f;
constexpr float kSpawnerZ = 2;
constexpr int kTemplates = 12;

class SpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink writes into this fixture, so TearDown clears it before `trace` is destroyed.
    // `world` is declared first and therefore outlives `trace`.
    EventTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override { EventTrace::SetSink({}); }

  Runtime& rt() { return world.rt(); }

  // A fighter with its detection ray and strike, the control panel, and a spawner with one probe
  // template per type code (bosses in slots 11 and 12).
  void Build(int startLevel, bool bossHandOver = true) {
    Runtime::BuildScope scope(rt());
    GameObject& fighter = rt().CreateObject("Fighter");
    fighter.set_tag("Player");
    fighter.transform().SetPosition({kFighterX, 0, 0});
    fighter.AddComponent<DetectorCollision>();
    attack = &fighter.AddComponent<AttackScript>();
    skills = &fighter.AddComponent<ControllerUseSkill>();

    panel = &rt().CreateObject("ControlPanel");
    rt().CreateObject("PanelHolder").AddComponent<ControllerPanelHolder>().controllPanel = panel;

    GameObject& right = rt().CreateObject("SpawnRight");
    GameObject& left = rt().CreateObject("SpawnLeft");
    // This half turn is where the 180 degree facing of left-hand enemies comes from.
    left.transform().SetRotation(Rotation::Euler(0, 180, 0));

    GameObject& object = rt().CreateObject("Spawner");
    // The x and y lie far from the expected spawn places on purpose: enemies take x from the
    // fighter and y from their type, and share just z with the spawner.
    object.transform().SetPosition({-20, 4, kSpawnerZ});
    spawner = &object.AddComponent<Spawner>();
    spawner->spawnPoints = {&right.transform(), &left.transform()};
    spawner->deltaXSoundNinja = kDeltaX;
    spawner->midNinjaY = kMidNinjaY;
    // Only waveInfo gets the start level; the spawner's own currentLevel is checked after frames
    // have run.
    spawner->waveInfo.currentLevel = startLevel;
    // These are type codes, not indexes: type t is at index t - 1 of the enemies list, so 11 and
    // 12 are the last two of twelve.
    spawner->bossId = {11, 12};
    spawner->bossHandOver = bossHandOver;
    for (int t = 1; t <= kTemplates; ++t) {
      spawner->enemies.push_back(Prefab{"Type" + std::to_string(t), [this, t](GameObject& root) {
                                          auto& probe = root.AddComponent<ProbeEnemy>();
                                          probe.type = t;
                                          probe.createdFrame = rt().frameCount();
                                          created.push_back(&probe);
                                        }});
    }
  }

  // Steps until `count` enemies exist in all, at most `limit` frames; false if they never come.
  bool StepUntilCreated(size_t count, int limit = 2000) {
    for (int i = 0; i < limit && created.size() < count; ++i) world.Step();
    return created.size() >= count;
  }

  // Reports only enemies created since the last call. A test that calls KillEnemy itself has to
  // move `killed` forward too.
  void KillAll() {
    for (size_t i = killed; i < created.size(); ++i) spawner->KillEnemy();
    killed = created.size();
  }

  // Matches the quoted event field in the raw line, so a name that merely appears in another field
  // is not picked up.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& line : trace) {
      if (line.find("\"event\":\"" + name + "\"") != std::string::npos) out.push_back(line);
    }
    return out;
  }

  test::SimWorld world{42};
  Spawner* spawner = nullptr;
  AttackScript* attack = nullptr;
  ControllerUseSkill* skills = nullptr;
  GameObject* panel = nullptr;
  std::vector<ProbeEnemy*> created;
  size_t killed = 0;
  std::vector<std::string> trace;
};

TEST_F(SpawnerTest, LevelOneSpawnsFourWalkersThenPausesBeforeLevelTwo) {
  Build(1);
  ASSERT_TRUE(StepUntilCreated(4));
  // More than three further spawn gaps of about 37 frames, enough for a fifth enemy to appear if
  // the wave size were ignored.
  world.Step(120);
  ASSERT_EQ(created.size(), 4u) << "the wave holds four";
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(created[i]->type, Spawner::SOUND_NINJA);
    if (i > 0) {
      const auto gap = created[i]->createdFrame - created[i - 1]->createdFrame;
      EXPECT_GE(gap, 36u);  // 0.6 s at 60 frames per second, plus the frame that spawns
      EXPECT_LE(gap, 38u);
    }
  }
  // The wave is cleared by the number of kills reported, so the level must hold at three and move
  // inside the fourth call, without a frame in between.
  spawner->KillEnemy();
  spawner->KillEnemy();
  spawner->KillEnemy();
  EXPECT_EQ(spawner->currentLevel, 1) << "three kills do not clear a wave of four";
  spawner->KillEnemy();
  killed = 4;
  EXPECT_EQ(spawner->currentLevel, 2);
  EXPECT_EQ(spawner->waveInfo.currentLevel, 2);
  EXPECT_EQ(spawner->enemyInWaveInCurrentLevel, 5);
  EXPECT_EQ(spawner->numberEnemyKilled, 0);
  EXPECT_EQ(spawner->counter, 0);

  // The level one pause is 1.5 s, or 90 frames, with up to two more for the frame edges.
  const uint64_t clearedFrame = rt().frameCount();
  ASSERT_TRUE(StepUntilCreated(5));
  const auto pause = created[4]->createdFrame - clearedFrame;
  EXPECT_GE(pause, 90u);
  EXPECT_LE(pause, 92u);

  const auto started = Events("level_started");
  ASSERT_EQ(started.size(), 2u);
  EXPECT_NE(started[0].find("\"level\":1,\"wave_size\":4"), std::string::npos) << started[0];
  EXPECT_NE(started[1].find("\"level\":2,\"wave_size\":5"), std::string::npos) << started[1];
}

TEST_F(SpawnerTest, ClearingLevelFourSkipsTheEmptyLevelFive) {
  Build(4);
  ASSERT_TRUE(StepUntilCreated(6));
  // Level 5 has a wave size of zero, so no kill could ever finish it. The spawner goes from 4
  // straight to 6, and the two level_started events show that level 5 is not announced either.
  KillAll();
  EXPECT_EQ(spawner->currentLevel, 6);
  EXPECT_EQ(spawner->waveInfo.currentLevel, 6);
  EXPECT_EQ(spawner->enemyInWaveInCurrentLevel, 6);
  const auto started = Events("level_started");
  ASSERT_EQ(started.size(), 2u);
  EXPECT_NE(started[1].find("\"level\":6"), std::string::npos) << started[1];
}

TEST_F(SpawnerTest, LevelTenSpawnsSevenType8AtTheFasterPace) {
  Build(10);
  // Seven is the whole wave; the 120 frames after it would fit several more spawns at 24 frames
  // apart.
  ASSERT_TRUE(StepUntilCreated(7));
  world.Step(120);
  ASSERT_EQ(created.size(), 7u);
  for (size_t i = 0; i < created.size(); ++i) {
    EXPECT_EQ(created[i]->type, 8);
    if (i > 0) {
      const auto gap = created[i]->createdFrame - created[i - 1]->createdFrame;
      EXPECT_GE(gap, 24u);  // 0.4 s
      EXPECT_LE(gap, 26u);
    }
  }
}

TEST_F(SpawnerTest, LevelTwentyTwoUsesTheAutomaticRuleNotTheTables) {
  Build(22);
  // The wave size is drawn from 9 to 11, so the test waits for the minimum and then gives the
  // possible last two time to arrive.
  ASSERT_TRUE(StepUntilCreated(9));
  world.Step(200);
  EXPECT_GE(created.size(), 9u);
  EXPECT_LE(created.size(), 11u);
  // The hand-made table would give type 10 for level 22, which is missing from this set, so a
  // fall-back to the table fails here.
  const std::set<int> evenLevelTypes = {1, 4, 3, 5};
  for (ProbeEnemy* e : created) EXPECT_TRUE(evenLevelTypes.count(e->type)) << e->type;
}

TEST_F(SpawnerTest, BossLevelDrawsABossAndLocksStrikingUntilTheEncounter) {
  Build(16);
  // Puts a technique in progress before the boss arrives, so that its cancelling can be observed.
  skills->SetUsingOneSkill();
  ASSERT_TRUE(StepUntilCreated(1));
  world.Step(200);
  ASSERT_EQ(created.size(), 1u) << "a boss wave holds one";
  EXPECT_TRUE(created[0]->type == 11 || created[0]->type == 12) << created[0]->type;
  EXPECT_TRUE(attack->isFightingWithBoss);
  EXPECT_FALSE(attack->canAttack);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(skills->isUsingOneSkill) << "the technique in progress is cancelled";
  const auto made = Events("enemy_created");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NE(made[0].find("\"type\":" + std::to_string(created[0]->type)), std::string::npos);
  EXPECT_NE(made[0].find("\"kind\":\"Type" + std::to_string(created[0]->type) + "\""),
            std::string::npos);
  // The boss's end of the encounter moves the run on.
  spawner->NextLevel();
  EXPECT_EQ(spawner->currentLevel, 17);
}

TEST_F(SpawnerTest, BossesAreDrawnFromTheWholeList) {
  Build(16);
  world.Step();
  std::set<int> drawn;
  // With even odds, 40 draws would miss one of the two bosses about twice in 2^40 runs.
  for (int i = 0; i < 40; ++i) drawn.insert(spawner->GetRandomTypeBoss());
  EXPECT_EQ(drawn, (std::set<int>{11, 12}));
}

TEST_F(SpawnerTest, StandInBossesSkipTheHandOverButKeepTheDraw) {
  // Same level and same technique in progress as in the boss test above, so the flag is the one
  // difference: the boss is still drawn from bossId, but strike, panel and technique stay
  // untouched.
  Build(16, /*bossHandOver=*/false);
  skills->SetUsingOneSkill();
  ASSERT_TRUE(StepUntilCreated(1));
  EXPECT_TRUE(created[0]->type == 11 || created[0]->type == 12) << created[0]->type;
  EXPECT_FALSE(attack->isFightingWithBoss);
  EXPECT_TRUE(attack->canAttack);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(skills->isUsingOneSkill);
}

// A level and the factor its new enemies should receive.
struct SpeedCase {
  int level;
  float factor;
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "level " << c.level; }

class SpawnerSpeedTest : public SpawnerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpawnerSpeedTest, NewEnemiesGetTheLevelsSpeedFactorAtOnce) {
  Build(GetParam().level);
  ASSERT_TRUE(StepUntilCreated(1));
  // The factor has to be there in the frame the enemy is created, since stepping stops as soon as
  // the first probe exists.
  ASSERT_EQ(created[0]->speedFactors.size(), 1u);
  EXPECT_FLOAT_EQ(created[0]->speedFactors[0], GetParam().factor);
}

// The pairs sit on both sides of each change: 7 and 8, 19 and 20, 34 and 35, 44 and 45.
INSTANTIATE_TEST_SUITE_P(Levels, SpawnerSpeedTest,
                         ::testing::Values(SpeedCase{7, 1}, SpeedCase{8, 1.2f}, SpeedCase{19, 1.2f},
                                           SpeedCase{20, 1.35f}, SpeedCase{34, 1.35f},
                                           SpeedCase{35, 1.5f}, SpeedCase{44, 1.5f},
                                           SpeedCase{45, 1.65f}));

TEST_F(SpawnerTest, WalkersAppearExactlyDeltaXAwayOnTheGround) {
  Build(1);
  world.Step();
  // Levels 1 to 3 are all walkers.
  while (spawner->currentLevel <= 3) {
    ASSERT_TRUE(
        StepUntilCreated(created.size() + static_cast<size_t>(spawner->enemyInWaveInCurrentLevel)));
    KillAll();
  }
  ASSERT_EQ(created.size(), 14u);
  // Collects the sign of the offset; a size of two means both spawn points were used.
  std::set<float> sides;
  for (ProbeEnemy* e : created) {
    if (e->type != Spawner::SOUND_NINJA) continue;
    const Vec3 p = e->transform().position();
    const float dx = p.x - kFighterX;
    EXPECT_FLOAT_EQ(std::abs(dx), kDeltaX);
    EXPECT_FLOAT_EQ(p.y, -0.1f);
    EXPECT_FLOAT_EQ(p.z, kSpawnerZ);
    // The right-hand point faces it left (no turn), the left-hand point turns it to face right.
    EXPECT_FLOAT_EQ(e->transform().eulerAngles().y, dx > 0 ? 0.0f : 180.0f);
    sides.insert(dx > 0 ? 1.0f : -1.0f);
  }
  EXPECT_EQ(sides.size(), 2u) << "both sides come up";
}

TEST_F(SpawnerTest, MidNinjasAppearCloseAtMidHeight) {
  Build(13);
  ASSERT_TRUE(StepUntilCreated(6));
  std::set<float> sides;
  for (ProbeEnemy* e : created) {
    ASSERT_EQ(e->type, Spawner::MID_NINJA);
    const Vec3 p = e->transform().position();
    const float dx = p.x - kFighterX;
    // Unlike walkers, these stand at a drawn distance, so x is held to a range while height and
    // depth stay exact.
    EXPECT_GE(std::abs(dx), 2.5f);
    EXPECT_LE(std::abs(dx), 4.5f);
    EXPECT_FLOAT_EQ(p.y, kMidNinjaY);
    EXPECT_FLOAT_EQ(p.z, kSpawnerZ);
    EXPECT_FLOAT_EQ(e->transform().eulerAngles().y, dx > 0 ? 0.0f : 180.0f);
    sides.insert(dx > 0 ? 1.0f : -1.0f);
  }
  EXPECT_EQ(sides.size(), 2u);
  const auto made = Events("enemy_created");
  ASSERT_FALSE(made.empty());
  // The traced side must agree with where the first enemy really stands relative to the fighter.
  const float firstX = created[0]->transform().position().x;
  EXPECT_NE(made[0].find(firstX > kFighterX ? "\"side\":\"right\"" : "\"side\":\"left\""),
            std::string::npos)
      << made[0];
}

// Expected frames are 0.6 s at 60 frames per second divided by rate times time scale: 36 / (2 *
// 0.5) = 36, 36 / (1 * 0.5) = 72, 36 / (2 * 1) = 18.
struct PaceCase {
  float rate;
  float timeScale;
  int framesBetweenSpawns;
};
void PrintTo(const PaceCase& c, std::ostream* os) {
  *os << "rate " << c.rate << " time scale " << c.timeScale;
}

class SpawnerPaceTest : public SpawnerTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(SpawnerPaceTest, SpawnPaceIsScaledTimeTimesRate) {
  Build(2);
  spawner->rate = GetParam().rate;
  Time::SetTimeScale(GetParam().timeScale);
  ASSERT_TRUE(StepUntilCreated(3));
  Time::SetTimeScale(1);
  const int expected = GetParam().framesBetweenSpawns;
  // Checks the gaps inside the wave; the wait before the first enemy is not measured.
  for (size_t i = 1; i < 3; ++i) {
    const auto gap = static_cast<int>(created[i]->createdFrame - created[i - 1]->createdFrame);
    EXPECT_GE(gap, expected);
    EXPECT_LE(gap, expected + 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Pace, SpawnerPaceTest,
                         ::testing::Values(PaceCase{1, 1, 36}, PaceCase{2, 0.5f, 36},
                                           PaceCase{1, 0.5f, 72}, PaceCase{2, 1, 18}));

// The level is the one being left, so the row for 13 gives the pause before wave 14.
struct PauseCase {
  int clearedLevel;
  float pause;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << "cleared level " << c.clearedLevel; }

class SpawnerPauseTest : public SpawnerTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SpawnerPauseTest, PauseBeforeTheNextWaveShortensWithTheLevel) {
  Build(GetParam().clearedLevel);
  world.Step();
  // The cooldown is read right after this call, before a frame can count it down.
  spawner->NextLevel();
  EXPECT_EQ(spawner->currentLevel, GetParam().clearedLevel + 1);
  EXPECT_FLOAT_EQ(spawner->spawnCooldown, GetParam().pause);
}

// The pause drops from 1.5 s to 1 s once level 14 is cleared and to 0.8 s once level 29 is.
INSTANTIATE_TEST_SUITE_P(Levels, SpawnerPauseTest,
                         ::testing::Values(PauseCase{13, 1.5f}, PauseCase{14, 1}, PauseCase{28, 1},
                                           PauseCase{29, 0.8f}));

TEST_F(SpawnerTest, RandomModeMakesEveryEighthLevelABoss) {
  auto& data = rt().CreateObject("Data").AddComponent<DataScript>();
  world.Step();
  // Switched on before Build, so the first wave is already sized and typed by the random-mode
  // rule.
  data.TurnOnRandomMode();
  Build(16);
  ASSERT_TRUE(StepUntilCreated(1));
  world.Step(200);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_TRUE(created[0]->type == 11 || created[0]->type == 12);
}

TEST_F(SpawnerTest, RandomModeLevelFifteenIsAllType8) {
  auto& data = rt().CreateObject("Data").AddComponent<DataScript>();
  world.Step();
  data.TurnOnRandomMode();
  Build(15);
  ASSERT_TRUE(StepUntilCreated(7));
  world.Step(200);
  EXPECT_GE(created.size(), 7u);
  EXPECT_LE(created.size(), 9u);
  // After the extra frames the wave must be complete, so the number created equals the size that
  // was drawn. In normal mode this level would be five enemies of type 6.
  EXPECT_EQ(static_cast<int>(created.size()), spawner->enemyInWaveInCurrentLevel);
  for (ProbeEnemy* e : created) EXPECT_EQ(e->type, 8);
}

TEST_F(SpawnerTest, SaveLevelStoresTheLevelBeingPlayed) {
  auto& data = rt().CreateObject("Data").AddComponent<DataScript>();
  Build(7);
  world.Step();
  spawner->SaveLevel();
  EXPECT_EQ(data.GetCurrentLevel(), 7);
}

TEST_F(SpawnerTest, MissingTemplateIsReportedAndDoesNotStallTheWave) {
  std::vector<std::string> log;
  LogSink previous = SetLogSink([&](std::string_view line) { log.emplace_back(line); });
  Build(1);
  // Takes the templates away after Build, so each spawn that falls due finds no slot for its type.
  spawner->enemies.resize(0);
  // Four misses at about 37 frames apiece use some 150 frames, which leaves room to clear level 1
  // and go on.
  world.Step(400);
  SetLogSink(previous);
  EXPECT_TRUE(created.empty());
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log[0].find("type 1"), std::string::npos) << log[0];
  EXPECT_GE(spawner->currentLevel, 2) << "the missing enemies count as gone";
}

TEST_F(SpawnerTest, BossInAPartialWorldNeedsNoFighterPanelOrStrike) {
  Spawner* bare = nullptr;
  {
    Runtime::BuildScope scope(rt());
    bare = &rt().CreateObject("Spawner").AddComponent<Spawner>();
    bare->deltaXSoundNinja = kDeltaX;
    bare->waveInfo.currentLevel = 16;
    // Type 1 as the boss selects the single template in slot 0 and brings the walker placement
    // with it.
    bare->bossId = {1};
    bare->enemies.push_back(Prefab{"Walker", [this](GameObject& root) {
                                     created.push_back(&root.AddComponent<ProbeEnemy>());
                                   }});
  }
  ASSERT_TRUE(StepUntilCreated(1));
  const Vec3 p = created[0]->transform().position();
  // With no fighter to measure from, the offset is taken from x = 0.
  EXPECT_FLOAT_EQ(std::abs(p.x), kDeltaX);
  EXPECT_EQ(bare->counter, 1);
}

}  // namespace
}  // namespace dash::game
