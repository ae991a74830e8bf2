#include "game/flow/continue_panel.h"

#include <string>

#include "engine/core/runtime.h"
#include "game/data/data_script.h"
#include "game/flow/game_manager.h"
#include "game/services/event_trace.h"

namespace dash::game {

const MessageTable& ContinuePanel::Messages() {
  static const MessageTable table = MessageTable::Of<ContinuePanel>(
      &Behaviour::Messages(), {{"Yes", &ContinuePanel::Yes}, {"No", &ContinuePanel::No}});
  return table;
}

void ContinuePanel::OnEnable() {
  int lives = DataScript::Instance ? DataScript::Instance->GetLife() : 0;
  // One sentence, broken where the panel is narrow: the count and what spending one does.
  if (message1) {
    message1->text = "You have " + std::to_string(lives) + (lives == 1 ? " life." : " lives.") +
                     "\nSpend one to keep this run's score?";
  }
  GameManager::Instance()->SetGameState(GameState::Continue);
}

void ContinuePanel::Yes() {
  DataScript* data = DataScript::Instance.get();
  if (data) data->SetLife(data->GetLife() - 1);
  EventTrace::Emit("continue", {{"lives_left", data ? data->GetLife() : 0}});
  // The reload takes effect after this frame, so the run manager still gets the message.
  runtime().ReloadScene();
  if (GameObject* controller = runtime().FindWithTag("GameController")) {
    controller->SendMessage("Replay");
  }
}

void ContinuePanel::No() {
  if (DataScript* data = DataScript::Instance.get()) {
    data->SetCurrentLevel(1);
    data->SetHighScore(data->currentScore);
    data->currentScore = 0;
  }
  if (gameOverGroup) gameOverGroup->SetActive(true);
  gameObject().SetActive(false);
  GameManager::Instance()->SetGameState(GameState::GameOver);
}

}  // namespace dash::game
