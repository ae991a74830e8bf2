/*
 * Plays the boss encounter through in a simulated world and checks that it ends one way, once,
 * with the fighter, the level and the game state handed back. Most tests walk the boss in, replace
 * the randomly drawn arrows with a known row, then tap or let the timer run. A win is followed
 * through the finishing clip to the boss's death, a failure or timeout through the boss's strike
 * to its departure. Outcomes are read from live components and from counted trace lines, which
 * expose an event that fires twice. The panel tests start at level 1, so no boss interferes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/time.h"
#include "tests/game/bosses/encounter_world.h"

namespace dash::game::test {
namespace {

// Length of one simulation step in seconds; multiplied by the bar's speed it gives what the timer
// loses in a step.
constexpr float kFrame = dash::test::SimWorld::kFrame;

// GoogleTest builds a new fixture for each test, so every test starts with its own street, fighter
// and spawner.
class EncounterTest : public ::testing::Test {
 protected:
  // Taps `letters` in order ('R' or 'L').
  void TapAll(const std::string& letters) {
    for (char letter : letters) w.Tap(letter);
  }
  // Steps until the boss's death or departure has closed the encounter, at most `limit` frames.
  void RunOutEncounter(int limit = 900) {
    // Reaching the limit is not reported here, so a caller must check the panel or the game state
    // afterwards. With the panel already hidden it takes no step at all.
    for (int i = 0; i < limit && w.PanelShown(); ++i) w.world().Step(1);
  }

  EncounterWorld w;
};

TEST_F(EncounterTest, BossArrivalHandsTheFightToTheArrowSequence) {
  // The boss appears 6 units away, walks at 4 units/s and stops 1.5 short, so the walk itself
  // takes little more than a second of the 600 frames allowed.
  ASSERT_TRUE(w.WalkBossIn());
  EXPECT_EQ(w.State(), GameState::Boss);
  EXPECT_TRUE(w.f.attack->isFightingWithBoss);
  EXPECT_FALSE(w.f.attack->canAttack);
  EXPECT_FALSE(w.ControlsShown());
  ASSERT_TRUE(w.bar->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(w.bar->speed, 0.3f);
  EXPECT_TRUE(w.panel->canPress);
  EXPECT_EQ(w.panel->currentStep, 0);
  // The fighter turned to the boss.
  ASSERT_TRUE(Boss::instance);
  EXPECT_EQ(w.f.direction->currentDirection, Boss::instance->GetAttackDirection());
  // The trace shows the drawn row, and every slot shows its own arrow.
  const std::string letters = w.panel->SequenceLetters();
  // The loop below indexes this string by slot, so a row of another length must stop the test
  // here.
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_TRUE(w.Has("boss_encounter", "\"arrows\":\"" + letters + "\""));
  for (size_t i = 0; i < w.arrows.size(); ++i) {
    EXPECT_TRUE(w.arrows[i]->gameObject().activeInHierarchy());
    EXPECT_EQ(w.arrows[i]->shownPicture(),
              letters[i] == 'R' ? ArrowScript::kRightPicture : ArrowScript::kLeftPicture);
  }
}

// One row of arrows, the taps played against it and the expected outcome. correctTaps is also the
// index of the slot a wrong tap lands on, because a failure leaves currentStep where it was.
struct SequenceCase {
  const char* name;
  const char* arrows;
  const char* taps;
  const char* result;  // "" while still open
  int correctTaps;
};

// GoogleTest finds this operator through the type's namespace and prints the case name in failure
// messages instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const SequenceCase& c) { return os << c.name; }

class SequenceTest : public EncounterTest, public ::testing::WithParamInterface<SequenceCase> {};

// Takes LLLL tapped as LLLR: four taps are traced, slots 0 to 2 show the correct picture,
// currentStep stays at 3 and slot 3 shows the wrong picture.
TEST_P(SequenceTest, TapsDecideTheSequence) {
  const SequenceCase& c = GetParam();
  ASSERT_TRUE(w.WalkBossIn());
  // Must follow the boss's arrival, since opening the panel draws a row of its own that would
  // replace this one.
  w.SetSequence(c.arrows);
  TapAll(c.taps);
  // The wrong tap is traced as well, so the count matches all taps sent and not just the correct
  // ones.
  EXPECT_EQ(w.Count("boss_tap"), static_cast<int>(std::string(c.taps).size()));
  EXPECT_EQ(w.panel->currentStep, c.correctTaps);
  for (int i = 0; i < c.correctTaps; ++i) {
    EXPECT_EQ(w.arrows[static_cast<size_t>(i)]->shownPicture(), ArrowScript::kCorrectPicture);
  }
  const std::string result = c.result;
  // An open sequence has reported no result and still accepts taps with its timer visible; the
  // checks further down hold just for a finished one.
  if (result.empty()) {
    EXPECT_EQ(w.Count("boss_sequence"), 0);
    EXPECT_TRUE(w.panel->canPress);
    EXPECT_TRUE(w.bar->gameObject().activeSelf());
    return;
  }
  EXPECT_EQ(w.Count("boss_sequence"), 1);
  EXPECT_TRUE(w.Has("boss_sequence", "\"result\":\"" + result + "\""));
  EXPECT_FALSE(w.panel->canPress);
  EXPECT_FALSE(w.bar->gameObject().activeSelf());
  if (result == "won") {
    EXPECT_EQ(w.f.animator->CurrentState(), "Skill2");
    EXPECT_TRUE(w.f.skills->isUsingOneSkill);
    // One click per correct tap, so a won row of four gives four.
    EXPECT_EQ(w.f.PlaysOf("click"), c.correctTaps);
  } else {
    const auto wrong = static_cast<size_t>(c.correctTaps);
    EXPECT_EQ(w.arrows[wrong]->shownPicture(), ArrowScript::kWrongPicture);
    EXPECT_EQ(Boss::instance->animator->CurrentState(), "BossSkill");
    EXPECT_EQ(w.f.PlaysOf("miss"), 1);
  }
}

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceTest,
    ::testing::Values(SequenceCase{"RLLR_succeeds_on_the_fourth_tap", "RLLR", "RLLR", "won", 4},
                      SequenceCase{"three_of_four_still_open", "RLLR", "RLL", "", 3},
                      SequenceCase{"wrong_first_tap_fails_at_once", "RLLR", "L", "failed", 0},
                      SequenceCase{"wrong_last_tap_fails", "LLLL", "LLLR", "failed", 3}),
    [](const auto& p) { return std::string(p.param.name); });

// A tap position in screen pixels that must be ignored, or a good position tapped while the game
// is paused.
struct IgnoredTapCase {
  const char* name;
  float x;
  float y;
  bool paused;
};

std::ostream& operator<<(std::ostream& os, const IgnoredTapCase& c) { return os << c.name; }

class IgnoredTapTest : public EncounterTest,
                       public ::testing::WithParamInterface<IgnoredTapCase> {};

// An ignored tap leaves no trace line and does not move the step. The valid tap at the end proves
// that the panel was still listening, so the test can't pass just because taps are dead.
TEST_P(IgnoredTapTest, NeitherAdvancesNorFails) {
  const IgnoredTapCase& c = GetParam();
  ASSERT_TRUE(w.WalkBossIn());
  w.SetSequence("RRRR");
  if (c.paused) GameManager::Instance()->gameState = GameState::Paused;
  w.world().Tap({c.x, c.y});
  EXPECT_EQ(w.Count("boss_tap"), 0);
  EXPECT_EQ(w.panel->currentStep, 0);
  EXPECT_TRUE(w.panel->canPress);
  // The same tap higher up (and unpaused) counts.
  GameManager::Instance()->gameState = GameState::Boss;
  w.world().Tap({960, 400});
  EXPECT_EQ(w.panel->currentStep, 1);
}

// The screen is 720 high, so one fifth is 144, and a tap at exactly 144 is still ignored. The
// middle column is x = 640 of 1280, which belongs to neither side.
INSTANTIATE_TEST_SUITE_P(Taps, IgnoredTapTest,
                         ::testing::Values(IgnoredTapCase{"bottom_fifth", 960, 72, false},
                                           IgnoredTapCase{"exactly_one_fifth_high", 960, 144,
                                                          false},
                                           IgnoredTapCase{"middle_column", 640, 400, false},
                                           IgnoredTapCase{"while_paused", 960, 400, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Pins the other side of the limit: 144 is ignored and 145 counts.
TEST_F(EncounterTest, TapJustAboveTheBottomFifthCounts) {
  ASSERT_TRUE(w.WalkBossIn());
  w.SetSequence("RRRR");
  w.world().Tap({960, 145});
  EXPECT_EQ(w.panel->currentStep, 1);
}

TEST_F(EncounterTest, WonSequenceKillsTheBossAdvancesTheLevelAndCountsItOnce) {
  ASSERT_TRUE(w.WalkBossIn());
  // Read after the arrival and before the taps, so that the later comparison shows exactly one
  // level gained, here 16 to 17.
  const int level = w.spawner->currentLevel;
  w.SetSequence("RLLR");
  TapAll("RLLR");
  RunOutEncounter();
  ASSERT_TRUE(Boss::instance || w.Count("enemy_died") == 1);
  EXPECT_EQ(w.Count("enemy_died"), 1);
  EXPECT_TRUE(w.Has("enemy_died", "\"kind\":\"Boss\""));
  EXPECT_EQ(w.runManager->score, 1);
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
  EXPECT_EQ(w.spawner->numberEnemyKilled, 0);  // the level moved on by NextLevel, not a kill
  EXPECT_EQ(w.Count("boss_left"), 0);
  // The counter is static and shared by all tests; the EncounterWorld constructor sets it back to
  // zero.
  EXPECT_EQ(BossSkillMark::created, 0);
  // The encounter is closed.
  EXPECT_FALSE(w.PanelShown());
  EXPECT_TRUE(w.ControlsShown());
  EXPECT_FALSE(w.f.attack->isFightingWithBoss);
  EXPECT_EQ(w.State(), GameState::Game);
  // The finishing technique's own end gives the fighter back.
  w.world().Seconds(EncounterWorld::kFinishLength + 0.3f);
  EXPECT_TRUE(w.f.attack->canAttack);
  EXPECT_FALSE(w.f.skills->isUsingOneSkill);
  // A later blow on the falling body counts nothing more.
  if (Boss::instance) {
    Boss::instance->Dying();
    Boss::instance->DyingByFennickSkill();
  }
  EXPECT_EQ(w.Count("enemy_died"), 1);
  EXPECT_EQ(w.runManager->score, 1);
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
}

TEST_F(EncounterTest, FailedSequenceLetsTheBossStrikeAndLeaveAndTheRunGoesOn) {
  ASSERT_TRUE(w.WalkBossIn());
  const int level = w.spawner->currentLevel;
  w.SetSequence("RLLR");
  // The row starts with R, so a left tap fails it at step 0.
  w.TapLeft();
  ASSERT_TRUE(Boss::instance);
  Boss& boss = *Boss::instance;
  // Taps after the failure do nothing.
  TapAll("RLLR");
  // Five taps were sent in all, but the four after the failure leave no trace.
  EXPECT_EQ(w.Count("boss_tap"), 1);
  EXPECT_EQ(w.panel->currentStep, 0);
  EXPECT_NE(w.f.animator->CurrentState(), "Skill2");

  // The strike creates its object 0.2 s into its clip, and the departure starts 1.2 s after the
  // strike, so both show by now.
  w.world().Seconds(EncounterWorld::kBossSkillDelay);
  EXPECT_EQ(BossSkillMark::created, 1);
  EXPECT_EQ(boss.animator->CurrentState(), "Dissappear");
  EXPECT_EQ(boss.tag(), "Dissapear");
  EXPECT_TRUE(w.PanelShown());  // the departure closes the encounter

  RunOutEncounter();
  EXPECT_FALSE(w.PanelShown());
  // A departure moves the level on like a win but is traced as boss_left, never as a death.
  EXPECT_EQ(w.Count("boss_left"), 1);
  EXPECT_EQ(w.Count("enemy_died"), 0);
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
  EXPECT_TRUE(w.ControlsShown());
  EXPECT_TRUE(w.f.attack->canAttack);
  EXPECT_FALSE(w.f.attack->isFightingWithBoss);
  EXPECT_EQ(w.State(), GameState::Game);
  // The slack past the clip changes nothing more, nor does a stray blow on the departed body.
  w.world().Seconds(1);
  // Goes through the instance again rather than the earlier reference, which may point to a
  // removed body by now.
  if (Boss::instance) Boss::instance->Dying();
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
  EXPECT_EQ(w.Count("boss_left"), 1);
}

// The first report decides: the later success must neither add a second result nor start the
// finishing technique.
TEST_F(EncounterTest, SequenceEndsOnceWhateverReportsItsEnd) {
  ASSERT_TRUE(w.WalkBossIn());
  w.panel->ProcessWhenFinishMove(false);
  w.panel->ProcessWhenFinishMove(true);
  EXPECT_EQ(w.Count("boss_sequence"), 1);
  EXPECT_TRUE(w.Has("boss_sequence", "failed"));
  EXPECT_NE(w.f.animator->CurrentState(), "Skill2");
  EXPECT_FALSE(w.f.skills->isUsingOneSkill);
}

TEST_F(EncounterTest, ExpiredTimerLetsTheBossStrikeAndLaterTapsDoNothing) {
  ASSERT_TRUE(w.WalkBossIn());
  w.SetSequence("RRRR");
  // 1 / 0.3 s for the first boss of the run.
  w.world().Seconds(3.2f);
  EXPECT_EQ(w.Count("boss_sequence"), 0);
  EXPECT_NEAR(w.bar->progress, 1 - 0.3f * 3.2f, 0.01f);
  EXPECT_NEAR(w.barFill->transform().localScale().x, w.bar->progress, 1e-6f);
  w.world().Seconds(0.2f);
  EXPECT_TRUE(w.Has("boss_sequence", "\"result\":\"timed_out\""));
  EXPECT_FALSE(w.panel->canPress);
  EXPECT_FALSE(w.bar->gameObject().activeSelf());
  EXPECT_EQ(Boss::instance->animator->CurrentState(), "BossSkill");
  w.TapRight();
  EXPECT_EQ(w.Count("boss_tap"), 0);
  RunOutEncounter();
  EXPECT_EQ(w.Count("boss_left"), 1);
  EXPECT_EQ(w.State(), GameState::Game);
}

TEST_F(EncounterTest, TimerLandingExactlyOnZeroStillHandsTheTurnToTheBoss) {
  ASSERT_TRUE(w.WalkBossIn());
  // Leaves exactly one step's worth, so the next step lands on zero rather than below it, and zero
  // must already count as expired.
  w.bar->progress = w.bar->speed * kFrame;
  w.world().Step(1);
  EXPECT_FLOAT_EQ(w.bar->progress, 0);
  EXPECT_TRUE(w.Has("boss_sequence", "\"result\":\"timed_out\""));
  EXPECT_EQ(Boss::instance->animator->CurrentState(), "BossSkill");
}

TEST_F(EncounterTest, LastTapInTheTimersLastFrameWinsAlone) {
  ASSERT_TRUE(w.WalkBossIn());
  w.SetSequence("RLLR");
  TapAll("RLL");
  // The bar runs out in the very frame of the fourth tap.
  w.bar->progress = w.bar->speed * kFrame * 0.5f;
  w.TapRight();
  // Long enough for a wrongly started strike to show, as its object appears after 0.2 s.
  w.world().Seconds(0.5f);
  EXPECT_EQ(w.Count("boss_sequence"), 1);
  EXPECT_EQ(w.Count("boss_tap"), 4);
  const bool won = w.Has("boss_sequence", "won");
  const bool timedOut = w.Has("boss_sequence", "timed_out");
  // Two flags that differ mean exactly one of the results was reported. The test does not fix
  // which one wins.
  EXPECT_NE(won, timedOut);
  // Whichever ended it, the other side never acts.
  if (won) {
    EXPECT_EQ(BossSkillMark::created, 0);
  } else {
    EXPECT_NE(w.f.animator->CurrentState(), "Skill2");
  }
}

// Each opening counts as another boss of the run: the full bar lasts about 3.3 s at first, 2.5 s
// on the third opening and 2.2 s from the fourth on.
TEST(EncounterPanelTest, LaterBossesOfARunGetLessTime) {
  EncounterWorld w(1);  // no boss on the street: the panel alone
  const float expected[] = {0.3f, 0.3f, 0.4f, 0.45f, 0.45f, 0.45f};
  for (float speed : expected) {
    w.holder->ShowMoveList();
    ASSERT_TRUE(w.PanelShown());
    EXPECT_FLOAT_EQ(w.bar->speed, speed);
    EXPECT_FLOAT_EQ(w.bar->progress, 1);
    w.holder->HideMoveList();
    EXPECT_EQ(w.State(), GameState::Game);
  }
  // The fifth boss: 0.45 of the bar per second.
  w.holder->ShowMoveList();
  w.world().Seconds(1);
  // One second at 0.45 per second leaves 1 - 0.45 = 0.55.
  EXPECT_NEAR(w.bar->progress, 0.55f, 0.01f);
}

TEST(EncounterPanelTest, HiddenPanelReturnsTheGameStateButKeepsAnEndedRunsState) {
  EncounterWorld w(1);  // no boss on the street: the panel alone
  w.holder->ShowMoveList();
  EXPECT_EQ(w.State(), GameState::Boss);
  w.holder->HideMoveList();
  EXPECT_EQ(w.State(), GameState::Game);
  w.holder->ShowMoveList();
  // Ends the run while the panel is open; hiding it must not turn GameOver back into Game.
  GameManager::Instance()->SetGameState(GameState::GameOver);
  w.holder->HideMoveList();
  EXPECT_EQ(w.State(), GameState::GameOver);
}

TEST(EncounterPanelTest, ControlPanelComingBackHidesTheArrows) {
  EncounterWorld w(1);  // no boss on the street: the panel alone
  w.holder->ShowMoveList();
  // Switched off first so that the next line is a real change from inactive to active.
  w.controlPanel->SetActive(false);
  w.controlPanel->SetActive(true);
  EXPECT_FALSE(w.PanelShown());
}

TEST(EncounterPanelTest, PanelClipEventHidesThePanelOneSecondLater) {
  EncounterWorld w(1);  // no boss on the street: the panel alone
  w.holder->ShowMoveList();
  // The panel's own HideMoveList waits a second, unlike the holder's, which the tests above see
  // take effect at once.
  w.panel->HideMoveList();
  w.world().Seconds(0.9f);
  EXPECT_TRUE(w.PanelShown());
  w.world().Seconds(0.2f);
  EXPECT_FALSE(w.PanelShown());
}

TEST(EncounterPanelTest, FailureWithNoBossToAnswerClosesTheEncounter) {
  EncounterWorld w(1);
  // Sets by hand what a boss's arrival would have left behind, so the checks below show that
  // closing undoes it.
  w.f.attack->isFightingWithBoss = true;
  w.f.attack->canAttack = false;
  w.controlPanel->SetActive(false);
  w.holder->ShowMoveList();
  w.SetSequence("RRRR");
  w.TapLeft();
  // Checked straight after the tap, because without a boss there is no strike or departure to wait
  // for.
  EXPECT_FALSE(w.PanelShown());
  EXPECT_TRUE(w.ControlsShown());
  EXPECT_TRUE(w.f.attack->canAttack);
  EXPECT_FALSE(w.f.attack->isFightingWithBoss);
  EXPECT_EQ(w.State(), GameState::Game);
}

TEST(EncounterWithoutEventsTest, DepartureClipWithoutItsEventsStillClosesTheEncounter) {
  // The false leaves the departure clip without the two events that normally close the encounter
  // and give strikes back.
  EncounterWorld w(16, BossClipSetup{false});
  ASSERT_TRUE(w.WalkBossIn());
  const int level = w.spawner->currentLevel;
  w.SetSequence("RRRR");
  w.TapLeft();
  // Reaches 0.4 s past the end of the departure clip. The panel must still be up here and gone 0.2
  // s later, so the fallback falls between those two moments.
  w.world().Seconds(EncounterWorld::kBossSkillDelay + EncounterWorld::kDepartureClip + 0.4f);
  EXPECT_TRUE(w.PanelShown());  // still waiting for the clip's own event
  w.world().Seconds(0.2f);
  EXPECT_FALSE(w.PanelShown());
  EXPECT_EQ(w.spawner->currentLevel, level + 1);
  EXPECT_TRUE(w.f.attack->canAttack);
  EXPECT_TRUE(w.ControlsShown());
  EXPECT_EQ(w.State(), GameState::Game);
}

}  // namespace
}  // namespace dash::game::test
