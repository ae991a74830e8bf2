#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace dash::game {

class ArrowScript;

// The boss encounter's arrow row: activating it draws a fresh sequence and starts the timer;
// the player taps the matching screen half for each arrow in order. A full sequence plays the
// fighter's finishing technique; a wrong tap (or the timer) lets the boss strike.
class MoveListController : public Behaviour {
 public:
  int numArrow = 4;
  // The arrow slots, left to right; at least `numArrow` of them.
  std::vector<ArrowScript*> arrows;
  int currentStep = 0;
  bool canPress = true;
  static inline Ref<MoveListController> instance;
  // The timer bar object (carries BossCounter).
  GameObject* bossCounter = nullptr;
  // The fighter's finishing state, played on ControllerUseSkill's animator on success.
  std::string skillName = "Skill2";

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void InitMoveList();
  // Reads this frame's tap.
  void Press();
  void ProcessWhenFinishMove(bool isSuccess);

  // The encounter is over: timer hidden, strikes given back, arrow panel hidden.
  void ChangeToNormal();
  void ChangeToNormalWhenMiss();
  // Hides the panel one second from now (for panel clips).
  void HideMoveList();

  // The boss's turn after a failed or expired sequence: its technique and departure (the Boss
  // kind first, else a component boss). With no boss able to answer, the encounter closes at
  // once, so the fighter is never left locked.
  static void LetBossStrike();
  // The whole end of an encounter: ChangeToNormal, the control panel back, and strikes allowed
  // again unless a technique is still finishing (its own finish allows them).
  static void CloseEncounter();

  // The drawn sequence as letters, "L" or "R" per arrow.
  std::string SequenceLetters() const;

  DASH_MESSAGES()

 private:
  void TapSide(const std::string& side);
  Routine HideMoveListLater();
  void SetState(bool boss);
};

}  // namespace dash::game
