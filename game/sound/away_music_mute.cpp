/*
 * Polls window focus each frame and swaps the music's volume between zero and its saved level.
 */
#include "game/sound/away_music_mute.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "game/flow/game_manager.h"

namespace dash::game {

void AwayMusicMute::Update() {
  const Input& input = runtime().input();
  AudioSource* music = GetComponent<AudioSource>();
  if (!music) return;
  // The away_ test saves the volume once; a second save would store 0.
  if (!away_ && input.focusLost()) {
    away_ = true;
    volume_ = music->volume();
    music->set_volume(0);
  } else if (away_ && input.hasFocus() && GameManager::Instance()->gameState != GameState::Paused) {
    away_ = false;
    music->set_volume(volume_);
  }
}

}  // namespace dash::game
