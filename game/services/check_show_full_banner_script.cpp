/*
 * Runs a one-shot routine; the ad manager is looked up only after the wait, and without one
 * nothing happens.
 */
#include "game/services/check_show_full_banner_script.h"

#include "game/services/admob_manager.h"

namespace dash::game {

void CheckShowFullBannerScript::Start() { StartRoutine("CheckAfterDelay", CheckAfterDelay()); }

Routine CheckShowFullBannerScript::CheckAfterDelay() {
  co_await WaitForSeconds(0.5f);
  if (AdmobManager::Instance) AdmobManager::Instance->CheckTimeToShowFullBanner();
}

}  // namespace dash::game
