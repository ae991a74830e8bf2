// Every fighter scene from the catalogue, and the kits of the fighters that have one, played in
// their real scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/attack_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_two_side.h"
#include "game/waves/spawner.h"
#include "tests/support/kit_play.h"

namespace dash::game {
namespace {

using KitScene = test::KitPlayTest;

// Loads fighters' own scenes, casts from their buttons as a player would, and checks that the
// casting state comes back to rest. The tests share one path: Play opens the scene, Walker may
// place an enemy at an offset from the fighter, Cast or a click starts the move, and stepping the
// world lets it run. Results are then read from the buttons, the scene's singletons, Free and the
// global time scale. Play has to come first, since the singletons and buttons used afterwards are
// those of the scene it opened.
TEST_F(KitScene, EveryFighterSceneHoldsTheThreeCastingComponentsAndSurvivesABossArrival) {
  for (const FighterDescription& d : FighterCatalogue()) {
    SCOPED_TRACE(d.id);
    // Only rows with variant 0 are played; the other rows of the catalogue are skipped.
    if (d.variant != 0) continue;
    Play(d.id);
    ASSERT_TRUE(Skill1::Instance);
    ASSERT_TRUE(Skill2::Instance);
    ASSERT_TRUE(SkillTwoSide::Instance);
    // No technique is cast and no boss is spawned here: the in-use flag is raised by hand and
    // CancelSkill stands for the arrival. The flag must be down two steps later.
    ControllerUseSkill::Instance->SetUsingOneSkill();
    ControllerUseSkill::Instance->CancelSkill();
    world.Step(2);
    EXPECT_FALSE(ControllerUseSkill::Instance->IsUsingOneSkill());
  }
}

// The sign of enemyAt has to agree with the button's side: 3.5 goes with a Right button, -3.5 with
// a Left one.
struct KitCase {
  int fighterId;
  const char* button;
  float enemyAt;  // from the fighter
};

class KitKills : public KitScene, public ::testing::WithParamInterface<KitCase> {};

TEST_P(KitKills, TheTechniqueKillsAnEnemyOnItsSideAndLeavesTheFighterFree) {
  const KitCase& c = GetParam();
  Play(c.fighterId);
  Ref<AbstractEnemy> target = Walker(c.enemyAt);
  Cast(c.button);
  world.Seconds(4);
  EXPECT_TRUE(Killed(target));
  EXPECT_TRUE(Free());
  // A technique that changes the time scale must have put it back by now.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  AbstractButtonSkill* b = Button(c.button);
  EXPECT_TRUE(b->isActive);
  EXPECT_GT(b->coolTime, 0);  // counting down again
}

INSTANTIATE_TEST_SUITE_P(Kits, KitKills,
                         ::testing::Values(KitCase{32, "ButtonSkill1Right", 3.5f},
                                           KitCase{32, "ButtonSkill1Left", -3.5f},
                                           KitCase{4, "ButtonSkill2Right", 3.5f},
                                           KitCase{4, "ButtonSkill2Left", -3.5f}));

// A boss arriving at every moment of each kit's technique leaves nothing stuck.
TEST_F(KitScene, ABossArrivingAtAnyMomentOfADashLeavesNothingStuck) {
  for (int id : {32, 4}) {
    // Tries frames 2, 8, 14 and so on up to 50, which makes nine moments for each fighter, each in
    // a newly played scene.
    for (int frames = 2; frames <= 50; frames += 6) {
      SCOPED_TRACE(testing::Message() << "fighter " << id << " frame " << frames);
      Play(id);
      Walker(3.5f);
      Cast(id == 32 ? "ButtonSkill1Right" : "ButtonSkill2Right");
      world.Step(frames);
      ControllerUseSkill::Instance->CancelSkill();
      world.Seconds(2);
      EXPECT_TRUE(Free());
      for (const char* name : {"ButtonSkill1Left", "ButtonSkill1Right", "ButtonSkill2Left",
                               "ButtonSkill2Right"}) {
        // A fighter need not have all four buttons, so a name that gives null is skipped.
        if (AbstractButtonSkill* b = Button(name)) {
          EXPECT_TRUE(b->isActive) << name;
        }
      }
      // A tap strikes again (it takes the attack lock at once).
      world.TapAt(0.75f, 0.6f);
      EXPECT_FALSE(AttackScript::Instance->canAttack);
    }
  }
}

TEST_F(KitScene, TheKunaiTeleportSpendsAKunaiAndStrikesTheEnemyThere) {
  Play(29);
  const int before = DataScript::Instance->GetKunai();
  // The count must start above zero, or the press would have nothing to spend and the check for
  // one kunai less would mean nothing.
  ASSERT_GT(before, 0);
  Ref<AbstractEnemy> target = Walker(4);
  GameObject* right = world.rt().Find("KunaiRight");
  ASSERT_NE(right, nullptr);
  world.Seconds(2.5f);  // the kunai buttons start the run cooling
  world.Click(*right);
  world.Seconds(1.5f);
  EXPECT_TRUE(Killed(target));
  EXPECT_EQ(DataScript::Instance->GetKunai(), before - 1);
  EXPECT_TRUE(Free());
}

TEST_F(KitScene, TheSlowTimeTechniqueHalvesTheWorldForItsCountdownThenEndsItself) {
  Play(2);
  Cast("ButtonSkill2Side");
  world.Seconds(0.8f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  GameObject* countdown = world.rt().Find("SlowTimeCountdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_TRUE(countdown->activeSelf());
  // A second tap while the world is slowed is refused.
  AbstractButtonSkill* b = Button("ButtonSkill2Side");
  // A cooldown below zero makes the button ready, so only the running slow time can refuse the
  // tap. An accepted tap would start a new cooldown, so finding exactly -1 afterwards proves the
  // refusal.
  b->coolTime = -1;
  world.Click(b->gameObject());
  world.Step(2);
  EXPECT_FLOAT_EQ(b->coolTime, -1);

  // A pause in the middle does not end the slow time.
  GameManagerTest::instance->Pause();
  world.Step(3);
  GameManagerTest::instance->Resume();
  world.Step(1);
  // Resume has to bring back the slowed scale of 0.5, not the normal 1.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);

  world.Seconds(7);  // real seconds, game time runs slower
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(countdown->activeSelf());
  EXPECT_TRUE(b->isActive);
  EXPECT_TRUE(Free());
}

}  // namespace
}  // namespace dash::game
