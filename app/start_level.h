#pragma once

#include "engine/core/behaviour.h"

namespace dash::app {

// --level N: every run starts its waves at level N (measuring a crowded street without playing
// up to it). Lives on an object that survives scene loads, and sets the level as each fighter
// scene is built, before its spawner starts.
class StartLevel final : public Behaviour {
 public:
  explicit StartLevel(int level) : level_(level) {}
  void OnSceneLoaded(int sceneIndex) override;

 private:
  int level_;
};

}  // namespace dash::app
