#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace dash {
class Text;
}

namespace dash::game {

// Keeps every coin counter of the menu showing the stored coins. A change is counted up (or down)
// to its new value over a moment, so a purchase or a reward reads as coins moving.
class CoinControl : public Behaviour {
 public:
  std::vector<Text*> txt;

  static constexpr float kCountSeconds = 0.6f;

  void Update() override;
  // The value the counters show now.
  int shown() const;

 private:
  bool started_ = false;
  double shown_ = 0;
  int target_ = 0;
  double rate_ = 0;
};

}  // namespace dash::game
