#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash {
class GameObject;
class Text;
}  // namespace dash

namespace dash::game {

// The shop's coin display and its rewarded-video offer of a random number of coins.
class ShopPanel : public Behaviour {
 public:
  DASH_MESSAGES()

  static inline Ref<ShopPanel> Instance;

  Text* coin = nullptr;
  GameObject* rewardVideoBtn = nullptr;
  GameObject* watchRewardVideoPanel = nullptr;
  Text* rewardText = nullptr;

  // The offer names 40 to 99 coins.
  static constexpr int kMinOffer = 40;
  static constexpr int kMaxOffer = 99;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void RewardVideoBtnClick();
  void ClickYes();
  void ClickNo();
};

}  // namespace dash::game
