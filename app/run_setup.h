#pragma once

#include "engine/core/behaviour.h"

namespace dash::app {

// Measuring flags: --level N starts every run's waves at level N; --crowd N puts a fixed crowd
// of N enemies around a fighter that cannot be hurt, with the spawner at rest (a frame rate with
// N live enemies). Lives on an object that survives scene loads and acts as each fighter scene
// is built, before its components start.
class RunSetup final : public Behaviour {
 public:
  RunSetup(int level, int crowd) : level_(level), crowd_(crowd) {}
  void OnSceneLoaded(int sceneIndex) override;
  void Update() override;

 private:
  int level_;
  int crowd_;
};

}  // namespace dash::app
