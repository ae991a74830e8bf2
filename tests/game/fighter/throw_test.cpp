/*
 * Checks kunai throwing in a small hand-built world: stock, cooldowns, refusals, flight and the
 * rising marker. A test asks for a throw through a KunaiButton or straight from ThrowScript, which
 * turns the fighter and starts the "Throw" clip. The clip's event then releases the kunai, and the
 * stock drops at that moment, so tests step time past the release before they look at the store.
 * Buttons begin on cooldown, which is why most tests first call PassStartCooldown. The game state
 * is a singleton shared between tests, so ThrowWorld sets it on entry and resets it on exit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/data/data_script.h"
#include "game/fighter/kunai_button.h"
#include "game/fighter/kunai_item_script.h"
#include "game/fighter/throw_script.h"
#include "game/flow/game_manager_test.h"
#include "game/items/item_script.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {
namespace {

// A fighter that can throw: the throw clip releases 0.1 s in and lasts 0.5 s; a run manager and
// the data store hold the stock; two kunai buttons with their fills.
class ThrowWorld {
 public:
  // Used both to place the clip's event and to time the tests, so the two stay in step when it
  // changes.
  static constexpr float kRelease = 0.1f;

  // The stock is stored before any object is created, so components can find it from their start.
  // The closing step gives the new components their first frame before a test touches them.
  explicit ThrowWorld(int kunai = 10, const std::string& facing = "left") {
    GameManager::Instance()->gameState = GameState::Game;
    world.store->SetInt("kunai", kunai);
    {
      Runtime::BuildScope scope(rt());
      BuildSound();
      rt().CreateObject("data").AddComponent<DataScript>();
      GameObject& controller = rt().CreateObject("GameController");
      controller.set_tag("GameController");
      run = &controller.AddComponent<GameManagerTest>();
      GameObject& barObject = rt().CreateObject("health bar");
      bar = &barObject.AddComponent<HealthBarScript>();
      bar->healthBar = &rt().CreateObject("fill", &barObject.transform());
      bar->isPlayer = true;
      BuildFighter(facing);
      left = &Button("kunai left");
      right = &Button("kunai right");
    }
    world.Step(1);
  }
  ~ThrowWorld() { GameManager::Instance()->gameState = GameState::NullState; }

  Runtime& rt() { return world.rt(); }

  // Past the buttons' first cooldown (and the strike's start lock).
  void PassStartCooldown() { world.Seconds(2.1f); }

  // Counts over the whole log since the world was built, so expectations add up: a test that saw
  // two drops expects three after the next refusal.
  int PlaysOf(const std::string& clip) const {
    int n = 0;
    for (const auto& play : world.audio->Plays()) n += play.clipName == clip;
    return n;
  }
  int StoredKunai() const { return world.store->GetInt("kunai"); }
  std::string State() const { return animator->CurrentState(); }
  // Searches by tag on each call, so a kunai that has been spent drops out of the result.
  std::vector<GameObject*> Thrown() { return rt().FindGameObjectsWithTag("Kunai"); }

  // Centred at y 1.5 and 1.6 tall, the box spans 0.7 to 2.3. A kunai leaves the hand at y 1.25,
  // inside that span, and zero gravity keeps the enemy there.
  StandInEnemy& AddEnemy(float x) {
    GameObject& o = rt().CreateObject("enemy");
    o.set_tag("Enemy");
    o.transform().SetPosition({x, 1.5f, 0});
    o.AddComponent<Rigidbody2D>().gravityScale = 0;
    o.AddComponent<BoxCollider2D>(Vec2{0.6f, 1.6f}, Vec2{}, true);
    return o.AddComponent<StandInEnemy>();
  }

  // The pointers below refer to objects created in this world's runtime; nothing here deletes
  // them.
  dash::test::SimWorld world;
  GameManagerTest* run = nullptr;
  HealthBarScript* bar = nullptr;
  GameObject* fighter = nullptr;
  Animator* animator = nullptr;
  AttackScript* attack = nullptr;
  Health* health = nullptr;
  DirectionControl* direction = nullptr;
  ControllerUseSkill* skills = nullptr;
  ThrowScript* throwing = nullptr;
  KunaiButton* left = nullptr;
  KunaiButton* right = nullptr;

 private:
  // The name is what PlaysOf matches; the samples are just filler.
  static SoundManager::Clip Clip(const char* name) {
    return std::make_shared<AudioClip>(name, std::vector<float>(441, 0.1f));
  }

  void BuildSound() {
    SoundManager& sound = rt().CreateObject("sound").AddComponent<SoundManager>();
    sound.miss = Clip("miss");
    sound.kunai = Clip("kunai");
    sound.kunaiDrop = Clip("kunaiDrop");
    sound.hit1 = Clip("hit1");
    sound.hit2 = Clip("hit2");
    sound.hit3 = Clip("hit3");
  }

  // State names must match the nameState values set in BuildFighter, "Throw" and "Die". Without
  // the "ThrowItem" event the clip would play but release nothing.
  static std::shared_ptr<const AnimatorController> Clips() {
    AnimatorController c;
    c.State("Idle", 1).Loop();
    c.State("Move", 0.5f).Loop();
    c.State("Attack1", 0.3f);
    c.State("Die", 1);
    c.State("Throw", 0.5f).Event(kRelease, "ThrowItem");
    c.State("FastMove", 0.5f).Loop();
    c.Default("Idle");
    return std::move(c).Share();
  }

  // At speed 14 a kunai covers about 19.6 units in the 1.4 s of flight that the flight test
  // allows, well past its farthest enemy at 6.5. An enemy left unhit was therefore not merely out
  // of reach.
  static Prefab Kunai() {
    return {"Kunai", [](GameObject& o) {
              o.set_tag("Kunai");
              o.AddComponent<Rigidbody2D>().set_isKinematic(true);
              o.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.14f}, Vec2{}, true);
              o.AddComponent<ItemScript>().moveSpeed = 14;
            }};
  }

  // The facing is written in three places that must agree: the rotation, currentDirection and
  // startDirection. Turning 180 degrees about y also mirrors the hand, so its local x of 0.7 lands
  // at -0.7 when the fighter faces left.
  void BuildFighter(const std::string& facing) {
    GameObject& o = rt().CreateObject("fighter");
    fighter = &o;
    o.set_tag("Player");
    o.transform().SetPosition({0, 0, 0});
    if (facing == "left") o.transform().SetEulerAngles({0, 180, 0});
    o.AddComponent<BoxCollider2D>(Vec2{0.8f, 1.8f}, Vec2{0, 0.9f});
    o.AddComponent<Rigidbody2D>().gravityScale = 0;
    animator = &o.AddComponent<Animator>(Clips());
    direction = &o.AddComponent<DirectionControl>();
    direction->currentDirection = facing;
    o.AddComponent<DetectorCollision>().startDirection = facing;
    attack = &o.AddComponent<AttackScript>();
    // Pins the combo to "Attack1", the one attack state that Clips() defines.
    attack->minTypeAttack = attack->maxTypeAttack = 1;
    o.AddComponent<MoveScript>().distanceMove = 1.2f;
    health = &o.AddComponent<Health>();
    health->nameState = "Die";
    skills = &o.AddComponent<ControllerUseSkill>();
    throwing = &o.AddComponent<ThrowScript>();
    throwing->nameState = "Throw";
    throwing->item = Kunai();
    GameObject& hand = rt().CreateObject("hand", &o.transform());
    hand.transform().SetLocalPosition({0.7f, 1.25f, 0});
    throwing->throwPoint = &hand.transform();
  }

  // The fill image must be assigned, as the tests read the remaining cooldown from its fillAmount.
  KunaiButton& Button(const char* name) {
    GameObject& o = rt().CreateObject(name);
    auto& button = o.AddComponent<KunaiButton>();
    GameObject& fill = rt().CreateObject("fill", &o.transform());
    button.foreGround = &fill.AddComponent<Image>();
    return button;
  }
};

// The fighter starts facing left and throws right, so the turn is visible in currentDirection.
TEST(KunaiThrow, AThrowSpendsOneKunaiStoresItAtOnceAndTheLastOneLeavesNoneToThrow) {
  ThrowWorld w(1, "left");
  w.PassStartCooldown();
  ASSERT_TRUE(w.right->CanUseKunai());

  w.right->ThrowRight();
  EXPECT_EQ(w.State(), "Throw");
  EXPECT_EQ(w.direction->currentDirection, "right");
  EXPECT_TRUE(w.skills->isUsingOneSkill);
  EXPECT_FALSE(w.attack->canAttack);
  EXPECT_FALSE(w.right->CanUseKunai());
  EXPECT_EQ(w.StoredKunai(), 1);  // nothing is spent before the release

  w.world.Seconds(ThrowWorld::kRelease + 0.02f);
  EXPECT_EQ(w.StoredKunai(), 0);
  EXPECT_EQ(w.run->currentKunai, 0);
  EXPECT_EQ(w.PlaysOf("miss"), 1);
  EXPECT_EQ(w.Thrown().size(), 1u);
  EXPECT_FALSE(w.skills->isUsingOneSkill);
  EXPECT_TRUE(w.attack->canAttack);  // a strike may follow at once
  // About 0.42 s into the throw, before the 0.5 s clip would end: the return to idle follows the
  // release, not the end of the clip.
  w.world.Seconds(0.3f);
  EXPECT_EQ(w.State(), "Idle");

  // The other button is ready, but the stock is empty: the drop sound and nothing else.
  w.left->ThrowLeft();
  EXPECT_EQ(w.PlaysOf("kunaiDrop"), 1);
  EXPECT_EQ(w.State(), "Idle");
  EXPECT_EQ(w.direction->currentDirection, "right");
  EXPECT_TRUE(w.left->CanUseKunai());  // a refused throw does not restart the cooldown
  EXPECT_EQ(w.StoredKunai(), 0);
}

TEST(KunaiThrow, EachButtonCoolsDownFromTheSceneStartAndAfterItsOwnThrow) {
  ThrowWorld w;
  w.world.Seconds(1.5f);
  w.left->ThrowLeft();  // still cooling: refused with its sound
  w.right->ThrowRight();
  EXPECT_EQ(w.PlaysOf("kunaiDrop"), 2);
  EXPECT_EQ(w.State(), "Idle");
  // With 1.5 s of the 2 s cooldown gone, about 0.5 / 2 = 0.25 of the fill remains; the bounds
  // leave room for frame rounding.
  EXPECT_GT(w.left->foreGround->fillAmount, 0.1f);
  EXPECT_LT(w.left->foreGround->fillAmount, 0.4f);

  w.world.Seconds(0.6f);
  EXPECT_FLOAT_EQ(w.left->foreGround->fillAmount, 0);
  w.left->ThrowLeft();
  EXPECT_EQ(w.State(), "Throw");
  w.world.Seconds(1);
  EXPECT_EQ(w.StoredKunai(), 9);

  // The left button cools for 2 s from its own throw; the right one is free meanwhile.
  w.left->ThrowLeft();
  EXPECT_EQ(w.PlaysOf("kunaiDrop"), 3);
  w.right->ThrowRight();
  w.world.Seconds(1);
  EXPECT_EQ(w.StoredKunai(), 8);
  // The left button threw at about 2.1 s and the right at 3.1 s. It is now about 5.0 s, so the
  // left has had 2.9 s and is ready, while the right has had 1.9 s. A shared cooldown would refuse
  // this throw.
  w.world.Seconds(0.9f);
  w.left->ThrowLeft();
  w.world.Seconds(1);
  EXPECT_EQ(w.StoredKunai(), 7);
  EXPECT_EQ(w.PlaysOf("kunaiDrop"), 3);
}

// About 1.5 s of cooldown is left when the button is switched off. The 3 s wait would use that up
// if it still counted; the right button, left on, does become ready.
TEST(KunaiThrow, ASwitchedOffButtonShowsFullAndHoldsItsCountdown) {
  ThrowWorld w;
  w.world.Seconds(0.5f);
  w.left->SetCooldownAcive(false);
  EXPECT_FLOAT_EQ(w.left->foreGround->fillAmount, 1);
  const float held = w.left->coolTime;
  w.world.Seconds(3);
  EXPECT_FLOAT_EQ(w.left->coolTime, held);
  EXPECT_TRUE(w.right->CanUseKunai());
  w.left->SetCooldownAcive(true);
  w.world.Seconds(held + 0.05f);
  EXPECT_TRUE(w.left->CanUseKunai());
}

// Each setUp puts one obstacle in the way of a fighter that could otherwise throw, so the refusal
// has a single cause.
struct RefusalCase {
  const char* name;
  std::function<void(ThrowWorld&)> setUp;
};

class RefusedThrow : public ::testing::TestWithParam<RefusalCase> {};

// Refusals other than an empty stock are silent and change nothing.
TEST_P(RefusedThrow, IsSilentAndSpendsNothing) {
  // The throw is asked of ThrowScript directly, leaving the buttons' cooldown out of it. It goes
  // right while the fighter faces left, so a turn made before the refusal would show.
  ThrowWorld w(5, "left");
  w.PassStartCooldown();
  GetParam().setUp(w);
  const std::string before = w.State();
  const std::string facing = w.direction->currentDirection;

  EXPECT_FALSE(w.throwing->ThrowRight());
  EXPECT_EQ(w.State(), before);
  EXPECT_EQ(w.direction->currentDirection, facing);
  // Twice the length of the throw clip, so a late release would be caught too.
  w.world.Seconds(1);
  EXPECT_EQ(w.StoredKunai(), 5);
  EXPECT_EQ(w.PlaysOf("kunaiDrop"), 0);
  EXPECT_TRUE(w.Thrown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, RefusedThrow,
    ::testing::Values(
        RefusalCase{"ThrowingSwitchedOff", [](ThrowWorld& w) { w.throwing->canThrow = false; }},
        RefusalCase{"Dashing", [](ThrowWorld& w) { w.animator->Play("Move"); }},
        RefusalCase{"FastMoving", [](ThrowWorld& w) { w.animator->Play("FastMove"); }},
        RefusalCase{"Dead", [](ThrowWorld& w) { w.health->isDie = true; }},
        RefusalCase{"TechniqueInProgress", [](ThrowWorld& w) { w.skills->SetUsingOneSkill(); }}),
    [](const auto& p) { return std::string(p.param.name); });

// The second request goes the other way: had it been accepted, the direction would have flipped to
// "left".
TEST(KunaiThrow, ASecondThrowWhileThrowingIsRefused) {
  ThrowWorld w(5);
  w.PassStartCooldown();
  ASSERT_TRUE(w.throwing->ThrowRight());
  EXPECT_FALSE(w.throwing->ThrowLeft());
  EXPECT_EQ(w.direction->currentDirection, "right");
  w.world.Seconds(1);
  EXPECT_EQ(w.StoredKunai(), 4);
}

TEST(KunaiThrow, DuringABossEncounterTheKunaiFliesButStrikingStaysLocked) {
  ThrowWorld w(5);
  w.PassStartCooldown();
  w.attack->isFightingWithBoss = true;
  ASSERT_TRUE(w.throwing->ThrowLeft());
  w.world.Seconds(ThrowWorld::kRelease + 0.02f);
  EXPECT_EQ(w.Thrown().size(), 1u);
  EXPECT_FALSE(w.attack->canAttack);
  // Now about 0.62 s after the throw, past both the release and the clip's end, the two moments at
  // which striking could have been unlocked.
  w.world.Seconds(0.5f);
  EXPECT_FALSE(w.attack->canAttack);
}

struct FlightCase {
  const char* name;
  const char* side;
  // Multiplies each enemy's x, so one layout serves both sides: with -1 the first live enemy
  // stands at -4.5 and the one behind at 4.
  float sign;  // where the enemies stand
};

class KunaiFlight : public ::testing::TestWithParam<FlightCase> {};

// The kunai leaves toward the throw's side, passes the dead and is spent on the first live enemy.
TEST_P(KunaiFlight, StrikesTheFirstLiveEnemyAndFliesThroughTheDead) {
  const FlightCase c = GetParam();
  // Starts the fighter facing away from the throw, so the kunai must follow the throw's side and
  // not the old facing.
  ThrowWorld w(5, std::string(c.side) == "left" ? "right" : "left");
  StandInEnemy* dead = nullptr;
  StandInEnemy* first = nullptr;
  StandInEnemy* second = nullptr;
  StandInEnemy* behind = nullptr;
  {
    Runtime::BuildScope scope(w.rt());
    dead = &w.AddEnemy(2.5f * c.sign);
    first = &w.AddEnemy(4.5f * c.sign);
    second = &w.AddEnemy(6.5f * c.sign);
    behind = &w.AddEnemy(-4 * c.sign);
  }
  // Marked dead in both ways, by flag and by tag, as an enemy already struck down would be; it
  // stands nearest, right in the kunai's path.
  dead->isDie = true;
  dead->gameObject().set_tag("Dissapear");
  w.PassStartCooldown();

  if (std::string(c.side) == "left") {
    w.left->ThrowLeft();
  } else {
    w.right->ThrowRight();
  }
  w.world.Seconds(1.5f);
  EXPECT_EQ(dead->blows, 0);
  EXPECT_EQ(first->blows, 1);
  EXPECT_EQ(second->blows, 0);
  EXPECT_EQ(behind->blows, 0);
  EXPECT_TRUE(w.Thrown().empty());  // spent on its enemy
  EXPECT_EQ(w.PlaysOf("kunai"), 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, KunaiFlight,
                         ::testing::Values(FlightCase{"Left", "left", -1},
                                           FlightCase{"Right", "right", 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// From y 1 the target is 3, and at speed 10 the two units take 0.2 s, so the marker has arrived by
// 0.25 s and is gone 0.1 s later.
TEST(KunaiMarker, RisesTwoUnitsWithTheKunaiSoundAndIsGoneAfterAMoment) {
  ThrowWorld w;
  GameObject& marker = w.rt().CreateObject("marker");
  marker.transform().SetPosition({1, 1, 0});
  auto& script = marker.AddComponent<KunaiItemScript>();
  script.speed = 10;
  w.world.Step(1);
  // The test assigns no controller; the marker has to find the run manager's object itself in its
  // first frame.
  EXPECT_EQ(script.gameController, &w.run->gameObject());
  EXPECT_EQ(w.PlaysOf("kunai"), 1);
  EXPECT_FLOAT_EQ(script.targetPoin.y, 3);
  w.world.Seconds(0.25f);
  EXPECT_NEAR(marker.transform().position().y, 3, 1e-4f);
  EXPECT_FLOAT_EQ(marker.transform().position().x, 1);
  w.world.Seconds(0.1f);
  // Looked up by name because the marker and script references are no longer valid once the object
  // is destroyed.
  EXPECT_EQ(w.rt().Find("marker"), nullptr);
}

}  // namespace
}  // namespace dash::game::test
