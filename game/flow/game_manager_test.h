#pragma once

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"

namespace dash::game {

// The run manager of a fighter's game scene (on the object tagged "GameController"): the score,
// the coins and kunai of the run, pause and resume, quitting, and the game-over step that hands
// the run's results to the data store.
class GameManagerTest : public Behaviour {
 public:
  DASH_MESSAGES()

  Animator* uiAnimator = nullptr;  // the in-game interface; runs on unscaled time
  GameManager* GM = nullptr;
  GameObject* gameOverGroup = nullptr;
  GameObject* controllGroup = nullptr;
  GameObject* pausePanel = nullptr;
  GameObject* scoreLabel = nullptr;  // its Text shows the score
  int score = 0;
  Text* coin = nullptr;   // shows currentCoin
  Text* kunai = nullptr;  // shows currentKunai; found under the kunai icon on the first frame
  // Coins collected in this run and not yet added to the stored coins.
  int currentCoin = 0;
  // Kept equal to the stored kunai count.
  int currentKunai = 0;
  Text* gameOver_score = nullptr;
  Text* gameOver_highScore = nullptr;

  // The run manager of the loaded game scene; empty once that scene is gone.
  static inline Ref<GameManagerTest> instance;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void IncreaseScore();
  void IncreaseCoin(int coin);
  void IncreaseKunai(int kunai);
  void ThrowKunai();
  // Adds the run's coins to the stored coins, once per run; currentCoin is kept.
  void SaveCoin();
  void SaveHighScore();
  // Carries the score over the next reload of the scene.
  void SaveScore();
  void Pause();
  void Resume();
  // Credits the run's coins and goes to the menu, after an interstitial when one is due.
  void Quit();
  // The continue offer's "Replay" message: credits the run's coins.
  void Replay();
  // The R key, from any state: a new run of this scene at full speed, the coins credited as a
  // replay credits them.
  void RestartRun();
  void GameOver();
  void StartGameOver() { GameOver(); }
  // The fighter's health at zero: from now on the run only waits for its game-over step.
  void FighterFell() { fighterFell_ = true; }
  bool fighterFell() const { return fighterFell_; }

 private:
  void SetState(GameState state);
  void WriteScoreLabel();

  GameState pausedFrom_ = GameState::Game;
  bool coinsCredited_ = false;
  bool fighterFell_ = false;
};

}  // namespace dash::game
