#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// A loading image that lives across scenes; any scene may show or hide it while it works.
class LoadingScreen : public Behaviour {
 public:
  static inline Ref<LoadingScreen> instance;
  GameObject* loadingImage = nullptr;  // scene

  void Awake() override;

  static void show();
  static void hide();
  static bool InstanceExists();
};

}  // namespace dash::game
