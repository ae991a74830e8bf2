#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace dash {
class Text;
}

namespace dash::game {

// Keeps every coin counter of the menu showing the stored coins.
class CoinControl : public Behaviour {
 public:
  std::vector<Text*> txt;

  void Update() override;
};

}  // namespace dash::game
