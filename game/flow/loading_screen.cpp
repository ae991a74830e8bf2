#include "game/flow/loading_screen.h"

#include "engine/core/runtime.h"

namespace dash::game {

void LoadingScreen::Awake() {
  if (instance && instance.get() != this) {
    // A later scene's copy: the first one stays in charge, with its image out of the way.
    if (loadingImage) loadingImage->SetActive(false);
    hide();
    runtime().Destroy(gameObject());
    return;
  }
  instance = this;
  if (loadingImage) loadingImage->SetActive(false);
  runtime().DontDestroyOnLoad(gameObject());
}

void LoadingScreen::show() {
  if (instance && instance->loadingImage) instance->loadingImage->SetActive(true);
}

void LoadingScreen::hide() {
  if (instance && instance->loadingImage) instance->loadingImage->SetActive(false);
}

bool LoadingScreen::InstanceExists() { return static_cast<bool>(instance); }

}  // namespace dash::game
