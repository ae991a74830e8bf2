#pragma once

#include "game/kits/spawning_centre.h"

namespace dash::game {

// The ice mirror: while spawning it releases a flying copy every `coolDownSpawn` seconds, cycling
// through its templates 0..`maxIndex`. The time since the last release and the next index carry
// over from one cast to the next.
class SilmeMirror : public SpawningCentre {
 public:
  float currentTime = 0;
  float coolDownSpawn = 0.3f;
  int currentIndex = 0;
  int maxIndex = 0;

 protected:
  void WhileSpawning() override;
};

}  // namespace dash::game
