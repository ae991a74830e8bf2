#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash {
class Button;
class GameObject;
class Text;
}  // namespace dash

namespace dash::game {

// Ways to earn coins outside a run: a rewarded video, a one-time reward for visiting the social
// page, a one-time reward for opening the store page, and a link to another game.
class FreeCoinPanel : public Behaviour {
 public:
  DASH_MESSAGES()

  Button* watchBtn = nullptr;
  Text* rateCoinTxt = nullptr;
  Text* likeCoinTxt = nullptr;
  std::string fanpageUrl;
  int likeReward = 0;
  int rateReward = 0;
  std::string zentharGameLink;
  GameObject* errLoadVideoPanel = nullptr;
  // The store page of this app (a setting).
  std::string storePageUrl;

  static constexpr const char* kReceived = "Received";

  void Start() override;
  void OnEnable() override;

  void RewardBtnClick();
  void HideVideoErrPanel();
  void LikeBtnClick();
  void RateBtnClick();
  void DownloadZentharGame();
};

}  // namespace dash::game
