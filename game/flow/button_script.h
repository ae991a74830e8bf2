#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace dash::game {

// Actions of result-screen and menu buttons: replay, rate, share.
class ButtonScript : public Behaviour {
 public:
  DASH_MESSAGES()

  // The store page of this app (a setting): the store's address prefix and the app's package id.
  std::string storePagePrefix = "https://store.dashblade.example/app/";
  std::string packageIdentifier = "com.dashblade.game";

  // Credits the run's coins and plays the scene again, after an interstitial when one is due.
  void RePlay();
  // Opens this app's page in the application store.
  void Rate();
  // Sharing has no service behind it yet: the button only clicks.
  void Share();
  // Waits for the end of the frame (where a screenshot would be taken) and posts nothing.
  Routine PostFBScreenshot();

  std::string StorePageAddress() const { return storePagePrefix + packageIdentifier; }
};

}  // namespace dash::game
