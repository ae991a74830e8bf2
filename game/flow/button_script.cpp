/*
 * Handles taps on menu and result buttons. RePlay banks the run's coins, then leaves the restart
 * to the ad manager when there is one and reloads the scene itself otherwise. Rate opens the store
 * page through the platform's address opener, and Share just clicks.
 */
#include "game/flow/button_script.h"

#include "engine/core/runtime.h"
#include "game/data/data_script.h"
#include "game/flow/game_manager_test.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& ButtonScript::Messages() {
  static const MessageTable table =
      MessageTable::Of<ButtonScript>(&Behaviour::Messages(), {{"RePlay", &ButtonScript::RePlay},
                                                              {"Rate", &ButtonScript::Rate},
                                                              {"Share", &ButtonScript::Share}});
  return table;
}

void ButtonScript::RePlay() {
  if (DataScript::Instance) DataScript::Instance->currentCoin = 0;
  int coins = 0;
  if (GameManagerTest* run = GameManagerTest::instance.get()) {
    run->SaveCoin();
    coins = run->currentCoin;
  }
  EventTrace::Emit("replay", {{"coins", coins}});
  if (AdmobManager* ads = AdmobManager::Instance.get()) {
    // Set before the check, so that the manager already knows a replay is to follow when the ad
    // closes.
    ads->currentTypeActionWhenCloseFullAds = TypeActionWhenCloseFullAds::REPLAY;
    ads->CheckTimeToShowFullBanner();
  } else {
    runtime().ReloadScene();
  }
}

void ButtonScript::Rate() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
  // With no opener available the tap only makes the click sound.
  if (AddressOpener* opener = GameOpener()) opener->Open(StorePageAddress());
}

void ButtonScript::Share() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
}

Routine ButtonScript::PostFBScreenshot() { co_await EndOfFrame{}; }

}  // namespace dash::game
