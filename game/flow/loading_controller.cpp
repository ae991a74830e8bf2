/*
 * Starts loading the next scene from Start, through a routine that yields each frame until the
 * load is done.
 */
#include "game/flow/loading_controller.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace dash::game {

void LoadingController::Start() {
  // With an index that does not exist, the problem is logged and no load begins.
  if (!runtime().scenes().Has(nextScene)) {
    LogLine("LoadingController: scene " + std::to_string(nextScene) + " does not exist");
    return;
  }
  StartRoutine("LoadNextScene", LoadNextScene());
}

Routine LoadingController::LoadNextScene() {
  std::shared_ptr<AsyncOperation> operation = runtime().LoadSceneAsync(nextScene);
  while (!operation->isDone) co_await NextFrame{};
}

}  // namespace dash::game
