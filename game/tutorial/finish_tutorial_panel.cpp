#include "game/tutorial/finish_tutorial_panel.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"

namespace dash::game {

namespace {

// The ads manager performs the scene change behind its interstitial; a scene started without
// one (a test, a tool) changes at once.
void LeaveThrough(Runtime& rt, TypeActionWhenCloseFullAds action) {
  Time::SetTimeScale(1);
  EventTrace::Emit("tutorial_leave",
                   {{"action", action == TypeActionWhenCloseFullAds::QUIT ? "menu" : "replay"}});
  if (AdmobManager::Instance) {
    AdmobManager::Instance->currentTypeActionWhenCloseFullAds = action;
    AdmobManager::Instance->ImmediatelyShowFullBanner();
    return;
  }
  if (action == TypeActionWhenCloseFullAds::QUIT) {
    rt.LoadScene(0);
  } else {
    rt.ReloadScene();
  }
}

}  // namespace

const MessageTable& FinishTutorialPanel::Messages() {
  static const MessageTable table = MessageTable::Of<FinishTutorialPanel>(
      &Behaviour::Messages(),
      {{"Ready", &FinishTutorialPanel::Ready}, {"PlayAgain", &FinishTutorialPanel::PlayAgain}});
  return table;
}

void FinishTutorialPanel::Ready() { LeaveThrough(runtime(), TypeActionWhenCloseFullAds::QUIT); }

void FinishTutorialPanel::PlayAgain() {
  LeaveThrough(runtime(), TypeActionWhenCloseFullAds::REPLAY);
}

}  // namespace dash::game
