/*
 * Offers a rewarded video and withdraws the offer once pressed. Click sets the reward mode, asks
 * AdmobManager for the video and hides the button, which also happens when there is no ad manager.
 */
#include "game/menus/reward_video_btn.h"

#include "engine/core/game_object.h"
#include "game/services/admob_manager.h"

namespace dash::game {

const MessageTable& RewardVideoBtn::Messages() {
  static const MessageTable table = MessageTable::Of<RewardVideoBtn>(
      &Behaviour::Messages(), {{"ShowItSelf", &RewardVideoBtn::ShowItSelf},
                               {"HideItSelf", &RewardVideoBtn::HideItSelf},
                               {"Click", &RewardVideoBtn::Click}});
  return table;
}

void RewardVideoBtn::ShowItSelf() { gameObject().SetActive(true); }

void RewardVideoBtn::HideItSelf() { gameObject().SetActive(false); }

void RewardVideoBtn::Click() {
  if (AdmobManager* ads = AdmobManager::Instance.get()) {
    // Set before the request, so the video starts with the double-coin mode in place.
    ads->currentRewardVideoMode = AdmobManager::MODE_DOUBLE_COIN;
    ads->ShowRewardVideo();
  }
  HideItSelf();
}

}  // namespace dash::game
