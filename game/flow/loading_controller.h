#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace dash::game {

// The loading scene's driver: on its first frame it loads the next scene in the background and
// waits for it, so the loading scene is only ever seen for as long as the load takes.
class LoadingController : public Behaviour {
 public:
  GameObject* ContentLoading = nullptr;  // scene: the loading art (the load does not touch it)
  int nextScene = 2;                     // the scene this loading scene moves on to

  void Start() override;

 private:
  Routine LoadNextScene();
};

}  // namespace dash::game
