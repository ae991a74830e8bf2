#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "engine/view/camera.h"
#include "engine/view/particle_system.h"
#include "engine/view/sprite_renderer.h"
#include "game/bosses/astrel_arrow.h"
#include "game/bosses/astrel_boss.h"
#include "game/bosses/bom_bird_from_venko_detector.h"
#include "game/bosses/bomb_bird_of_venko.h"
#include "game/bosses/bombird_venko_throw.h"
#include "game/bosses/boss.h"
#include "game/bosses/fyrd_boss.h"
#include "game/bosses/fyrd_left.h"
#include "game/bosses/fyrd_right.h"
#include "game/bosses/gate.h"
#include "game/bosses/move_list_holder.h"
#include "game/bosses/venko_appear.h"
#include "game/bosses/venko_boss.h"
#include "game/data/data_script.h"
#include "game/enemies/bomb_bird_checker.h"
#include "game/enemies/component_enemy_parts.h"
#include "game/flow/game_manager_test.h"
#include "game/items/drop_item.h"
#include "game/skills/special_effects_helper.h"
#include "game/waves/spawner.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {
namespace {

SoundManager::Clip Sound(const char* name) {
  return std::make_shared<AudioClip>(name, std::vector<float>(441, 0.1f));
}

// A burst that lasts long enough to be found after the hit; all are tagged "Burst".
Prefab Burst(const std::string& name) {
  return Prefab{name, [](GameObject& root) {
                  root.set_tag("Burst");
                  root.AddComponent<ParticleSystem>().startLifetime = 5;
                }};
}

void AddSprite(GameObject& o, float width, float height) {
  MeshBuilder shape;
  shape.Rectangle(-width / 2, -height / 2, width, height);
  o.AddComponent<SpriteRenderer>(MakeSprite(shape.Build()));
}

// The thrown bomb: flies at height 0, its ray starts at its front (local -x), its explosion clip
// lasts longer than the fighter's unhittable time and ends with Remove().
constexpr float kBombExplosionClip = 2.5f;

Prefab ThrownBomb(bool withSprite = false) {
  return Prefab{"ThrownBomb", [withSprite](GameObject& root) {
                  root.set_tag("Enemy");
                  root.AddComponent<Rigidbody2D>().set_isKinematic(true);
                  root.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.6f}, Vec2{}, true);
                  AnimatorController c;
                  c.State("Fly", 1).Loop();
                  c.State("Explosion", kBombExplosionClip).Event(kBombExplosionClip, "Remove");
                  c.Default("Fly");
                  root.AddComponent<Animator>(std::move(c).Share());
                  GameObject& front =
                      root.runtime().CreateObject("pointStartRay", &root.transform());
                  front.transform().SetLocalPosition({-0.3f, 0, 0});
                  root.AddComponent<BombirdVenkoThrow>();
                  root.AddComponent<BomBirdFromVenkoDetector>().pointStartRay = &front.transform();
                  root.AddComponent<BombBirdOfVenko>().nameState = "Explosion";
                  root.AddComponent<BombBirdChecker>();
                  if (withSprite) AddSprite(root, 0.6f, 0.6f);
                }};
}

// An arrow flying at 4 units per second, seen by the camera.
Prefab Arrow() {
  return Prefab{"Arrow", [](GameObject& root) {
                  root.AddComponent<Rigidbody2D>().set_isKinematic(true);
                  root.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.1f}, Vec2{}, true);
                  root.AddComponent<AstrelArrow>().moveSpeed = 4;
                  AddSprite(root, 0.5f, 0.1f);
                }};
}

// The street of a fighter's game scene with what the special bosses talk to: the fighter (at
// (0, 1), box 1 x 2, three health points), a counting spawner, the run manager, the effects
// maker, the arrow panel holder and the sounds they play.
class SpecialWorld : public FighterWorld {
 public:
  explicit SpecialWorld(FighterSetup setup = {}) : FighterWorld(setup) {
    trace = std::make_unique<TraceLines>();
    rt().CreateObject("Data").AddComponent<DataScript>();
    spawner = &rt().CreateObject("Spawner").AddComponent<Spawner>();
    // Counting only: a running spawner would bring enemies of its own.
    spawner->set_enabled(false);
    GameObject& run = rt().CreateObject("GameController");
    run.set_tag("GameController");
    runManager = &run.AddComponent<GameManagerTest>();
    auto& effects = rt().CreateObject("Effects").AddComponent<SpecialEffectsHelper>();
    effects.hitEffect1 = Burst("Burst1");
    effects.enemyGetHitEffect2 = Burst("Burst2");
    effects.hitEffect3 = Burst("Burst3");
    effects.kunaiHitEffet = Burst("KunaiBurst");
    GameObject& holder = rt().CreateObject("MoveListHolder");
    arrowPanel = &rt().CreateObject("arrow panel");
    arrowPanel->SetActive(false);
    holder.AddComponent<MoveListHolder>().controller = arrowPanel;
    SoundManager& sound = *SoundManager::Instance;
    sound.bombSound = Sound("bomb");
    sound.kunai = Sound("kunai");
    sound.sealSound = Sound("seal");
    sound.skill = Sound("skill");
    world.Step(1);
  }

  // The street's solid ground, its top at y 0.
  GameObject& AddGround() {
    GameObject& o = rt().CreateObject("Ground");
    o.set_tag("Ground");
    o.transform().SetPosition({0, -0.5f, 0});
    o.AddComponent<BoxCollider2D>(Vec2{60, 1});
    return o;
  }

  void AddCamera() { rt().CreateObject("Camera").AddComponent<Camera>().orthographicSize = 5; }

  float FighterHealth() const { return bar->current_Health; }
  int Score() const { return runManager->score; }
  int Deaths() const { return static_cast<int>(trace->Of("enemy_died").size()); }
  // Bursts standing at `at` (the fighter's own hit bursts stand elsewhere), of one name or any.
  int BurstsAt(Vec3 at, const std::string& name = "") const {
    int n = 0;
    for (GameObject* burst : world.runtime->FindGameObjectsWithTag("Burst")) {
      const Vec3 p = burst->transform().position();
      const bool here = std::abs(p.x - at.x) < 1e-3f && std::abs(p.y - at.y) < 1e-3f;
      n += here && (name.empty() || burst->name() == name);
    }
    return n;
  }

  // A bomb already in flight at `x` from `side`, at the given speed.
  BombirdVenkoThrow& ThrowBomb(float x, const std::string& side, float speed = 6,
                               bool withSprite = false) {
    // A thrower on the left is turned half about y, and so is what it throws.
    const Rotation facing = Rotation::Euler({0, side == "left" ? 180.0f : 0.0f, 0});
    GameObject& o = rt().Instantiate(ThrownBomb(withSprite), {x, 0, 0}, facing);
    o.SendMessage("SetSide", side);
    auto& bomb = *o.GetComponent<BombirdVenkoThrow>();
    bomb.moveSpeed = speed;
    return bomb;
  }

  std::unique_ptr<TraceLines> trace;
  Spawner* spawner = nullptr;
  GameManagerTest* runManager = nullptr;
  GameObject* arrowPanel = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The bomb thrower's boss body.

constexpr float kEntranceClip = 0.5f;

std::shared_ptr<const AnimatorController> BossClips() {
  AnimatorController c;
  c.State("Entrance", kEntranceClip).Event(kEntranceClip, "Appear");
  c.State("Running", 1).Loop();
  c.State("Idle", 1).Loop();
  c.State("Skill", 1).Loop();
  c.State("Dissappear", 1);
  c.State("Dying", 3);
  c.Default("Entrance");
  return std::move(c).Share();
}

// A boss body at (x, 1), facing left toward the fighter unless `facingRight`.
template <class Kind>
Kind& MakeBossBody(SpecialWorld& w, float x, std::shared_ptr<const AnimatorController> clips,
                   bool facingRight = false, bool solid = false, float gravity = 0) {
  Runtime::BuildScope scope(w.rt());
  GameObject& o = w.rt().CreateObject("Boss");
  o.set_tag("Enemy");
  o.transform().SetPosition({x, 1, 0});
  if (facingRight) o.transform().SetEulerAngles({0, 180, 0});
  auto& body = o.AddComponent<Rigidbody2D>();
  body.gravityScale = gravity;
  o.AddComponent<BoxCollider2D>(Vec2{1, 2}, Vec2{}, !solid);
  o.AddComponent<Animator>(std::move(clips));
  auto& drop = o.AddComponent<DropItem>();
  drop.percentLife = drop.percentKunai = drop.percentCoin = drop.percentMana = -1;
  return o.AddComponent<Kind>();
}

TEST(VenkoBoss, StandsStillUntilItsEntranceEndsThenWalksUpToTheFighterAndStartsTheDuel) {
  SpecialWorld w({.facing = "left"});
  auto& boss = MakeBossBody<VenkoBoss>(w, 5, BossClips());
  boss.moveSpeed = 3;
  boss.stopRange = 1.6f;
  w.world.Step(1);

  w.world.Seconds(kEntranceClip - 0.1f);
  EXPECT_FLOAT_EQ(boss.transform().position().x, 5);
  EXPECT_FALSE(boss.appeared());
  EXPECT_EQ(boss.animator->CurrentState(), "Entrance");

  w.world.Seconds(0.2f);
  EXPECT_TRUE(boss.appeared());
  EXPECT_EQ(boss.animator->CurrentState(), "Running");
  EXPECT_LT(boss.transform().position().x, 5);

  w.world.Seconds(2);
  // The sight ray from its centre reaches the fighter's right edge (0.5) at x 2.1.
  EXPECT_TRUE(boss.hasStop);
  EXPECT_LE(boss.transform().position().x, 2.1f + 1e-4f);
  EXPECT_GT(boss.transform().position().x, 2.0f);
  EXPECT_EQ(boss.animator->CurrentState(), "Idle");
  EXPECT_TRUE(w.arrowPanel->activeSelf());
  EXPECT_EQ(w.direction->currentDirection, "right");  // turned to face the boss
  const float stoppedAt = boss.transform().position().x;
  w.world.Seconds(1);
  EXPECT_FLOAT_EQ(boss.transform().position().x, stoppedAt);
}

TEST(VenkoBoss, AFighterInSightIsIgnoredBeforeTheEntranceEnds) {
  SpecialWorld w;
  AnimatorController c;
  c.State("Entrance", 5).Event(5, "Appear");
  c.State("Idle", 1).Loop();
  c.State("Running", 1).Loop();
  auto& boss = MakeBossBody<VenkoBoss>(w, 1.5f, std::move(c).Share());
  boss.moveSpeed = 3;
  boss.stopRange = 1.6f;
  w.world.Seconds(1);
  EXPECT_FALSE(boss.hasStop);
  EXPECT_FALSE(w.arrowPanel->activeSelf());
  EXPECT_FLOAT_EQ(boss.transform().position().x, 1.5f);
}

// Any blow kills a boss, once: one score, one trace line, one level advance.
TEST(VenkoBoss, DiesOnceWhateverHitsItAndAKilledBossNeverAppears) {
  SpecialWorld w;
  auto& boss = MakeBossBody<VenkoBoss>(w, 5, BossClips());
  w.world.Step(1);
  const int level = w.spawner->currentLevel;

  boss.Stun();
  boss.Dying();
  boss.DyingBySkill();
  boss.DyingBySkill(100, 100);
  boss.DyingByFennickSkill();
  EXPECT_TRUE(boss.isDie);
  EXPECT_EQ(boss.tag(), "Dissapear");
  EXPECT_EQ(w.Score(), 1);
  EXPECT_EQ(w.Deaths(), 1);
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 0);  // a boss advances the level itself

  boss.Appear();  // an entrance event reaching a dead boss
  w.world.Seconds(kEntranceClip + 0.1f);
  EXPECT_FALSE(boss.appeared());
  EXPECT_EQ(boss.animator->CurrentState(), "Dying");
}

// The boss's technique may throw the bomb through the boss's own event: the copy takes the
// side from its facing, so it flies at the fighter from either side without a side message.
TEST(VenkoBoss, ItsTechniqueThrowsABombThatFliesAtTheFighterFromEitherSide) {
  for (const bool fromLeft : {false, true}) {
    SCOPED_TRACE(fromLeft ? "boss on the left" : "boss on the right");
    SpecialWorld w({.facing = fromLeft ? "right" : "left"});
    const float x = fromLeft ? -4.0f : 4.0f;
    auto& boss = MakeBossBody<VenkoBoss>(w, x, BossClips(), fromLeft);
    boss.skillObject = ThrownBomb();
    boss.skillName = "Skill";
    boss.delayBeforeDissappear = 5;
    boss.hasStop = true;
    w.world.Step(1);
    boss.SKillAttack();
    EXPECT_EQ(boss.animator->CurrentState(), "Skill");
    boss.GenSkillObject();
    Ref<BombirdVenkoThrow> bomb(w.rt().FindObjectOfType<BombirdVenkoThrow>());
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->direction, fromLeft ? "left" : "right");
    bomb->moveSpeed = 6;
    w.world.Seconds(0.2f);
    EXPECT_FALSE(boss.isDie);  // thrown out of the boss's own box without striking it
    ASSERT_TRUE(bomb);
    EXPECT_NEAR(std::abs(bomb->transform().position().x), 4 - 1.2f, 0.11f);
    w.world.Seconds(1);
    EXPECT_FLOAT_EQ(w.FighterHealth(), 2);
    ASSERT_EQ(w.trace->Of("fighter_hit").size(), 1u);
    EXPECT_NE(
        w.trace->Of("fighter_hit")[0].find(fromLeft ? "\"from\":\"left\"" : "\"from\":\"right\""),
        std::string::npos);
  }
}

// ---------------------------------------------------------------------------------------------
// The bomb thrower in a wave: an assembled enemy with the throwing entrance.

constexpr float kVenkoEntrance = 0.3f;
constexpr float kThrowAt = 0.2f;       // into "SkillAttack"
constexpr float kRealAppearAt = 0.4f;  // into "SkillAttack"

std::shared_ptr<const AnimatorController> VenkoWaveClips() {
  AnimatorController c;
  c.State("Entrance", kVenkoEntrance).Event(kVenkoEntrance, "Appear");
  c.State("SkillAttack", 0.6f).Event(kThrowAt, "InitBombBird").Event(kRealAppearAt, "RealAppear");
  c.State("Running", 1).Loop();
  c.State("Idle", 1).Loop();
  c.State("Attack", 0.5f);
  c.State("Damaged", 0.3f);
  c.State("Dying", 2);
  c.Default("Entrance");
  return std::move(c).Share();
}

struct VenkoWaveEnemy {
  ComponentEnemyParts parts;
  VenkoAppear* appear = nullptr;
  Animator* animator = nullptr;
};

// A thrower at (x, 0); unturned it stands right of the fighter and throws toward -x.
VenkoWaveEnemy MakeVenkoWaveEnemy(SpecialWorld& w, float x, bool turned = false,
                                  Prefab bomb = ThrownBomb()) {
  Runtime::BuildScope scope(w.rt());
  GameObject& o = w.rt().CreateObject("Venko");
  o.transform().SetPosition({x, 0, 0});
  if (turned) o.transform().SetEulerAngles({0, 180, 0});
  ComponentEnemyValues values;
  values.gravityScale = 0;
  values.waitForEntrance = true;
  VenkoWaveEnemy e;
  e.parts = AddComponentEnemyParts(o, values);
  e.animator = &o.AddComponent<Animator>(VenkoWaveClips());
  GameObject& hand = w.rt().CreateObject("bombBirdPosition", &o.transform());
  hand.transform().SetLocalPosition({-0.5f, 0.6f, 0});
  e.appear = &o.AddComponent<VenkoAppear>();
  e.appear->bombBird = std::move(bomb);
  e.appear->bombBirdPosition = &hand.transform();
  return e;
}

TEST(VenkoWaveEnemy, ThrowsABombOnEntryAndWalksHalfASecondAfterTheThrow) {
  SpecialWorld w;
  VenkoWaveEnemy venko = MakeVenkoWaveEnemy(w, 6);
  w.world.Step(1);
  EXPECT_FALSE(venko.parts.move->enabled());

  w.world.Seconds(kVenkoEntrance + 0.05f);
  EXPECT_EQ(venko.animator->CurrentState(), "SkillAttack");
  EXPECT_EQ(w.rt().FindObjectOfType<BombirdVenkoThrow>(), nullptr);

  w.world.Seconds(kThrowAt);
  auto* bomb = w.rt().FindObjectOfType<BombirdVenkoThrow>();
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->direction, "right");
  EXPECT_FLOAT_EQ(bomb->moveSpeed, BombirdVenkoThrow::kThrowSpeed);
  EXPECT_EQ(bomb->detector->rayDirection, (Vec2{-1, 0}));
  EXPECT_FLOAT_EQ(bomb->transform().position().y, 0);  // thrown from the hand, flies at 0
  EXPECT_LT(bomb->transform().position().x, 5.5f);
  // Thrown out of the thrower's own box: it must not strike its thrower.
  EXPECT_FALSE(venko.parts.kind->isDie);

  w.world.Seconds(kRealAppearAt - kThrowAt + 0.4f);  // 0.4 s after RealAppear
  EXPECT_FALSE(venko.parts.move->enabled());
  EXPECT_FALSE(venko.parts.detector->enabled());
  w.world.Seconds(0.15f);
  EXPECT_TRUE(venko.parts.move->enabled());
  EXPECT_TRUE(venko.parts.detector->enabled());
}

TEST(VenkoWaveEnemy, ALeftHandThrowerThrowsToTheRight) {
  SpecialWorld w;
  VenkoWaveEnemy venko = MakeVenkoWaveEnemy(w, -6, true);
  w.world.Seconds(kVenkoEntrance + kThrowAt + 0.05f);
  Ref<BombirdVenkoThrow> bomb(w.rt().FindObjectOfType<BombirdVenkoThrow>());
  ASSERT_TRUE(bomb);
  EXPECT_EQ(bomb->direction, "left");
  EXPECT_EQ(bomb->detector->rayDirection, (Vec2{1, 0}));
  const float x = bomb->transform().position().x;
  w.world.Seconds(0.5f);
  ASSERT_TRUE(bomb);
  EXPECT_NEAR(bomb->transform().position().x - x, 3, 0.11f);
  EXPECT_FALSE(venko.parts.kind->isDie);
}

TEST(VenkoWaveEnemy, AThrowerKilledDuringItsEntranceNeitherThrowsNorWalks) {
  SpecialWorld w;
  VenkoWaveEnemy venko = MakeVenkoWaveEnemy(w, 6);
  w.world.Step(1);
  venko.parts.kind->DyingBySkill();
  w.world.Step(1);
  EXPECT_EQ(venko.animator->CurrentState(), "Dying");

  // Events that a clip may still send once the thrower is dead.
  venko.appear->Appear();
  EXPECT_EQ(venko.animator->CurrentState(), "Dying");
  venko.appear->RealAppear();
  w.world.Seconds(1);
  EXPECT_FALSE(venko.parts.move->enabled());
  EXPECT_FALSE(venko.parts.detector->enabled());
  EXPECT_EQ(w.Score(), 1);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 1);
  EXPECT_EQ(w.Deaths(), 1);

  Ref<GameObject> body(venko.appear->gameObject());
  venko.appear->SetDieWhenRunning();
  w.world.Step(1);
  EXPECT_FALSE(body);
}

TEST(VenkoWaveEnemy, SetDieWhenRunningKeepsALiveThrower) {
  SpecialWorld w;
  VenkoWaveEnemy venko = MakeVenkoWaveEnemy(w, 6);
  w.world.Step(1);
  Ref<GameObject> body(venko.appear->gameObject());
  venko.appear->SetDieWhenRunning();
  w.world.Step(1);
  EXPECT_TRUE(body);
}

TEST(VenkoWaveEnemy, IsCountedOnceHoweverManyBlowsReachIt) {
  SpecialWorld w;
  VenkoWaveEnemy venko = MakeVenkoWaveEnemy(w, 6);
  w.world.Seconds(1.5f);
  venko.parts.kind->Dying();
  venko.parts.kind->Dying();
  venko.parts.kind->DyingBySkill();
  venko.parts.kind->DyingByFennickSkill();
  EXPECT_EQ(w.Score(), 1);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 1);
  EXPECT_EQ(w.Deaths(), 1);
}

// ---------------------------------------------------------------------------------------------
// The thrown bomb.

struct BombSideCase {
  const char* name;
  const char* side;
  float startX;
};

class ThrownBombReachingTheFighter : public ::testing::TestWithParam<BombSideCase> {};

TEST_P(ThrownBombReachingTheFighter, StopsAtOnceAndHurtsTheFighterOnceFromItsSide) {
  const BombSideCase c = GetParam();
  SpecialWorld w;
  BombirdVenkoThrow& bomb = w.ThrowBomb(c.startX, c.side);
  Ref<GameObject> handle(bomb.gameObject());
  auto& health = *bomb.GetComponent<BombBirdOfVenko>();

  w.world.Seconds(0.9f);  // 3.5 units to go at 6 per second
  EXPECT_FLOAT_EQ(w.FighterHealth(), 2);
  ASSERT_EQ(w.trace->Of("fighter_hit").size(), 1u);
  EXPECT_NE(w.trace->Of("fighter_hit")[0].find("\"from\":\"" + std::string(c.side) + "\""),
            std::string::npos);
  EXPECT_TRUE(health.isDie);
  EXPECT_FLOAT_EQ(bomb.moveSpeed, 0);
  EXPECT_EQ(bomb.GetComponent<Animator>()->CurrentState(), "Explosion");
  EXPECT_EQ(w.PlaysOf("bomb"), 1);
  const float stoppedAt = bomb.transform().position().x;
  // Its ray (0.06 past its front, 0.3 from its centre) met the fighter's edge (0.5) this frame
  // and not the one before (0.1 further).
  EXPECT_LE(std::abs(stoppedAt), 0.86f + 1e-3f);
  EXPECT_GT(std::abs(stoppedAt), 0.75f);

  // Still on the fighter after its unhittable time: no second blow.
  w.world.Seconds(1.5f);
  ASSERT_TRUE(handle);
  EXPECT_FLOAT_EQ(bomb.transform().position().x, stoppedAt);
  EXPECT_FLOAT_EQ(w.FighterHealth(), 2);
  EXPECT_EQ(w.trace->Of("fighter_hit").size(), 1u);

  w.world.Seconds(0.8f);  // the explosion clip ends with Remove()
  EXPECT_FALSE(handle);
  EXPECT_EQ(w.Score(), 0);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 0);
  EXPECT_EQ(w.Deaths(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, ThrownBombReachingTheFighter,
                         ::testing::Values(BombSideCase{"FromTheRight", "right", 4.6f},
                                           BombSideCase{"FromTheLeft", "left", -4.6f}),
                         [](const auto& p) { return std::string(p.param.name); });

struct CrossingCase {
  const char* name;
  const char* tag;
  bool objectDestroyed;
  int bombSounds;
};

class SomethingCrossingTheBombsRay : public ::testing::TestWithParam<CrossingCase> {};

// Kunai and technique objects reach the bomb only through its ray; the bomb then explodes where
// it is, neither scoring nor counting, and never reaches the fighter.
TEST_P(SomethingCrossingTheBombsRay, ExplodesTheBombWithoutScoringOrCounting) {
  const CrossingCase c = GetParam();
  SpecialWorld w;
  GameObject& thing = w.rt().CreateObject("crossing");
  thing.set_tag(c.tag);
  thing.transform().SetPosition({2.5f, 0.2f, 0});
  thing.AddComponent<BoxCollider2D>(Vec2{0.4f, 0.1f}, Vec2{}, true);
  Ref<GameObject> crossing(thing);
  BombirdVenkoThrow& bomb = w.ThrowBomb(5, "right");
  Ref<GameObject> handle(bomb.gameObject());

  w.world.Seconds(0.5f);  // the front reaches 2.7 after about 0.33 s
  EXPECT_TRUE(bomb.isExplosion);
  EXPECT_EQ(bomb.tag(), "Dissapear");
  EXPECT_EQ(bomb.GetComponent<Animator>()->CurrentState(), "Explosion");
  EXPECT_EQ(static_cast<bool>(crossing), !c.objectDestroyed);
  EXPECT_EQ(w.PlaysOf("bomb"), c.bombSounds);
  const float explodedAt = bomb.transform().position().x;
  EXPECT_GT(explodedAt, 2.5f);

  w.world.Seconds(1);
  EXPECT_FLOAT_EQ(bomb.transform().position().x, explodedAt);
  EXPECT_FLOAT_EQ(w.FighterHealth(), 3);
  EXPECT_EQ(w.Score(), 0);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 0);
  EXPECT_EQ(w.Deaths(), 0);
  w.world.Seconds(kBombExplosionClip);
  EXPECT_FALSE(handle);
}

INSTANTIATE_TEST_SUITE_P(Objects, SomethingCrossingTheBombsRay,
                         ::testing::Values(CrossingCase{"Kunai", "Kunai", true, 1},
                                           CrossingCase{"TechniqueObject", "Skill", false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ThrownBomb, OtherObjectsOnItsRayLeaveItFlying) {
  SpecialWorld w;
  GameObject& thing = w.rt().CreateObject("crate");
  thing.transform().SetPosition({2.5f, 0.2f, 0});
  thing.AddComponent<BoxCollider2D>(Vec2{0.4f, 0.1f}, Vec2{}, true);
  BombirdVenkoThrow& bomb = w.ThrowBomb(5, "right");
  w.world.Seconds(0.5f);
  EXPECT_FALSE(bomb.isExplosion);
  EXPECT_LT(bomb.transform().position().x, 2.5f);
}

// The thrown item's blow stays: a live enemy ahead of the bomb takes an ordinary blow and the
// bomb is spent on it. That enemy's death is its own and counts as usual.
TEST(ThrownBomb, StrikesALiveEnemyAheadAndIsSpentOnIt) {
  SpecialWorld w;
  ComponentEnemyParts walker;
  {
    Runtime::BuildScope scope(w.rt());
    GameObject& o = w.rt().CreateObject("walker");
    o.transform().SetPosition({3, 0, 0});
    ComponentEnemyValues values;
    values.gravityScale = 0;
    values.moveSpeed = 0;
    walker = AddComponentEnemyParts(o, values);
    o.AddComponent<Animator>(VenkoWaveClips());
  }
  VenkoWaveEnemy venko = MakeVenkoWaveEnemy(w, 6);

  w.world.Seconds(kVenkoEntrance + kThrowAt + 0.05f);
  auto* thrown = w.rt().FindObjectOfType<BombirdVenkoThrow>();
  ASSERT_NE(thrown, nullptr);
  Ref<GameObject> bomb(thrown->gameObject());
  EXPECT_FALSE(venko.parts.kind->isDie);
  w.world.Seconds(0.5f);
  EXPECT_TRUE(walker.kind->isDie);
  EXPECT_FALSE(bomb);
  EXPECT_FALSE(venko.parts.kind->isDie);
  EXPECT_EQ(w.PlaysOf("kunai"), 1);
  EXPECT_EQ(w.Score(), 1);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 1);
  w.world.Seconds(1.5f);
  EXPECT_FLOAT_EQ(w.FighterHealth(), 3);
}

TEST(ThrownBomb, LeavingTheScreenEndsItWithoutScoringOrCounting) {
  SpecialWorld w;
  w.AddCamera();
  // From the left and past the fighter's height: flies off the right edge (x 8.9).
  BombirdVenkoThrow& bomb = w.ThrowBomb(7, "left", 6, true);
  auto& health = *bomb.GetComponent<BombBirdOfVenko>();
  Ref<GameObject> handle(bomb.gameObject());
  w.world.Seconds(0.2f);
  ASSERT_TRUE(handle);
  EXPECT_FALSE(health.isDie);
  w.world.Seconds(0.5f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(w.Score(), 0);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 0);
  EXPECT_EQ(w.Deaths(), 0);
}

TEST(ThrownBomb, EveryDeathFormExplodesItOnce) {
  using Form = void (*)(BombBirdOfVenko&);
  const Form forms[] = {
      [](BombBirdOfVenko& h) { h.Dying("right"); },
      [](BombBirdOfVenko& h) { h.Dying("left", 100, 100); },
      [](BombBirdOfVenko& h) { h.DyingByFennickSkick("left"); },
      [](BombBirdOfVenko& h) { h.DyingBySkill("right"); },
      [](BombBirdOfVenko& h) { h.DyingBySkill(); },
      [](BombBirdOfVenko& h) { h.DyingBySkill("left", 100, 100); },
  };
  for (size_t i = 0; i < std::size(forms); ++i) {
    SCOPED_TRACE(i);
    SpecialWorld w;
    BombirdVenkoThrow& bomb = w.ThrowBomb(5, "right", 0);
    auto& health = *bomb.GetComponent<BombBirdOfVenko>();
    health.health = 3;  // one blow is enough whatever the points say
    forms[i](health);
    forms[i](health);
    EXPECT_TRUE(health.isDie);
    EXPECT_TRUE(bomb.isExplosion);
    EXPECT_EQ(bomb.tag(), "Dissapear");
    EXPECT_EQ(bomb.GetComponent<Animator>()->CurrentState(), "Explosion");
    EXPECT_EQ(w.Score(), 0);
    EXPECT_EQ(w.spawner->numberEnemyKilled, 0);
  }
}

TEST(ThrownBomb, SpeedMessagesGiveTheFixedSpeedWhateverTheArgument) {
  SpecialWorld w;
  BombirdVenkoThrow& bomb = w.ThrowBomb(5, "right", 6);
  bomb.gameObject().SendMessage("SetSpeed", 9.0f);
  EXPECT_FLOAT_EQ(bomb.moveSpeed, BombirdVenkoThrow::kSetSpeed);
  bomb.moveSpeed = 1;
  bomb.gameObject().SendMessage("IncreaseSpeed", 1.5f);
  EXPECT_FLOAT_EQ(bomb.moveSpeed, BombirdVenkoThrow::kSetSpeed);
  bomb.gameObject().SendMessage("SetDirection", std::string("left"));
  EXPECT_EQ(bomb.direction, "left");
  EXPECT_EQ(bomb.detector->rayDirection, (Vec2{-1, 0}));  // only SetSide turns the ray
}

// ---------------------------------------------------------------------------------------------
// The archer.

constexpr float kJumpForce = 600;

TEST(AstrelBoss, AJumpPushesTheBodyUpOnce) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "space key" : "animation event");
    SpecialWorld w;
    GameObject& o = w.rt().CreateObject("archer");
    o.transform().SetPosition({-4, 1, 0});
    auto& body = o.AddComponent<Rigidbody2D>();
    body.gravityScale = 0;
    o.AddComponent<BoxCollider2D>(Vec2{1, 2}, Vec2{}, true);
    auto& archer = o.AddComponent<AstrelBoss>();
    archer.upForce = kJumpForce;
    w.world.Step(1);

    if (byKey) {
      w.world.Press(Key::Space);
    } else {
      o.SendMessage("Jump");
    }
    w.world.Step(3);
    EXPECT_NEAR(body.velocity().y, kJumpForce * 0.02f, 1e-3f);
    EXPECT_NEAR(body.velocity().x, 0, 1e-4f);
    w.world.Seconds(0.5f);
    EXPECT_NEAR(body.velocity().y, kJumpForce * 0.02f, 1e-3f);
    EXPECT_EQ(w.PlaysOf("miss"), 1);
  }
}

constexpr float kJumpAt = 0.05f;
constexpr float kStopAt = 0.45f;
constexpr float kShootAt = 0.3f;  // into "RealAttack"

std::shared_ptr<const AnimatorController> ArcherClips() {
  AnimatorController c;
  c.State("Idle", 1).Loop();
  c.State("Skill", 1).Event(kJumpAt, "Jump").Event(kStopAt, "StopInAir");
  c.State("RealAttack", 1).Event(kShootAt, "GenSkillObject");
  c.State("Dissappear", 1);
  c.Default("Idle");
  return std::move(c).Share();
}

TEST(AstrelBoss, JumpsHangsInTheAirAndShootsAnArrowThatHurtsTheFighter) {
  SpecialWorld w;
  w.AddGround();
  auto& boss = MakeBossBody<Boss>(w, -4, ArcherClips(), true, true, 1);
  boss.skillName = "Skill";
  boss.skillObject = Arrow();
  boss.delayBeforeDissappear = 5;
  boss.hasStop = true;  // standing before the fighter, the duel lost
  GameObject& bow = w.rt().CreateObject("skillPoint", &boss.transform());
  bow.transform().SetLocalPosition({-0.6f, 0, 0});
  boss.skillPoint = &bow.transform();
  auto& archer = boss.gameObject().AddComponent<AstrelBoss>();
  archer.upForce = kJumpForce;
  auto* body = boss.GetComponent<Rigidbody2D>();
  w.world.Seconds(0.5f);  // settles on the ground
  const float groundY = boss.transform().position().y;

  boss.SKillAttack();
  w.world.Seconds(kStopAt + 0.05f);
  EXPECT_EQ(w.PlaysOf("miss"), 1);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(boss.animator->CurrentState(), "RealAttack");
  const float hangY = boss.transform().position().y;
  EXPECT_GT(hangY - groundY, 2.5f);  // about 11.8 units per second up for 0.4 s
  w.world.Seconds(kShootAt - 0.1f);
  EXPECT_FLOAT_EQ(boss.transform().position().y, hangY);
  EXPECT_EQ(w.rt().FindObjectOfType<AstrelArrow>(), nullptr);

  w.world.Seconds(0.15f);
  EXPECT_FLOAT_EQ(boss.transform().position().y, hangY);
  Ref<AstrelArrow> arrow(w.rt().FindObjectOfType<AstrelArrow>());
  ASSERT_TRUE(arrow);
  // Shot from the bow point, it has flown forward (+x for this right-facing archer) and down.
  const Vec3 shotAt = arrow->transform().position();
  const Vec3 bowAt = bow.transform().position();
  EXPECT_GT(shotAt.x, bowAt.x);
  EXPECT_NEAR(shotAt.x - bowAt.x, bowAt.y - shotAt.y, 1e-3f);

  // The fighter stands where the 45-degree path meets its middle.
  const float pathX = shotAt.x + (shotAt.y - 1);
  w.fighter->transform().SetPosition({pathX + 0.1f, 1, 0});
  w.world.Seconds((shotAt.y - 1) / 4 + 0.2f);
  EXPECT_FLOAT_EQ(w.FighterHealth(), 2);
  EXPECT_EQ(w.PlaysOf("kunai"), 1);
  ASSERT_TRUE(arrow);  // flies on past the fighter
  const Vec3 now = arrow->transform().position();
  EXPECT_NEAR(now.x - shotAt.x, shotAt.y - now.y, 1e-3f);  // forward and down alike
}

// An arrow flying down-right through the fighter: it hurts at each contact and keeps flying.
TEST(AstrelArrow, HurtsTheFighterAtEveryCrossingAndFliesOn) {
  SpecialWorld w;
  GameObject& o = w.rt().Instantiate(Arrow(), {-2, 3, 0}, Rotation::Euler({0, 180, 0}));
  Ref<GameObject> arrow(o);
  w.world.Seconds(0.5f);
  EXPECT_FLOAT_EQ(w.FighterHealth(), 2);
  EXPECT_EQ(w.PlaysOf("kunai"), 1);
  EXPECT_EQ(w.BurstsAt(w.fighter->transform().position(), "KunaiBurst"), 1);
  ASSERT_TRUE(arrow);
  EXPECT_NEAR(o.transform().position().x, 0, 0.01f);
  EXPECT_NEAR(o.transform().position().y, 1, 0.01f);

  // Past the unhittable time the fighter steps into the arrow's path again.
  w.world.Seconds(1.5f);
  EXPECT_FLOAT_EQ(w.FighterHealth(), 2);
  const Vec3 at = o.transform().position();
  w.fighter->transform().SetPosition({at.x + 0.6f, at.y - 0.6f, 0});
  w.world.Seconds(0.3f);
  EXPECT_FLOAT_EQ(w.FighterHealth(), 1);
  EXPECT_EQ(w.PlaysOf("kunai"), 2);
  EXPECT_TRUE(arrow);
}

TEST(AstrelArrow, LeavingTheScreenRemovesIt) {
  SpecialWorld w;
  w.AddCamera();
  GameObject& o = w.rt().Instantiate(Arrow(), {2, 1, 0}, Rotation::Euler({0, 180, 0}));
  Ref<GameObject> arrow(o);
  w.world.Seconds(1.2f);  // at (6.8, -3.8): still in view
  EXPECT_TRUE(arrow);
  w.world.Seconds(0.6f);  // below the bottom edge (y -5) and its own height
  EXPECT_FALSE(arrow);
}

// ---------------------------------------------------------------------------------------------
// The gate caller.

constexpr float kGenFyrdAt = 0.1f;
constexpr float kGateAt = 0.3f;  // into the halves' clip
constexpr float kDissappearAt = 2.6f;
constexpr float kGateVanish = 0.5f;

struct FyrdCounts {
  int gates = 0;
  int halves = 0;
};

// The gate: a solid body that falls, with its impact object hidden until it lands.
Prefab GateTemplate(FyrdCounts& counts) {
  return Prefab{"Gate", [&counts](GameObject& gate) {
                  ++counts.gates;
                  gate.AddComponent<Rigidbody2D>();
                  gate.AddComponent<BoxCollider2D>(Vec2{2, 1});
                  AnimatorController g;
                  g.State("Fall", 1).Loop();
                  g.State("GateDissappear", kGateVanish).Event(kGateVanish, "Remove");
                  gate.AddComponent<Animator>(std::move(g).Share());
                  GameObject& dust = gate.runtime().CreateObject("impact", &gate.transform());
                  dust.SetActive(false);
                  gate.AddComponent<Gate>().effect = &dust;
                }};
}

// Both halves share one clip; only the left one has a gate to call.
Prefab Half(bool left, FyrdCounts& counts) {
  return Prefab{left ? "FyrdLeft" : "FyrdRight", [left, &counts](GameObject& root) {
                  ++counts.halves;
                  AnimatorController c;
                  c.State("Show", 1).Event(kGateAt, "ShowGate");
                  root.AddComponent<Animator>(std::move(c).Share());
                  if (left) {
                    root.AddComponent<FyrdLeft>().gate = GateTemplate(counts);
                  } else {
                    root.AddComponent<FyrdRight>();
                  }
                }};
}

TEST(FyrdBoss, CallsTheHalvesBesideTheFighterAndAGateThatFallsAndHurtsIt) {
  SpecialWorld w;
  GameObject& ground = w.AddGround();
  FyrdCounts counts;
  AnimatorController c;
  c.State("Idle", 1).Loop();
  c.State("Skill", 3).Event(kGenFyrdAt, "GenFyrd").Event(kDissappearAt, "DissappearGate");
  c.State("Dissappear", 1);
  c.Default("Idle");
  auto& boss = MakeBossBody<Boss>(w, 6, std::move(c).Share());
  boss.skillName = "Skill";
  boss.delayBeforeDissappear = 5;
  boss.hasStop = true;
  auto& caller = boss.gameObject().AddComponent<FyrdBoss>();
  caller.leftFyrd = Half(true, counts);
  caller.rightFyrd = Half(false, counts);
  w.fighter->transform().SetPosition({1.5f, 1, 0});
  w.world.Step(1);

  boss.SKillAttack();
  w.world.Seconds(kGenFyrdAt + 0.05f);
  EXPECT_EQ(counts.halves, 2);
  ASSERT_TRUE(FyrdLeft::instance);
  ASSERT_TRUE(FyrdRight::instance);
  EXPECT_NEAR(FyrdLeft::instance->transform().position().x, 1.5f - 2.4f, 1e-3f);
  EXPECT_NEAR(FyrdRight::instance->transform().position().x, 1.5f + 2.4f, 1e-3f);
  EXPECT_NEAR(FyrdLeft::instance->transform().position().y, w.fighter->transform().position().y,
              1e-3f);
  EXPECT_NEAR(FyrdRight::instance->transform().position().y, w.fighter->transform().position().y,
              1e-3f);
  Ref<GameObject> left(FyrdLeft::instance->gameObject());
  Ref<GameObject> right(FyrdRight::instance->gameObject());

  w.world.Seconds(kGateAt);
  EXPECT_EQ(counts.gates, 1);  // only the left half calls it
  ASSERT_TRUE(Gate::instance);
  Gate& gate = *Gate::instance;
  Ref<GameObject> gateHandle(gate.gameObject());
  EXPECT_NEAR(gate.transform().position().x, 1.5f, 1e-3f);
  EXPECT_GT(gate.transform().position().y, 10.5f);
  EXPECT_EQ(w.PlaysOf("seal"), 1);

  // The fighter steps aside: the landing hurts it all the same.
  w.fighter->transform().SetPosition({-3, 1, 0});
  w.world.Seconds(1.2f);
  EXPECT_GT(gate.transform().position().y, 1);
  EXPECT_FLOAT_EQ(w.FighterHealth(), 3);
  EXPECT_FALSE(gate.effect->activeSelf());
  EXPECT_EQ(w.BurstsAt(ground.transform().position()), 0);

  w.world.Seconds(0.6f);  // about 1.46 s of fall from 10.5 above the street
  EXPECT_LT(gate.transform().position().y, 0.6f);
  EXPECT_FLOAT_EQ(w.FighterHealth(), 2);
  EXPECT_TRUE(gate.effect->activeSelf());
  EXPECT_EQ(w.PlaysOf("skill"), 1);
  EXPECT_EQ(w.BurstsAt(ground.transform().position()), 1);
  EXPECT_EQ(w.BurstsAt(ground.transform().position(), "KunaiBurst"), 0);

  w.world.Seconds(kDissappearAt - (kGenFyrdAt + 0.05f + kGateAt + 1.8f) + 0.05f);
  EXPECT_EQ(gate.GetComponent<Animator>()->CurrentState(), "GateDissappear");
  EXPECT_FALSE(left);
  EXPECT_FALSE(right);
  EXPECT_TRUE(gateHandle);
  w.world.Seconds(kGateVanish + 0.05f);
  EXPECT_FALSE(gateHandle);
  EXPECT_EQ(w.trace->Of("fighter_hit").size(), 1u);
}

// Only the street sets the gate off: landing on anything else hurts nobody.
TEST(Gate, LandingOnSomethingOtherThanTheStreetHurtsNobody) {
  SpecialWorld w;
  w.AddGround();
  GameObject& crate = w.rt().CreateObject("crate");
  crate.transform().SetPosition({0, 5, 0});
  crate.AddComponent<BoxCollider2D>(Vec2{3, 1});
  FyrdCounts counts;
  auto& half = w.rt().CreateObject("half").AddComponent<FyrdLeft>();
  half.gate = GateTemplate(counts);
  half.ShowGate();
  ASSERT_TRUE(Gate::instance);
  Gate& gate = *Gate::instance;
  w.world.Seconds(2);
  EXPECT_NEAR(gate.transform().position().y, 6, 0.1f);  // resting on the crate
  EXPECT_FLOAT_EQ(w.FighterHealth(), 3);
  EXPECT_FALSE(gate.effect->activeSelf());
  EXPECT_EQ(w.PlaysOf("skill"), 0);
}

TEST(FyrdBoss, DoesNothingWithoutAFighterOrAGate) {
  SpecialWorld w;
  FyrdCounts counts;
  GameObject& o = w.rt().CreateObject("caller");
  auto& caller = o.AddComponent<FyrdBoss>();
  caller.leftFyrd = Half(true, counts);
  caller.rightFyrd = Half(false, counts);
  w.rt().Destroy(*w.fighter);
  w.world.Step(1);
  caller.GenFyrd();
  EXPECT_EQ(counts.halves, 0);
  caller.DissappearGate();  // nothing there to clear
  w.world.Step(1);
}

}  // namespace
}  // namespace dash::game::test
