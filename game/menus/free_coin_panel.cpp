/*
 * Offers free coins for a rewarded video and, once each, for opening two pages. The one-time flags
 * live in the key-value store: GrantOnce checks and sets them, and OnEnable reads them to restore
 * the captions. The video's coins are not added here: RewardBtnClick gives AdmobManager the reward
 * mode and asks it to show the video.
 */
#include "game/menus/free_coin_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"

namespace dash::game {
namespace {

// Stored key names: changing one would make an already claimed reward payable again.
constexpr const char* kRateKey = "rate";
constexpr const char* kLikeKey = "like";

void Open(const std::string& url) {
  if (AddressOpener* opener = GameOpener()) opener->Open(url);
}

// Pays a one-time reward once per installation; the flag is stored with the coins.
bool GrantOnce(const char* key, int reward, Text* caption) {
  KeyValueStore& store = GameStore();
  if (store.GetInt(key) != 0) return false;
  // Coins and flag go into one atomic write, so an interruption cannot store the coins without the
  // flag and let them be paid twice.
  store.WriteAtomically([&] {
    if (DataScript::Instance) DataScript::Instance->AddCoin(reward);
    store.SetInt(key, 1);
  });
  store.Save();
  if (caption) caption->text = FreeCoinPanel::kReceived;
  EventTrace::Emit("free_coins", {{"reward", key}, {"coins", reward}});
  return true;
}

}  // namespace

const MessageTable& FreeCoinPanel::Messages() {
  static const MessageTable table = MessageTable::Of<FreeCoinPanel>(
      &Behaviour::Messages(), {{"RewardBtnClick", &FreeCoinPanel::RewardBtnClick},
                               {"HideVideoErrPanel", &FreeCoinPanel::HideVideoErrPanel},
                               {"LikeBtnClick", &FreeCoinPanel::LikeBtnClick},
                               {"RateBtnClick", &FreeCoinPanel::RateBtnClick},
                               {"DownloadZentharGame", &FreeCoinPanel::DownloadZentharGame}});
  return table;
}

void FreeCoinPanel::Start() {
  KeyValueStore& store = GameStore();
  // Just a missing key gets 0, so a claimed reward keeps its 1.
  if (!store.HasKey(kRateKey)) store.SetInt(kRateKey, 0);
  if (!store.HasKey(kLikeKey)) store.SetInt(kLikeKey, 0);
  store.Save();
}

void FreeCoinPanel::OnEnable() {
  KeyValueStore& store = GameStore();
  if (rateCoinTxt && store.GetInt(kRateKey) != 0) rateCoinTxt->text = kReceived;
  if (likeCoinTxt && store.GetInt(kLikeKey) != 0) likeCoinTxt->text = kReceived;
  if (watchBtn) {
    AdmobManager* ads = AdmobManager::Instance.get();
    watchBtn->interactable = ads && ads->CheckTimeToShowRewardButton() && ads->HasLoadVideo();
  }
}

void FreeCoinPanel::RewardBtnClick() {
  AdmobManager* ads = AdmobManager::Instance.get();
  // Asked again at the tap, as the video's state may have changed since OnEnable set the button.
  if (!ads || !ads->HasLoadVideo()) {
    if (errLoadVideoPanel) errLoadVideoPanel->SetActive(true);
    EventTrace::Emit("video_not_ready");
    return;
  }
  // The mode is set first because the show call takes no argument saying what the video pays for.
  ads->currentRewardVideoMode = AdmobManager::MODE_ADDCOIN;
  ads->ShowRewardVideoResetTime();
  if (watchBtn) watchBtn->interactable = false;
}

void FreeCoinPanel::HideVideoErrPanel() {
  if (errLoadVideoPanel) errLoadVideoPanel->SetActive(false);
}

void FreeCoinPanel::LikeBtnClick() {
  // The page is requested on every tap; GrantOnce pays on the first alone.
  Open(fanpageUrl);
  GrantOnce(kLikeKey, likeReward, likeCoinTxt);
}

void FreeCoinPanel::RateBtnClick() {
  Open(storePageUrl);
  GrantOnce(kRateKey, rateReward, rateCoinTxt);
}

void FreeCoinPanel::DownloadZentharGame() { Open(zentharGameLink); }

}  // namespace dash::game
