/*
 * Sequences the tutorial around two counters: index is the current step, indexOfTxt the next line
 * of text. An enemy calls ShowTouchHand and sets canClick while time is frozen; Update then waits
 * for a tap on the matching half, and AcceptTap unfreezes time, releases the enemy and strikes. A
 * removed enemy calls NextState, which activates the next one or starts the finish, while a boss
 * that left undefeated calls RetryBoss.
 */
#include "game/tutorial/tutorial_controler.h"

#include <iterator>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/fighter/attack_script.h"
#include "game/flow/game_manager.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"
#include "game/tutorial/enemy_in_tutorial.h"

namespace dash::game {

namespace {
constexpr const char* kTapRight = "Tap right on the screen!";
constexpr const char* kTapLeft = "Tap left on the screen!";
constexpr const char* kFollowArrows = "Tap the arrows in order to beat the boss!";
// One line per hand, in the order the hands come; later hands keep the last line.
constexpr const char* kLines[] = {kTapRight, kTapLeft, kTapRight, kTapLeft, kFollowArrows};
}  // namespace

const MessageTable& TutorialControler::Messages() {
  static const MessageTable table = MessageTable::Of<TutorialControler>(
      &Behaviour::Messages(), {{"ShowTouchHand", &TutorialControler::ShowTouchHand},
                               {"HideTouchHand", &TutorialControler::HideTouchHand},
                               {"ClickRight", &TutorialControler::ClickRight},
                               {"ClickLeft", &TutorialControler::ClickLeft},
                               {"UpdateText", &TutorialControler::UpdateText},
                               {"NextState", &TutorialControler::NextState}});
  return table;
}

void TutorialControler::Awake() { instance = this; }

void TutorialControler::Update() {
  Input& input = runtime().input();
  if (input.GetMouseButtonDown(0) && canClick) {
    const Vec2 pointer = input.mousePosition();
    // The bottom fifth is where the buttons sit in a run; the tutorial keeps the same rule.
    const bool aboveButtons = pointer.y > static_cast<float>(input.screenHeight() / 5);
    const bool paused = GameManager::Instance()->gameState == GameState::Paused;
    if (aboveButtons && !paused) {
      const float middle = static_cast<float>(input.screenWidth() / 2);
      // A tap on the wrong half matches neither branch and leaves canClick set, so the world stays
      // frozen until the right half is tapped. The exact middle counts for neither: on a screen
      // 1920 wide, x = 960 does nothing.
      if (pointer.x > middle && !isRight) {
        ClickRight();
      } else if (pointer.x < middle && isRight) {
        ClickLeft();
      }
    }
  }
  if (AdmobManager::Instance) AdmobManager::Instance->HideBanner();
}

void TutorialControler::ShowTouchHand() {
  UpdateText();
  // The point and the trace need the side of this hand, so both are read before isRight flips for
  // the next one.
  const Vec3 point = isRight ? rightPoint : leftPoint;
  EventTrace::Emit("tutorial_hand", {{"side", isRight ? "right" : "left"}, {"index", index}});
  isRight = !isRight;
  if (!touchHandObject) return;
  if (auto* widget = touchHandObject->GetComponent<RectTransform>()) {
    widget->anchoredPosition = point.xy();
  } else {
    touchHandObject->transform().SetPosition(point);
  }
  touchHandObject->SetActive(true);
}

void TutorialControler::HideTouchHand() {
  if (touchHandObject) touchHandObject->SetActive(false);
  SetLine("");
}

void TutorialControler::ClickRight() { AcceptTap("right"); }

void TutorialControler::ClickLeft() { AcceptTap("left"); }

void TutorialControler::AcceptTap(const char* side) {
  Time::SetTimeScale(1);
  HideTouchHand();
  // Cleared before the strike so one hand accepts one tap; a further tap does nothing until
  // canClick is set again.
  canClick = false;
  if (EnemyInTutorial::instance) EnemyInTutorial::instance->isRunning = true;
  EventTrace::Emit("tutorial_tap", {{"side", side}, {"index", index}});
  if (!AttackScript::Instance) return;
  // Wrapping in string_view compares the characters; comparing the raw pointers would not be
  // reliable.
  if (std::string_view(side) == "right") {
    AttackScript::Instance->AttackRight();
  } else {
    AttackScript::Instance->AttackLeft();
  }
}

void TutorialControler::UpdateText() {
  constexpr int kLineCount = static_cast<int>(std::size(kLines));
  // The text has its own counter because one enemy can ask for more than one tap, as the
  // teleporting one does.
  if (indexOfTxt >= 0 && indexOfTxt < kLineCount) SetLine(kLines[indexOfTxt]);
  ++indexOfTxt;
}

void TutorialControler::NextState() {
  // With maxIndex 3, the first call activates enemies[1], the second activates enemies[2] and
  // shows the arrows line, and the third starts the finish.
  ++index;
  EventTrace::Emit("tutorial_step", {{"index", index}, {"max_index", maxIndex}});
  if (index >= maxIndex) {
    StartRoutine("FinishThread", FinishThread());
    return;
  }
  if (index < static_cast<int>(enemies.size()) && enemies[index]) enemies[index]->SetActive(true);
  if (index + 1 == maxIndex) SetLine(kFollowArrows);
}

void TutorialControler::RetryBoss() {
  if (!retryBoss || index >= static_cast<int>(enemies.size())) return;
  GameObject& boss = runtime().Instantiate(retryBoss);
  // The new boss takes over the same slot and index stays put, so beating it advances from this
  // step as the first one would have.
  enemies[static_cast<size_t>(index)] = &boss;
  SetLine(kFollowArrows);
  EventTrace::Emit("tutorial_retry", {{"index", index}});
}

void TutorialControler::SetLine(const char* line) {
  if (tutorialText) tutorialText->text = line;
}

Routine TutorialControler::FinishThread() {
  co_await WaitForSeconds(kFinishDelay);
  // Freezing comes after the wait, so the scene plays on for kFinishDelay before the picture
  // appears. The finish panel sets the time scale back to 1 on leaving.
  Time::SetTimeScale(0);
  if (textTutorial) textTutorial->SetActive(false);
  if (tutorialPicture) tutorialPicture->SetActive(true);
  EventTrace::Emit("tutorial_finished", {{"index", index}});
}

}  // namespace dash::game
