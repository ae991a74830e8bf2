/*
 * Loads a scene in the background on a LoadLevel message while a bar follows the progress.
 * LoadLevel turns away a missing scene or a repeated request, then starts a routine that polls the
 * load once a frame.
 */
#include "game/flow/level_loader.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace dash::game {

const MessageTable& LevelLoader::Messages() {
  static const MessageTable table = MessageTable::Of<LevelLoader>(
      &Behaviour::Messages(), {{"LoadLevel", &LevelLoader::LoadLevel}});
  return table;
}

void LevelLoader::LoadLevel() {
  if (!runtime().scenes().Has(levelIndex)) {
    LogLine("LevelLoader: scene " + std::to_string(levelIndex) + " does not exist");
    return;
  }
  if (IsRoutineRunning("LoadAsynchronously")) return;  // a second tap must not load twice
  StartRoutine("LoadAsynchronously", LoadAsynchronously());
}

Routine LevelLoader::LoadAsynchronously() {
  if (LoadingScene) LoadingScene->SetActive(true);
  std::shared_ptr<AsyncOperation> operation = runtime().LoadSceneAsync(levelIndex);
  while (!operation->isDone) {
    // A progress of 0.45 gives 0.45 / 0.9 = 0.5, a half-filled bar; the clamp keeps anything above
    // 0.9 at full.
    if (LoadingBar)
      LoadingBar->fillAmount = std::clamp(operation->progress / kReadyProgress, 0.f, 1.f);
    co_await NextFrame{};
  }
}

}  // namespace dash::game
