#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace dash::game {

// A loading button's target: shows the loading object and fills its bar while the next scene
// loads in the background.
class LevelLoader : public Behaviour {
 public:
  DASH_MESSAGES()

  // The async load reports 0.9 once the scene is ready, so the bar is full at 0.9.
  static constexpr float kReadyProgress = 0.9f;

  GameObject* LoadingScene = nullptr;  // scene: shown while loading
  Image* LoadingBar = nullptr;         // scene: a filled image
  int levelIndex = 1;                  // the scene this loader opens

  void LoadLevel();

 private:
  Routine LoadAsynchronously();
};

}  // namespace dash::game
