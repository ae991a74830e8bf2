#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"

namespace dash {
class Text;
}  // namespace dash

namespace dash::game {

// Runs the guided first run: each scripted enemy walks up to the fighter, the world freezes, a
// pointing hand and a line of text name the half of the screen to tap, and only that tap lets
// the fighter strike. After the last enemy (the boss) the finish panel shows.
class TutorialControler : public Behaviour {
 public:
  // The scripted enemies in order: element 0 starts active and walking, NextState activates the
  // rest one by one.
  std::vector<GameObject*> enemies;
  int index = 0;
  int maxIndex = 3;
  // A tap is being waited for.
  bool canClick = false;
  bool canClickRight = false;
  GameObject* touchHandObject = nullptr;
  // Where the hand goes for a left or a right tap: the anchored position of its widget when it
  // has one, else its world position.
  Vec3 leftPoint{};
  Vec3 rightPoint{};
  // Side of the next hand; once a hand shows it holds the opposite, so false means a right tap is
  // awaited and true a left one.
  bool isRight = true;
  GameObject* tutorialPicture = nullptr;
  GameObject* textTutorial = nullptr;
  Text* tutorialText = nullptr;
  int indexOfTxt = 0;
  // Builds the boss step afresh: a failed or timed-out sequence is tried again with a new boss
  // rather than ending the lesson on a finish it did not earn.
  Prefab retryBoss;

  static inline Ref<TutorialControler> instance;

  static constexpr float kFinishDelay = 1.5f;

  void Awake() override;
  void Update() override;

  void ShowTouchHand();
  void HideTouchHand();
  void ClickRight();
  void ClickLeft();
  void UpdateText();
  void NextState();
  // The boss left without being beaten: the same step starts again with a fresh boss.
  void RetryBoss();
  // Sets the instruction line (when there is one).
  void SetLine(const char* line);

  DASH_MESSAGES()

 private:
  Routine FinishThread();
  void AcceptTap(const char* side);
};

}  // namespace dash::game
