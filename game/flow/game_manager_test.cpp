#include "game/flow/game_manager_test.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/data/data_script.h"
#include "game/data/money.h"
#include "game/fighter/icon_kunai_script.h"
#include "game/flow/run_over.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"

namespace dash::game {

const MessageTable& GameManagerTest::Messages() {
  static const MessageTable table = MessageTable::Of<GameManagerTest>(
      &Behaviour::Messages(), {{"IncreaseScore", &GameManagerTest::IncreaseScore},
                               {"IncreaseCoin", &GameManagerTest::IncreaseCoin},
                               {"IncreaseKunai", &GameManagerTest::IncreaseKunai},
                               {"ThrowKunai", &GameManagerTest::ThrowKunai},
                               {"SaveCoin", &GameManagerTest::SaveCoin},
                               {"SaveHighScore", &GameManagerTest::SaveHighScore},
                               {"SaveScore", &GameManagerTest::SaveScore},
                               {"Pause", &GameManagerTest::Pause},
                               {"Resume", &GameManagerTest::Resume},
                               {"Quit", &GameManagerTest::Quit},
                               {"Replay", &GameManagerTest::Replay},
                               {"GameOver", &GameManagerTest::GameOver},
                               {"StartGameOver", &GameManagerTest::StartGameOver}});
  return table;
}

void GameManagerTest::Awake() {
  instance = this;
  GM = GameManager::Instance();
  SetState(GameState::Game);
  currentCoin = 0;
  // Every run starts at full speed: a slow motion or a pause cut short by the last run's end
  // (a death inside a technique's slowed clip, a pause left by a reload) must not carry over.
  Time::SetTimeScale(1);
  // The interface keeps animating while the game is paused (time scale 0).
  if (uiAnimator) uiAnimator->set_unscaledTime(true);
}

void GameManagerTest::Start() {
  // Again here: a run manager added outside a scene build gets its fields after creation.
  if (uiAnimator) uiAnimator->set_unscaledTime(true);
  if (DataScript::Instance) {
    score = DataScript::Instance->GetCurrentScore();
    currentKunai = DataScript::Instance->GetKunai();
  }
  WriteScoreLabel();
  if (IconKunaiScript::Instance) kunai = IconKunaiScript::Instance->CountText();
  if (AdmobManager::Instance) AdmobManager::Instance->HideBanner();
}

void GameManagerTest::Update() {
  if (kunai) kunai->text = std::to_string(currentKunai);
  if (coin) coin->text = std::to_string(currentCoin);

  if (runtime().input().GetKeyDown(Key::R)) {
    RestartRun();
    return;
  }
  // A run nobody is looking at (the window lost focus, was minimised or went to the
  // background) pauses with its panel, and waits there for the player.
  if (runtime().input().focusLost() && GM->gameState == GameState::Game) Pause();
  if (!runtime().input().GetKeyDown(Key::Escape)) return;
  // The back key belongs to a full-screen ad while one is up.
  if (AdService* ads = GameAds(); ads && ads->IsShowingFullScreen()) return;
  switch (GM->gameState) {
    case GameState::GameOver:
      if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner();
      SaveHighScore();
      Quit();
      break;
    case GameState::Game:
      Pause();
      break;
    default:
      break;
  }
}

// A run left in the background waits on its pause panel instead of going on unseen.
void GameManagerTest::OnApplicationPause(bool paused) {
  if (paused && GM && GM->gameState == GameState::Game) Pause();
}

void GameManagerTest::SetState(GameState state) { GM->SetGameState(state); }

void GameManagerTest::WriteScoreLabel() {
  if (!scoreLabel) return;
  if (Text* label = scoreLabel->GetComponent<Text>()) label->text = std::to_string(score);
}

void GameManagerTest::IncreaseScore() {
  ++score;
  WriteScoreLabel();
}

void GameManagerTest::IncreaseCoin(int amount) { currentCoin = SaturatingAdd(currentCoin, amount); }

void GameManagerTest::IncreaseKunai(int amount) {
  currentKunai = SaturatingAdd(currentKunai, amount);
  if (DataScript::Instance) DataScript::Instance->SetKunai(currentKunai);
}

void GameManagerTest::ThrowKunai() {
  --currentKunai;
  if (DataScript::Instance) DataScript::Instance->SetKunai(currentKunai);
}

void GameManagerTest::SaveCoin() {
  // Replay, continue and quit all credit the run; two of them in one frame (the replay button
  // released with the back key down) must not pay it twice.
  if (coinsCredited_ || !DataScript::Instance) return;
  DataScript::Instance->AddCoin(currentCoin);
  coinsCredited_ = true;
}

void GameManagerTest::SaveHighScore() {
  if (DataScript::Instance) DataScript::Instance->SetHighScore(score);
}

void GameManagerTest::SaveScore() {
  if (DataScript::Instance) DataScript::Instance->SetCurrentScore(score);
}

void GameManagerTest::Pause() {
  // A fallen fighter's run only waits for its panels.
  if (RunIsOver() || GM->gameState == GameState::Paused) return;
  // The pause button stays up through a boss duel: resuming must give the duel back.
  pausedFrom_ = GM->gameState;
  SetState(GameState::Paused);
  if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner();
  Time::SetTimeScale(0);
  if (pausePanel) pausePanel->SetActive(true);
  // Nothing moves while paused: the moment to fold the save's log into its file.
  GameStore().Checkpoint();
}

void GameManagerTest::Resume() {
  if (AdmobManager::Instance) AdmobManager::Instance->HideBanner();
  SetState(GM->gameState == GameState::Paused ? pausedFrom_ : GM->gameState);
  Time::SetTimeScale(1);
  // A fighter whose world was slowed when the pause came puts its slow time back.
  if (GameObject* player = runtime().FindWithTag("Player")) player->SendMessage("ResumeWhenVeyl");
  if (pausePanel) pausePanel->SetActive(false);
}

void GameManagerTest::Quit() {
  SaveCoin();
  EventTrace::Emit("quit", {{"score", score}, {"coins", currentCoin}});
  if (AdmobManager* ads = AdmobManager::Instance.get()) {
    ads->ShowBanner();
    ads->currentTypeActionWhenCloseFullAds = TypeActionWhenCloseFullAds::QUIT;
    ads->CheckTimeToShowFullBanner();
  } else {
    runtime().LoadScene(0);
  }
  Time::SetTimeScale(1);
}

void GameManagerTest::Replay() { SaveCoin(); }

void GameManagerTest::RestartRun() {
  LogLine("reset");
  SaveCoin();
  EventTrace::Emit("replay", {{"coins", currentCoin}});
  Time::SetTimeScale(1);
  runtime().ReloadScene();
}

void GameManagerTest::GameOver() {
  SetState(GameState::GameOver);
  DataScript* data = DataScript::Instance.get();
  if (data) data->SetKunai(currentKunai);
  if (gameOverGroup) gameOverGroup->SetActive(true);
  if (controllGroup) controllGroup->SetActive(false);
  if (gameOver_score) gameOver_score->text = std::to_string(score);
  int best = data ? data->GetHighScore() : 0;
  if (gameOver_highScore) gameOver_highScore->text = std::to_string(score > best ? score : best);
  EventTrace::Emit(
      "run_over",
      {{"score", score}, {"best", score > best ? score : best}, {"coins", currentCoin}});
  SaveHighScore();
  if (data) data->SetCurrentScore(0);
  if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner();
}

}  // namespace dash::game
