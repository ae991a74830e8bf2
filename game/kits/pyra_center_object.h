#pragma once

#include "game/kits/spawning_centre.h"

namespace dash::game {

// The paper centre: its loop's beats release paper blades (SpawnObject), and every steering tap
// while it spawns turns it round, whichever half the tap lands on.
class PyraCenterObject : public SpawningCentre {
 public:
  void SpawnObject(int i);

  DASH_MESSAGES()

 protected:
  void WhileSpawning() override;
};

}  // namespace dash::game
