#pragma once

#include <array>

#include "engine/core/behaviour.h"

namespace dash::game {

// The boss sequence's timer bar. Each activation times one encounter; later bosses of the same
// scene get less time. Running out hands the turn to the boss.
class BossCounter : public Behaviour {
 public:
  // Remaining share of the time, 1 down to 0.
  float progress = 1;
  // Share lost per second in this encounter.
  float speed = 0;
  // The bar's fill, scaled horizontally by `progress`.
  GameObject* foreGround = nullptr;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // Encounters timed so far in this scene, minus one.
  int encountersTimed() const { return counter_ + 1; }

  DASH_MESSAGES()

 private:
  void ShowProgress();

  int counter_ = -1;
  bool running_ = false;
  std::array<float, 4> newSpeeds_{0.3f, 0.3f, 0.4f, 0.45f};
};

}  // namespace dash::game
