/*
 * Checks how bosses approach, fight, die and leave, for two builds: the Boss class and an object
 * assembled around BossController and BossHealth. Tests place a boss at a chosen x relative to the
 * fighter at 0, call its methods directly or step the world until a condition holds, then read the
 * boss, the panel, the controls, the level and the logged events. Much of the checking is about
 * things happening once: repeated blows must not add kills, score or levels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/rotation.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/boss_detector_collision.h"
#include "game/bosses/boss_health.h"
#include "game/bosses/boss_sound_effect_helper.h"
#include "game/enemies/component_enemy_parts.h"
#include "tests/game/bosses/encounter_world.h"

namespace dash::game::test {
namespace {

// A street whose spawner plays level 1 (walkers that never come), with a boss placed by hand.
class BossFighterTest : public ::testing::Test {
 protected:
  // A Boss kind at `x`; facing right (a half-turn) when it stands left of the fighter.
  Boss& PlaceBoss(float x) {
    const Rotation facing = x < 0 ? Rotation::Euler(0, 180, 0) : Rotation();
    GameObject& o = w.rt().Instantiate(w.BossTemplate(), {x, -0.1f, 0}, facing);
    return *o.GetComponent<Boss>();
  }
  // The condition is tested before each step, so one that already holds costs no time. The final
  // call also catches a condition met on the last step, and a false return means the limit ran
  // out.
  bool StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) w.world().Step(1);
    return done();
  }

  // The framework builds a new fixture for each test, so every test starts with its own world.
  EncounterWorld w{1};
};

struct BlowCase {
  const char* name;
  std::function<void(Boss&)> blow;
  bool sideways;  // the kick has an x part
};

// Lets the test framework print the blow's name on failure; the struct has no other readable form
// for it.
std::ostream& operator<<(std::ostream& os, const BlowCase& c) { return os << c.name; }

// The parameter pairs a blow with a starting x. Six blows and two sides make twelve cases.
class BossBlowTest : public BossFighterTest,
                     public ::testing::WithParamInterface<std::tuple<BlowCase, float>> {};

TEST_P(BossBlowTest, AnyBlowKillsAtOnceAndAdvancesTheLevelOnce) {
  const auto& [c, x] = GetParam();
  Boss& boss = PlaceBoss(x);
  // Kept because the blow itself moves the spawner on; later checks compare against this value to
  // show a gain of exactly one.
  const int level = w.spawner->currentLevel;
  c.blow(boss);
  EXPECT_TRUE(boss.isDie);
  EXPECT_EQ(boss.tag(), "Dissapear");
  EXPECT_EQ(boss.animator->CurrentState(), "Dying");
  EXPECT_EQ(w.Count("enemy_died"), 1);
  EXPECT_TRUE(w.Has("enemy_died", "\"kind\":\"Boss\""));
  EXPECT_EQ(w.runManager->score, 1);
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 0);  // by NextLevel, not by a kill
  // The checks above hold as soon as the blow returns. The velocity is read after one step of the
  // world.
  w.world().Step(1);
  const Vec2 v = boss.rig2D->velocity();
  EXPECT_GT(v.y, 0);
  if (c.sideways) {
    // Thrown away from the fighter: a boss facing right (standing left) flies left.
    EXPECT_EQ(v.x < 0, boss.IsFacingRight());
    // The comparison above would also pass for a left-facing boss with no sideways speed at all,
    // since both sides would be false. This rules that out.
    EXPECT_NE(v.x, 0);
  } else {
    EXPECT_EQ(v.x, 0);
  }
  // A second blow does nothing more.
  c.blow(boss);
  boss.Stun();
  EXPECT_EQ(w.Count("enemy_died"), 1);
  EXPECT_EQ(w.runManager->score, 1);
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Blows, BossBlowTest,
    ::testing::Combine(
        ::testing::Values(BlowCase{"stun", [](Boss& b) { b.Stun(); }, true},
                          BlowCase{"strike", [](Boss& b) { b.Dying(); }, true},
                          BlowCase{"forced_blow", [](Boss& b) { b.Dying(150, 250); }, true},
                          BlowCase{"skill", [](Boss& b) { b.DyingBySkill(); }, true},
                          BlowCase{"forced_skill", [](Boss& b) { b.DyingBySkill(150, 250); }, true},
                          BlowCase{"fennick", [](Boss& b) { b.DyingByFennickSkill(); }, false}),
        ::testing::Values(5.0f, -5.0f)),
    [](const auto& p) {
      // Test names may hold only letters, digits and underscores and must be unique, so the side
      // is spelled out: the stun blow at -5 becomes stun_from_the_left.
      return std::string(std::get<0>(p.param).name) +
             (std::get<1>(p.param) > 0 ? "_from_the_right" : "_from_the_left");
    });

class BossApproachTest : public BossFighterTest, public ::testing::WithParamInterface<float> {};

TEST_P(BossApproachTest, WalksInStopsAtItsRangeAndTurnsTheFighterToItself) {
  const float x = GetParam();
  Boss& boss = PlaceBoss(x);
  // The remaining checks describe a boss that has stopped, so a timeout ends the test here.
  ASSERT_TRUE(StepUntil([&] { return boss.hasStop; }));
  // The ray from its centre (1.5 long) meets the fighter's box (half-width 0.5).
  const float distance = std::abs(boss.transform().position().x);
  EXPECT_LE(distance, 2.0f);
  // Movement comes in whole frames, so the boss may end up slightly inside its range. The
  // allowance is one frame of travel at four units a second, plus a little for rounding.
  EXPECT_GT(distance, 2.0f - 4 * dash::test::SimWorld::kFrame - 1e-4f);
  EXPECT_EQ(boss.animator->CurrentState(), "Idle");
  // The fighter is turned toward the side the boss came from, whichever way it faced before.
  EXPECT_EQ(w.f.direction->currentDirection, x > 0 ? "right" : "left");
  EXPECT_TRUE(w.PanelShown());
  EXPECT_EQ(w.State(), GameState::Boss);
  // Stopped for good.
  w.world().Seconds(0.5f);
  EXPECT_FLOAT_EQ(std::abs(boss.transform().position().x), distance);
}

INSTANTIATE_TEST_SUITE_P(Sides, BossApproachTest, ::testing::Values(6.0f, -6.0f),
                         [](const auto& p) {
                           return std::string(p.param > 0 ? "from_the_right" : "from_the_left");
                         });

TEST_F(BossFighterTest, StrayBlowDuringTheEncounterClosesIt) {
  Boss& boss = PlaceBoss(4);
  ASSERT_TRUE(StepUntil([&] { return w.PanelShown(); }));
  boss.ProcessWhenMeetBoss();
  // Confirms that the controls really were hidden; otherwise finding them shown after the blow
  // would prove nothing.
  ASSERT_FALSE(w.ControlsShown());
  const int level = w.spawner->currentLevel;
  boss.Stun();
  EXPECT_FALSE(w.PanelShown());
  EXPECT_TRUE(w.ControlsShown());
  EXPECT_FALSE(w.f.attack->isFightingWithBoss);
  EXPECT_TRUE(w.f.attack->canAttack);
  EXPECT_EQ(w.State(), GameState::Game);
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
}

TEST_F(BossFighterTest, MeetingTheBossLocksStrikesHidesControlsAndCancelsTheTechnique) {
  // At 8 the boss is well outside its stopping distance of about 2, so the changes below come from
  // the direct call and not from an approach.
  Boss& boss = PlaceBoss(8);
  // Puts a technique in progress first, so that the cleared flag below shows it was cancelled.
  w.f.skills->SetUsingOneSkill();
  boss.ProcessWhenMeetBoss();
  EXPECT_TRUE(w.f.attack->isFightingWithBoss);
  EXPECT_FALSE(w.f.attack->canAttack);
  EXPECT_FALSE(w.ControlsShown());
  EXPECT_FALSE(w.f.skills->isUsingOneSkill);
  // Striking is given back by a call of its own, separate from the one that began the encounter.
  boss.SetPlayerCanAttack();
  EXPECT_TRUE(w.f.attack->canAttack);
}

TEST_F(BossFighterTest, TechniqueObjectAppearsAtItsPoint) {
  Boss& boss = PlaceBoss(8);
  GameObject& point = w.rt().CreateObject("skill point");
  point.transform().SetPosition({3, 2, 0});
  boss.skillPoint = &point.transform();
  // The mark records its creations and last position in static members, so the test can inspect it
  // without a pointer to the new object. The expected count of 1 relies on the tally starting at
  // zero.
  boss.skillObject = Prefab{"mark", [](GameObject& o) { o.AddComponent<BossSkillMark>(); }};
  boss.GenSkillObject();
  EXPECT_EQ(BossSkillMark::created, 1);
  EXPECT_FLOAT_EQ(BossSkillMark::lastPosition.x, 3);
  EXPECT_FLOAT_EQ(BossSkillMark::lastPosition.y, 2);
}

TEST_F(BossFighterTest, EntranceEndStartsTheWalkUnlessDead) {
  Boss& boss = PlaceBoss(8);
  boss.animator->Play("Idle");
  // Appear is called twice on the same boss: alive it switches Idle to Running, and after the
  // killing blow it must leave Dying alone.
  boss.Appear();
  EXPECT_EQ(boss.animator->CurrentState(), "Running");
  boss.DyingBySkill();
  boss.Appear();
  EXPECT_EQ(boss.animator->CurrentState(), "Dying");
}

TEST_F(BossFighterTest, TechniqueStartsOnceAndNeverOnADeadBoss) {
  Boss& boss = PlaceBoss(8);
  // Set by hand to skip the walk; at 8 the boss would otherwise still be on its way.
  boss.hasStop = true;  // standing before the fighter
  boss.SKillAttack();
  // Waits slightly longer than the delay so that the change of state does not depend on the exact
  // frame.
  w.world().Seconds(EncounterWorld::kBossSkillDelay + 0.1f);
  ASSERT_EQ(boss.animator->CurrentState(), "Dissappear");
  // Already leaving: another call changes nothing.
  boss.SKillAttack();
  EXPECT_EQ(boss.animator->CurrentState(), "Dissappear");
  // Lets the departure play out. One mark and one boss_left event then show that the second
  // SKillAttack call started nothing.
  w.world().Seconds(EncounterWorld::kDepartureClip);
  EXPECT_EQ(BossSkillMark::created, 1);
  EXPECT_EQ(w.Count("boss_left"), 1);

  // A separate boss, killed before its technique is asked for, covers the dead case.
  Boss& second = PlaceBoss(-8);
  second.DyingBySkill();
  second.SKillAttack();
  EXPECT_EQ(second.animator->CurrentState(), "Dying");
}

// ---- The component boss.

struct ComponentBoss {
  // These pointers are borrowed: the runtime owns the object and its components, and they are
  // usable only while that object exists. kind reaches the health part through the common enemy
  // interface, while health gives access to its own members.
  BossController* controller = nullptr;
  BossHealth* health = nullptr;
  AbstractEnemy* kind = nullptr;
  GameObject* object = nullptr;
};

// Builds the clips by the names the boss code plays, so a renamed state here would break the tests
// that follow it. "BossSkill" must also match the skillName set in PlaceComponentBoss.
std::shared_ptr<const AnimatorController> ComponentBossClips(bool departureEvent) {
  AnimatorController c;
  c.State("Running", 0.5f).Loop();
  c.State("Idle", 1).Loop();
  c.State("Attack", 0.5f);
  c.State("GetHit", 0.4f);
  c.State("Damaged", 0.4f);
  c.State("Dying", 0.5f);
  c.State("BossSkill", 1);
  auto departure = c.State("Dissappear", 0.5f);
  // Fires at 0.5 seconds, the very end of the departure clip, and calls the handler by name.
  if (departureEvent) departure.Event(0.5f, "ProcessWhenBossDissappear");
  c.Default("Running");
  return std::move(c).Share();
}

// A component boss at `x` standing on `side` of the fighter, walking toward it. Without a body
// box its own ray holds only what it sees.
ComponentBoss PlaceComponentBoss(Runtime& rt, float x, const std::string& side, int health = 1,
                                 bool departureEvent = true, bool ownBox = true) {
  ComponentBoss made;
  // Stays open until the function returns, so the components are added and their fields filled in
  // within one build.
  Runtime::BuildScope scope(rt);
  GameObject& o = rt.CreateObject("component boss");
  o.transform().SetPosition({x, -0.1f, 0});
  // Its facing tells the assembled parts their side.
  if (side == "left") o.transform().SetRotation(Rotation::Euler(0, 180, 0));
  ComponentEnemyValues values;
  // Without gravity the body keeps the height it was placed at, and only walking or a blow moves
  // it.
  values.gravityScale = 0;
  values.health = health;
  values.boxOffset = {0, 0};
  values.rayOrigin = {0, 0};
  made.controller = &o.AddComponent<BossController>();
  auto parts =
      AddComponentEnemyParts<EnemyMove, EnemyDetectorCollision, EnemyAttack, BossHealth>(o, values);
  if (!ownBox) rt.Destroy(*parts.box);
  // The ordinary enemy mover and detector are switched off so that BossController alone walks the
  // body and looks for the fighter.
  parts.move->set_enabled(false);
  parts.detector->set_enabled(false);
  o.AddComponent<Animator>(ComponentBossClips(departureEvent));
  made.controller->SetSide(side);
  // The hit count exists twice: this one falls with the controller's Die, and the one passed in
  // values belongs to BossHealth and falls with blows through kind.
  made.controller->health = health;
  made.controller->moveSpeed = 3;
  // With the fighter's half-width of 0.5 this gives a stopping distance of 2.0, the limit the
  // walking test checks.
  made.controller->attackLength = 1.5f;
  made.controller->skillName = "BossSkill";
  made.controller->delayBeforeDissappear = 0.5f;
  made.health = parts.health;
  made.kind = parts.kind;
  made.object = &o;
  return made;
}

TEST_F(BossFighterTest, ComponentBossWalksToTheFighterAndStartsTheSequence) {
  ComponentBoss boss = PlaceComponentBoss(w.rt(), 6, "right");
  // The side is where the boss stands and the direction is where it walks, so the two are
  // opposites.
  EXPECT_EQ(boss.controller->currentDirection, "left");
  ASSERT_TRUE(StepUntil([&] { return boss.controller->hasStop; }));
  EXPECT_LT(boss.object->transform().position().x, 2.0f + 1e-4f);
  EXPECT_TRUE(w.PanelShown());
  EXPECT_EQ(w.f.direction->currentDirection, "right");
  EXPECT_FALSE(boss.controller->isRunning);
  EXPECT_TRUE(boss.controller->isNearPlayer);
}

TEST_F(BossFighterTest, ComponentBossIgnoresTheFighterWhenItsRayHoldsOneHit) {
  // 1.8 is within the 2.0 reach, so the fighter is hit by the ray from the start. What differs is
  // the removed body box: the ray then holds one hit instead of two, and the controller does not
  // react to a single one.
  ComponentBoss boss = PlaceComponentBoss(w.rt(), 1.8f, "right", 1, true, /*ownBox=*/false);
  w.world().Step(3);
  EXPECT_FALSE(boss.controller->hasStop);
  EXPECT_FALSE(w.PanelShown());
}

TEST_F(BossFighterTest, ComponentBossWithHealthLeftTakesTheHitAndTheEncounterStillCloses) {
  ComponentBoss boss = PlaceComponentBoss(w.rt(), 4, "right", 2);
  ASSERT_TRUE(StepUntil([&] { return w.PanelShown(); }));
  // Hides the controls by hand so that seeing them again below can only be the work of Die.
  w.controlPanel->SetActive(false);
  // Takes the controller's count from 2 to 1. The boss survives and is stunned, yet the encounter
  // closes on this first hit.
  boss.controller->Die();
  EXPECT_FALSE(boss.controller->isDie);
  EXPECT_TRUE(boss.controller->isStun);
  EXPECT_EQ(boss.controller->animator->CurrentState(), "GetHit");
  EXPECT_FALSE(w.PanelShown());
  EXPECT_TRUE(w.ControlsShown());
  EXPECT_FALSE(w.f.attack->isFightingWithBoss);
  // The last point: dead, reported to the wave once.
  boss.controller->Die();
  // Two further calls, one of each kind, follow the fatal one and must leave the kill count at 1.
  boss.controller->Die();
  boss.controller->DieBySkill();
  EXPECT_TRUE(boss.controller->isDie);
  EXPECT_EQ(boss.object->tag(), "Enemy_Die");
  EXPECT_EQ(w.spawner->numberEnemyKilled, 1);
  EXPECT_EQ(w.Count("enemy_died"), 1);
  // Its health part no longer counts the body.
  boss.health->DyingByFennickSkick("right");
  EXPECT_EQ(w.spawner->numberEnemyKilled, 1);
  // A death through the controller counts toward the wave but adds no score, unlike a death
  // through BossHealth, which adds one.
  EXPECT_EQ(w.runManager->score, 0);
}

TEST_F(BossFighterTest, FailedSequenceAgainstAComponentBossEndsWithItsDeparture) {
  ComponentBoss boss = PlaceComponentBoss(w.rt(), 4, "right");
  ASSERT_TRUE(StepUntil([&] { return w.PanelShown(); }));
  const int level = w.spawner->currentLevel;
  // Every expected input is right, so the single left tap below is wrong at the first position and
  // fails the sequence at once.
  w.SetSequence("RRRR");
  w.TapLeft();
  EXPECT_EQ(boss.controller->animator->CurrentState(), "BossSkill");
  // Just past the 0.5 second delayBeforeDissappear, so the technique has given way to the
  // departure clip.
  w.world().Seconds(0.6f);
  EXPECT_EQ(boss.controller->animator->CurrentState(), "Dissappear");
  EXPECT_EQ(boss.object->tag(), "Dissapear");
  // The return value can be ignored because the next line checks the same condition and reports a
  // timeout.
  StepUntil([&] { return !w.PanelShown(); });
  EXPECT_FALSE(w.PanelShown());
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
  EXPECT_EQ(w.Count("boss_left"), 1);
  EXPECT_EQ(w.State(), GameState::Game);
  // Another second passes to show that the level does not advance again after the departure has
  // ended.
  w.world().Seconds(1);
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
}

TEST_F(BossFighterTest, ComponentBossTechniqueObjectLearnsItsSide) {
  ComponentBoss boss = PlaceComponentBoss(w.rt(), 8, "left");
  std::string told;
  // A small receiver that writes down the side it is told. It writes through into without a null
  // check, so the prefab's builder has to set the pointer before any message arrives.
  struct SideMark : Behaviour {
    std::string* into = nullptr;
    void SetSide(const std::string& s) { *into = s; }
    static const MessageTable& Messages() {
      // Registers SetSide under the name used to send it. The base table is passed along so that
      // the inherited messages still resolve, and the static is built once on first use.
      static const MessageTable table =
          MessageTable::Of<SideMark>(&Behaviour::Messages(), {{"SetSide", &SideMark::SetSide}});
      return table;
    }
    const MessageTable& messages() const override { return Messages(); }
  };
  boss.controller->skillObject =
      Prefab{"side mark", [&told](GameObject& o) { o.AddComponent<SideMark>().into = &told; }};
  boss.controller->GenSkillObject();
  EXPECT_EQ(told, "left");
  // Cleared so that the earlier answer cannot pass for a new one. Once hasPlayerFinishMove is set,
  // GenSkillObject must leave the string empty.
  told.clear();
  boss.controller->hasPlayerFinishMove = true;
  boss.controller->GenSkillObject();
  EXPECT_EQ(told, "");
}

TEST_F(BossFighterTest, BossHealthPushesBackThenDiesOnceAndClosesTheEncounter) {
  ComponentBoss boss = PlaceComponentBoss(w.rt(), 4, "right", 2);
  ASSERT_TRUE(StepUntil([&] { return w.PanelShown(); }));
  // Spends one of two points in BossHealth. This path plays Damaged and keeps the panel open,
  // whereas a first hit through the controller's Die closes it.
  boss.kind->Dying();
  EXPECT_FALSE(boss.health->isDie);
  EXPECT_EQ(boss.health->animator->CurrentState(), "Damaged");
  EXPECT_TRUE(w.PanelShown());
  boss.kind->Dying();
  EXPECT_TRUE(boss.health->isDie);
  // The two parts must agree that the boss is dead, or the controller could report the same body
  // again.
  EXPECT_TRUE(boss.controller->isDie);
  EXPECT_EQ(boss.object->tag(), "Dissapear");
  EXPECT_EQ(w.runManager->score, 1);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 1);
  EXPECT_EQ(w.Count("enemy_died"), 1);
  EXPECT_FALSE(w.PanelShown());
  EXPECT_FALSE(w.f.attack->isFightingWithBoss);
  w.world().Step(1);
  // Standing right of the fighter (walking left): thrown right, away from it.
  EXPECT_GT(boss.health->rig2D->velocity().x, 0);
  // Repeats the blow through each part in turn; neither may add to the kills or the score.
  boss.kind->DyingBySkill();
  boss.controller->Die();
  EXPECT_EQ(w.spawner->numberEnemyKilled, 1);
  EXPECT_EQ(w.runManager->score, 1);
}

TEST_F(BossFighterTest, BossHealthFennickBlowKillsWhateverItsHealth) {
  ComponentBoss boss = PlaceComponentBoss(w.rt(), 8, "right", 3);
  // One blow ends a boss that has three points, so this path does not count health down.
  boss.health->DyingByFennickSkick("right");
  EXPECT_TRUE(boss.health->isDie);
  w.world().Step(1);
  // The body goes straight up even though a side was passed in.
  EXPECT_EQ(boss.health->rig2D->velocity().x, 0);
  EXPECT_GT(boss.health->rig2D->velocity().y, 0);
}

TEST_F(BossFighterTest, BossRayTakesItsValuesFromTheBody) {
  GameObject* o = nullptr;
  {
    Runtime::BuildScope scope(w.rt());
    o = &w.rt().CreateObject("boss ray");
    o->transform().SetPosition({2, 3, 0});
    // The box is 3 wide, so its half-width of 1.5 is what the detector should report as both its
    // bound and its ray length.
    o->AddComponent<BoxCollider2D>(Vec2{3, 1}, Vec2{}, true);
    // Set while the build scope is still open, so the direction is in place before the first step
    // works out the ray.
    o->AddComponent<BossDetectorCollision>().startDirection = "left";
  }
  w.world().Step(1);
  // The ray values are static and so belong to the class, not to one object; they describe a
  // single detector at a time.
  EXPECT_EQ(BossDetectorCollision::rayDirection.x, -1);
  EXPECT_FLOAT_EQ(BossDetectorCollision::widthBound, 1.5f);
  EXPECT_FLOAT_EQ(BossDetectorCollision::rayLength, 1.5f);
  EXPECT_FLOAT_EQ(BossDetectorCollision::rayOrigion.x, 2);
  EXPECT_FLOAT_EQ(BossDetectorCollision::rayOrigion.y, 3);
  // Turning the ray flips its x from -1 to 1.
  BossDetectorCollision::Instance->ChangeRayDirection();
  EXPECT_EQ(BossDetectorCollision::rayDirection.x, 1);
}

struct SoundHookCase {
  const char* hook;
  const char* clip;
};

std::ostream& operator<<(std::ostream& os, const SoundHookCase& c) { return os << c.hook; }

class BossSoundTest : public BossFighterTest,
                      public ::testing::WithParamInterface<SoundHookCase> {};

TEST_P(BossSoundTest, HookPlaysItsSound) {
  SoundManager& sound = *SoundManager::Instance;
  // The samples are arbitrary: plays are counted by clip name, so the names here must match those
  // in the case list.
  auto clip = [](const char* name) {
    return std::make_shared<AudioClip>(name, std::vector<float>(441, 0.1f));
  };
  // Six clips are assigned here. The cases for "miss" and "hit1" rely on sounds the world already
  // provides.
  sound.handSealSound = clip("handSeal");
  sound.waterSound = clip("water");
  sound.venkoSkillSound = clip("venko");
  sound.teleport = clip("teleport");
  sound.sealSound = clip("seal");
  GameObject& o = w.rt().CreateObject("boss sounds");
  o.AddComponent<BossSoundEffectHelper>();
  // The check below looks for a rise of one, so plays from setting up the world do not disturb it.
  const int before = w.f.PlaysOf(GetParam().clip);
  // The result is the number of handlers reached; 1 shows that the hook name is registered and
  // handled once.
  EXPECT_EQ(o.SendMessage(GetParam().hook), 1);
  EXPECT_EQ(w.f.PlaysOf(GetParam().clip), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Hooks, BossSoundTest,
                         ::testing::Values(SoundHookCase{"MakeHandSealSound", "handSeal"},
                                           SoundHookCase{"MakeWaterSound", "water"},
                                           SoundHookCase{"MakeThrowSound", "miss"},
                                           SoundHookCase{"MakeVenkoSound", "venko"},
                                           SoundHookCase{"MakeTeleportSound", "teleport"},
                                           SoundHookCase{"MakeSealSound", "seal"},
                                           SoundHookCase{"MakeHitSound", "hit1"}),
                         [](const auto& p) { return std::string(p.param.hook); });

}  // namespace
}  // namespace dash::game::test
