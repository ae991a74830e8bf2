#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace dash::game {

// The game-over panel: offers to double the run's coins for watching a rewarded video.
class GameOverPanelScript : public Behaviour {
 public:
  DASH_MESSAGES()

  static inline Ref<GameOverPanelScript> instance;

  GameObject* rewardVideoBtn = nullptr;  // hidden at first; shown when a video is ready
  GameObject* rewardPanel = nullptr;     // the confirmation

  void Start() override;

  void ClickRewardBtn();
  void ClickYes();
  void ClickNo();
};

}  // namespace dash::game
