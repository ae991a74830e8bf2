/*
 * Runs one boss duel from the drawing of the arrows to its result. Enabling the object shows the
 * bar, draws the row and sets GameState::Boss; Update then feeds each frame's input through Press
 * to TapSide, which moves currentStep on. ProcessWhenFinishMove ends the sequence, with canPress
 * as its guard, and hands over to the fighter's finish or the boss's strike. Disabling the object
 * gives the game state back.
 */
#include "game/bosses/move_list_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/bosses/arrow_script.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/boss_counter.h"
#include "game/bosses/controller_panel_holder.h"
#include "game/bosses/move_list_holder.h"
#include "game/fighter/attack_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/flow/run_over.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"
#include "game/waves/spawner.h"

namespace dash::game {

namespace {

// A GameManagerTest that holds a manager comes before the GameManager singleton.
GameManager& RunGameManager() {
  if (GameManagerTest::instance && GameManagerTest::instance->GM) {
    return *GameManagerTest::instance->GM;
  }
  return *GameManager::Instance();
}

}  // namespace

const MessageTable& MoveListController::Messages() {
  static const MessageTable table = MessageTable::Of<MoveListController>(
      &Behaviour::Messages(),
      {{"ChangeToNormal", &MoveListController::ChangeToNormal},
       {"ChangeToNormalWhenMiss", &MoveListController::ChangeToNormalWhenMiss},
       {"HideMoveList", &MoveListController::HideMoveList},
       {"InitMoveList", &MoveListController::InitMoveList}});
  return table;
}

void MoveListController::Awake() { instance = this; }

void MoveListController::OnEnable() {
  if (bossCounter) bossCounter->SetActive(true);
  InitMoveList();
  currentStep = 0;
  SetState(true);
  float allowed = 0;
  if (BossCounter* bar = bossCounter ? bossCounter->GetComponent<BossCounter>() : nullptr) {
    // Turns the bar's speed into the seconds reported in the trace: 0.25 gives 4. A missing bar or
    // a speed of zero or less reports 0, which also avoids dividing by zero.
    allowed = bar->speed > 0 ? 1 / bar->speed : 0;
  }
  EventTrace::Emit("boss_encounter",
                   {{"arrows", SequenceLetters()},
                    {"level", Spawner::instance ? Spawner::instance->currentLevel : 0},
                    {"seconds", allowed}});
}

void MoveListController::Update() {
  // The fighter fell during the duel: the arrows go, and the panels that come take the taps.
  if (RunIsOver()) {
    // Input closes first, so that hiding the bar in ChangeToNormal cannot count as a time-out:
    // ProcessWhenFinishMove returns at once while canPress is false.
    canPress = false;
    ChangeToNormal();
    return;
  }
  Press();
}

// Runs whichever way the panel is switched off, so ChangeToNormal and HideMoveListLater need not
// restore the state themselves.
void MoveListController::OnDisable() { SetState(false); }

void MoveListController::InitMoveList() {
  // Stops at the smaller of numArrow and the number of slots; null slots are skipped, and slots
  // past numArrow are left as they are.
  for (int i = 0; i < numArrow && static_cast<size_t>(i) < arrows.size(); ++i) {
    ArrowScript* arrow = arrows[static_cast<size_t>(i)];
    if (!arrow) continue;
    arrow->gameObject().SetActive(true);
    arrow->SetSPrite(GameRandom().Value() >= 0.5f ? "right" : "left");
  }
  // Opens input only after the whole row is drawn.
  canPress = true;
}

void MoveListController::Press() {
  Input& input = runtime().input();
  if (!canPress) return;
  // The arrow keys (and a pad's d-pad and shoulders) tap the sides as they strike outside a boss.
  if (GameManager::Instance()->gameState != GameState::Paused) {
    // Returning ends this frame's input, so one frame gives at most one tap; left wins if both
    // keys go down together.
    if (input.GetKeyDown(Key::Left)) return TapSide("left");
    if (input.GetKeyDown(Key::Right)) return TapSide("right");
  }
  if (!input.GetMouseButtonDown(0)) return;
  // The pointer's y grows upward from the bottom edge: on a screen 720 high, a tap at y 144 or
  // lower is ignored.
  const Vec2 pointer = input.mousePosition();
  // The bottom fifth of the screen belongs to the buttons.
  if (pointer.y <= static_cast<float>(input.screenHeight() / 5)) return;
  // Only the duel's own taps: not one meant for the pause panel or any other panel on top.
  if (GameManager::Instance()->gameState != GameState::Boss) return;
  // On a screen 1280 wide, x 641 taps right and 639 taps left, while exactly 640 taps neither.
  const float middle = static_cast<float>(input.screenWidth() / 2);
  if (pointer.x > middle) TapSide("right");
  if (pointer.x < middle) TapSide("left");
}

void MoveListController::TapSide(const std::string& side) {
  // Taps past the last arrow or the last slot are ignored, which keeps the index below in range.
  if (currentStep < 0 || currentStep >= numArrow ||
      static_cast<size_t>(currentStep) >= arrows.size()) {
    return;
  }
  ArrowScript* arrow = arrows[static_cast<size_t>(currentStep)];
  if (!arrow) return;
  const int step = currentStep;
  if (arrow->currentDirection == side) {
    if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
    arrow->SetSpriteWhenPress(true);
    EventTrace::Emit("boss_tap", {{"correct", true}, {"step", step}});
    currentStep += 1;
    // With numArrow 4, the fourth correct tap takes currentStep from 3 to 4 and wins.
    if (currentStep == numArrow) ProcessWhenFinishMove(true);
  } else {
    arrow->SetSpriteWhenPress(false);
    EventTrace::Emit("boss_tap", {{"correct", false}, {"step", step}});
    // One wrong tap loses the whole sequence; the step cannot be tried again.
    ProcessWhenFinishMove(false);
  }
}

void MoveListController::ProcessWhenFinishMove(bool isSuccess) {
  // Input closes before the bar goes, so the bar's hiding can never read as a time-out and a
  // sequence ends exactly once.
  if (!canPress) return;
  canPress = false;
  if (bossCounter) bossCounter->SetActive(false);
  if (!isSuccess) {
    EventTrace::Emit("boss_sequence", {{"result", "failed"}});
    LetBossStrike();
    if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
    return;
  }
  EventTrace::Emit("boss_sequence", {{"result", "won"}});
  Animator* fighterAnimator = nullptr;
  if (ControllerUseSkill* referee = ControllerUseSkill::Instance.get()) {
    referee->SetUsingOneSkill();
    // The animator set on ControllerUseSkill wins, else its own object is searched. If both give
    // null, the code below ends the duel without a finishing clip.
    fighterAnimator =
        referee->animator ? referee->animator : referee->gameObject().GetComponent<Animator>();
  }
  if (fighterAnimator) {
    // The method stops here without touching the boss; the played state carries the finish on.
    fighterAnimator->Play(skillName);
    return;
  }
  // No fighter to perform the finish: the boss falls all the same.
  if (Boss* boss = Boss::instance.get(); boss && boss->CanTakeTurn()) {
    boss->DyingBySkill();
  } else if (BossController* controller = BossController::instance.get();
             controller && controller->CanTakeTurn()) {
    controller->DieBySkill();
  } else {
    // No boss can take the blow, so nothing else would end the encounter.
    CloseEncounter();
  }
}

void MoveListController::LetBossStrike() {
  if (Boss* boss = Boss::instance.get(); boss && boss->CanTakeTurn()) {
    boss->SKillAttack();
    return;
  }
  if (BossController* boss = BossController::instance.get(); boss && boss->CanTakeTurn()) {
    boss->SKillAttack();
    return;
  }
  CloseEncounter();
}

void MoveListController::CloseEncounter() {
  // This method is static and may run with no controller in the scene; then only the boss-fight
  // flag is left to clear.
  if (instance) {
    instance->ChangeToNormal();
  } else if (AttackScript::Instance) {
    AttackScript::Instance->isFightingWithBoss = false;
  }
  if (ControllerPanelHolder::instance) ControllerPanelHolder::instance->ShowControlPanel();
  const bool techniqueRunning =
      ControllerUseSkill::Instance && ControllerUseSkill::Instance->isUsingOneSkill;
  if (AttackScript::Instance && !techniqueRunning) AttackScript::Instance->canAttack = true;
}

void MoveListController::ChangeToNormal() {
  if (bossCounter) bossCounter->SetActive(false);
  if (AttackScript::Instance) AttackScript::Instance->isFightingWithBoss = false;
  // The holder switches off the panel it was given; without a holder this object switches itself
  // off.
  if (MoveListHolder::instance) {
    MoveListHolder::instance->HideMoveList();
  } else {
    gameObject().SetActive(false);
  }
}

void MoveListController::ChangeToNormalWhenMiss() {
  // Clears only the boss-fight flag; the bar, the panel and the game state stay as they are.
  if (AttackScript::Instance) AttackScript::Instance->isFightingWithBoss = false;
}

void MoveListController::HideMoveList() { StartRoutine("HideMoveList", HideMoveListLater()); }

Routine MoveListController::HideMoveListLater() {
  co_await WaitForSeconds(1);
  gameObject().SetActive(false);
}

std::string MoveListController::SequenceLetters() const {
  std::string letters;
  for (int i = 0; i < numArrow && static_cast<size_t>(i) < arrows.size(); ++i) {
    const ArrowScript* arrow = arrows[static_cast<size_t>(i)];
    // Left, right, right gives "LRR". A null slot adds no letter, so the text can be shorter than
    // numArrow.
    if (arrow) letters += arrow->currentDirection == "right" ? 'R' : 'L';
  }
  return letters;
}

void MoveListController::SetState(bool boss) {
  GameManager& gm = RunGameManager();
  if (boss) {
    gm.SetGameState(GameState::Boss);
  } else if (gm.gameState == GameState::Boss && !RunIsOver()) {
    // A run that ended (or was paused) meanwhile keeps its own state.
    gm.SetGameState(GameState::Game);
  }
}

}  // namespace dash::game
