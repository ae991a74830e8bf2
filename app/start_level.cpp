/*
 * Sets the spawner's level on each scene load; without a spawner, nothing happens.
 */
#include "app/start_level.h"

#include "game/waves/spawner.h"

namespace dash::app {

void StartLevel::OnSceneLoaded(int /*sceneIndex*/) {
  if (game::Spawner* spawner = game::Spawner::instance.get()) spawner->waveInfo.currentLevel = level_;
}

}  // namespace dash::app
