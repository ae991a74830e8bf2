#include "game/flow/button_script.h"

#include "engine/core/runtime.h"
#include "game/data/data_script.h"
#include "game/flow/game_manager_test.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"

namespace dash::game {

const MessageTable& ButtonScript::Messages() {
  static const MessageTable table =
      MessageTable::Of<ButtonScript>(&Behaviour::Messages(), {{"RePlay", &ButtonScript::RePlay}});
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
    ads->currentTypeActionWhenCloseFullAds = TypeActionWhenCloseFullAds::REPLAY;
    ads->CheckTimeToShowFullBanner();
  } else {
    runtime().ReloadScene();
  }
}

}  // namespace dash::game
