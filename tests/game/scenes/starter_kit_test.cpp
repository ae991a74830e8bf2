// The starter fighter's techniques played in its real scene: the buttons start them, their objects
// kill, slow motion comes and goes, and the mana item readies every button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/data/data_script.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/health.h"
#include "game/flow/game_manager.h"
#include "game/items/btn_mana_item.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/waves/spawner.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Scene object names, used both to look the buttons up and to check the mana item's list. That
// list is searched, so the order here carries no meaning, but the number of names must equal the
// list's length.
const char* const kButtons[] = {"ButtonSkill1Left", "ButtonSkill2Left", "ButtonSkill2Side",
                                "ButtonSkill2Right", "ButtonSkill1Right"};

class StarterKitScene : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::Instance()->gameState = GameState::NullState;
    // The sink captures the fixture and is set before the scene loads, so events from the first
    // frames are recorded too.
    EventTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
    InstallGameScenes(world.rt());
    world.Load(FighterSceneIndex(0));
    world.Step(2);
    // A quiet street: only the enemies a test places.
    Spawner::instance->set_enabled(false);
    // The spawner is already off, so nothing replaces the enemies removed here. The step
    // afterwards lets the removal take effect before a test places its own.
    for (GameObject* e : world.rt().FindGameObjectsWithTag("Enemy")) world.rt().Destroy(*e);
    world.Step(1);
  }
  void TearDown() override {
    // Members are destroyed in reverse order, so `trace` goes before `world`. Clearing the sink
    // here keeps an event raised while the world shuts down from writing into a dead vector.
    EventTrace::SetSink({});
    // The scale is static, so a test that stops during slow motion would otherwise slow the next
    // one.
    Time::SetTimeScale(1);
  }

  AbstractButtonSkill& Button(const char* name) {
    GameObject* o = world.rt().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<AbstractButtonSkill>();
  }
  // Buttons start the run cooling, so a test has to clear the cooldown before its click can start
  // anything.
  void MakeReady(const char* name) { Button(name).coolTime = -1; }
  float FighterX() { return AttackScript::Instance->transform().position().x; }
  // A walker standing `dx` from the fighter, facing it. Killed ones may be gone already.
  Ref<AbstractEnemy> Walker(float dx) {
    // The unturned template looks left, towards a fighter on its left. For dx = -5 it is turned
    // half round to look right.
    Rotation facing = dx < 0 ? Rotation::Euler(0, 180, 0) : Rotation{};
    GameObject& e =
        world.rt().Instantiate(EnemyTemplates()[0], {FighterX() + dx, -0.1f, 0}, facing);
    return Ref<AbstractEnemy>(e.GetComponent<AbstractEnemy>());
  }
  // A kill shows in two stages: first the tag changes, later the object goes and the reference
  // turns empty. The empty case must be tested first because the tag is read through the
  // reference.
  static bool Killed(const Ref<AbstractEnemy>& e) { return !e || e->CompareTag("Dissapear"); }
  int Count(const std::string& event) const {
    int n = 0;
    // The closing quote is part of the pattern, so an event whose name merely begins with `event`
    // does not match.
    for (const auto& l : trace) n += l.find("\"event\":\"" + event + "\"") != std::string::npos;
    return n;
  }

  test::SimWorld world{3};
  std::vector<std::string> trace;
};

TEST_F(StarterKitScene, EveryButtonStartsTheRunCoolingAndTheManaButtonListsThemAll) {
  ASSERT_TRUE(Btn_ManaItem::instance);
  std::vector<GameObject*> listed = Btn_ManaItem::instance->buttons;
  ASSERT_EQ(listed.size(), std::size(kButtons));
  for (const char* name : kButtons) {
    AbstractButtonSkill& b = Button(name);
    EXPECT_GT(b.coolTime, 0) << name;
    EXPECT_GT(b.foreGround->fillAmount, 0.9f) << name;
    // With equal sizes already asserted, finding each of the differently named buttons proves that
    // the list holds exactly these.
    EXPECT_NE(std::find(listed.begin(), listed.end(), &b.gameObject()), listed.end()) << name;
  }
}

TEST_F(StarterKitScene, TheWindBladeFliesToTheTappedSideAndKillsWhatItMeets) {
  Ref<AbstractEnemy> right = Walker(5);
  Ref<AbstractEnemy> left = Walker(-5);
  MakeReady("ButtonSkill1Right");
  // The left twin is made ready as well, so a cooldown found on it later can only come from the
  // right button's tap.
  MakeReady("ButtonSkill1Left");
  world.Click(*world.rt().Find("ButtonSkill1Right"));
  world.Seconds(1.0f);

  EXPECT_TRUE(Killed(right));
  EXPECT_FALSE(Killed(left));
  // The twin went on the same cooldown, and both count down once the technique ended.
  EXPECT_GT(Button("ButtonSkill1Left").coolTime, 0);
  EXPECT_TRUE(Button("ButtonSkill1Left").isActive);
  EXPECT_FALSE(ControllerUseSkill::Instance->IsUsingOneSkill());
  EXPECT_EQ(Count("technique_started"), 1);
  EXPECT_EQ(Count("technique_finished"), 1);
}

TEST_F(StarterKitScene, TheFireBombSlowsTheWorldWhileItLeavesTheHandThenBlastsAGroup) {
  std::vector<Ref<AbstractEnemy>> group = {Walker(-4.5f), Walker(-5.2f), Walker(-5.9f)};
  MakeReady("ButtonSkill2Left");
  world.Click(*world.rt().Find("ButtonSkill2Left"));
  float lowest = 1;
  // Slow motion is over by the end, so the scale is sampled after each step and the lowest value
  // kept.
  for (int i = 0; i < 240; ++i) {
    world.Step(1);
    lowest = std::min(lowest, Time::timeScale());
  }
  EXPECT_FLOAT_EQ(lowest, ControllerUseSkill::kSlowMotionScale);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  for (const auto& e : group) EXPECT_TRUE(Killed(e));
}

TEST_F(StarterKitScene, TheBeamKillsBothSidesWithinItsReachAndTheFighterCannotBeHurtMeanwhile) {
  Ref<AbstractEnemy> nearLeft = Walker(-2.5f);
  Ref<AbstractEnemy> nearRight = Walker(2.5f);
  Ref<AbstractEnemy> far = Walker(9);
  MakeReady("ButtonSkill2Side");
  world.Click(*world.rt().Find("ButtonSkill2Side"));
  // Looks in while the beam is still playing; the protection must be gone again after the longer
  // wait below.
  world.Step(20);
  EXPECT_FALSE(Health::Instance->canGetHit);
  world.Seconds(1.2f);

  EXPECT_TRUE(Killed(nearLeft));
  EXPECT_TRUE(Killed(nearRight));
  EXPECT_FALSE(Killed(far));
  EXPECT_TRUE(Health::Instance->canGetHit);
}

// Cancelling frees the buttons and the attack at once, but the time scale recovers only later. The
// loop steps until the scale leaves 1, so the cancel is sure to land inside the slow motion.
TEST_F(StarterKitScene, ABossArrivingInTheSlowMotionLeavesItOnUntilTheClipWouldHaveEnded) {
  MakeReady("ButtonSkill2Right");
  world.Click(*world.rt().Find("ButtonSkill2Right"));
  while (Time::timeScale() == 1) world.Step(1);
  ControllerUseSkill::Instance->CancelSkill();

  EXPECT_FLOAT_EQ(Time::timeScale(), ControllerUseSkill::kSlowMotionScale);
  EXPECT_FALSE(ControllerUseSkill::Instance->IsUsingOneSkill());
  EXPECT_TRUE(Button("ButtonSkill2Left").isActive);
  EXPECT_TRUE(Button("ButtonSkill2Right").isActive);
  EXPECT_TRUE(AttackScript::Instance->canAttack);
  EXPECT_EQ(Count("technique_cancelled"), 1);
  world.Seconds(1.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);

  // Nothing is stuck: a tap strikes again.
  world.TapAt(0.75f, 0.6f);
  world.Step(1);
  EXPECT_EQ(AttackScript::Instance->animator->CurrentState(), "Move");
}

TEST_F(StarterKitScene, AManaItemReadiesEveryButtonAndIsSpentFromTheStore) {
  DataScript::Instance->SaveItemMana(1);
  // The scene from SetUp was built before the item was stored, so it is loaded again. This also
  // restarts the cooldowns, so the readiness checked below comes from the item.
  world.Load(FighterSceneIndex(0));
  world.Step(2);
  world.Click(*world.rt().Find("ManaItemButton"));
  for (const char* name : kButtons) {
    EXPECT_TRUE(Button(name).CanUseSkill()) << name;
    EXPECT_FLOAT_EQ(Button(name).foreGround->fillAmount, 0) << name;
  }
  EXPECT_EQ(DataScript::Instance->GetNumItemMana(), 0);
  EXPECT_EQ(Count("item_used"), 1);
}

}  // namespace
}  // namespace dash::game
