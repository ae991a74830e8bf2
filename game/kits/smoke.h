#pragma once

#include "game/kits/water_dragon.h"

namespace dash::game {

// A released puff of smoke: flies and kills like a water dragon, and its clip lets out the water
// clone it carries where it stands, then removes the puff.
class Smoke : public WaterDragon {
 public:
  GameObject* clone_ = nullptr;

  void InitClone();
  void Destroy();

  DASH_MESSAGES()
};

}  // namespace dash::game
