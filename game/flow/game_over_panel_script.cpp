/*
 * Offers doubled coins for a rewarded video in two steps. Start shows the offer button if a video
 * is loaded and the run has coins; pressing it swaps the button for a confirmation, and a yes
 * there sets the reward mode and asks the ad manager for the video.
 */
#include "game/flow/game_over_panel_script.h"

#include "game/flow/game_manager_test.h"
#include "game/services/admob_manager.h"

namespace dash::game {

const MessageTable& GameOverPanelScript::Messages() {
  static const MessageTable table = MessageTable::Of<GameOverPanelScript>(
      &Behaviour::Messages(), {{"ClickRewardBtn", &GameOverPanelScript::ClickRewardBtn},
                               {"ClickYes", &GameOverPanelScript::ClickYes},
                               {"ClickNo", &GameOverPanelScript::ClickNo}});
  return table;
}

void GameOverPanelScript::Start() {
  instance = this;
  // Doubling nothing is no offer: a run without coins gets none.
  const bool hasCoins = GameManagerTest::instance && GameManagerTest::instance->currentCoin > 0;
  // Checked only in Start, so a video that finishes loading later does not bring the button up.
  if (AdmobManager::Instance && AdmobManager::Instance->HasLoadVideo() && rewardVideoBtn &&
      hasCoins) {
    rewardVideoBtn->SetActive(true);
  }
}

void GameOverPanelScript::ClickRewardBtn() {
  if (rewardVideoBtn) rewardVideoBtn->SetActive(false);
  if (rewardPanel) rewardPanel->SetActive(true);
}

void GameOverPanelScript::ClickYes() {
  if (rewardPanel) rewardPanel->SetActive(false);
  if (AdmobManager* ads = AdmobManager::Instance.get()) {
    ads->currentRewardVideoMode = AdmobManager::MODE_DOUBLE_COIN;
    ads->ShowRewardVideo();
  }
}

void GameOverPanelScript::ClickNo() {
  // The offer button stays hidden after a no, since ClickRewardBtn has already switched it off.
  if (rewardPanel) rewardPanel->SetActive(false);
}

}  // namespace dash::game
