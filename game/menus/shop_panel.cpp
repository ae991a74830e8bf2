/*
 * Keeps the shop's coin label in step with the stored total and runs the rewarded-video offer. A
 * tap on the reward button draws an amount, records it on the ad manager and opens the question
 * panel; ClickYes then asks the manager for the video, while ClickNo only closes the panel. No
 * coins are added here: the mode and the amount left on the manager are what the offer hands on.
 */
#include "game/menus/shop_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"

namespace dash::game {

const MessageTable& ShopPanel::Messages() {
  static const MessageTable table = MessageTable::Of<ShopPanel>(
      &Behaviour::Messages(), {{"RewardVideoBtnClick", &ShopPanel::RewardVideoBtnClick},
                               {"ClickYes", &ShopPanel::ClickYes},
                               {"ClickNo", &ShopPanel::ClickNo}});
  return table;
}

void ShopPanel::Awake() { Instance = this; }

// Clears the shared reference only while it still points here, so a panel destroyed after another
// has woken does not wipe out the newer one.
void ShopPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void ShopPanel::Start() {
  AdmobManager* ads = AdmobManager::Instance.get();
  if (ads && rewardVideoBtn && ads->CheckTimeToShowRewardButton() && ads->HasLoadVideo()) {
    rewardVideoBtn->SetActive(true);
  }
}

void ShopPanel::Update() {
  if (coin && DataScript::Instance) coin->text = std::to_string(DataScript::Instance->GetCoin());
}

void ShopPanel::RewardVideoBtnClick() {
  if (rewardVideoBtn) rewardVideoBtn->SetActive(false);
  AdmobManager* ads = AdmobManager::Instance.get();
  if (ads) ads->currentRewardVideoMode = AdmobManager::MODE_ADDCOIN;
  if (watchRewardVideoPanel) watchRewardVideoPanel->SetActive(true);
  int offer = GameRandom().RangeInclusive(kMinOffer, kMaxOffer);
  // Stored before the player answers, so the amount named in the question is the one the manager
  // holds.
  if (ads) ads->rewardValue = offer;
  if (rewardText) {
    rewardText->text = "Watch a short video to get " + std::to_string(offer) + " coins?";
  }
  EventTrace::Emit("coin_video_offer", {{"coins", offer}});
}

void ShopPanel::ClickYes() {
  if (watchRewardVideoPanel) watchRewardVideoPanel->SetActive(false);
  if (AdmobManager::Instance) AdmobManager::Instance->ShowRewardVideo();
}

void ShopPanel::ClickNo() {
  if (watchRewardVideoPanel) watchRewardVideoPanel->SetActive(false);
}

}  // namespace dash::game
