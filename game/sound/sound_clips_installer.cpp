/*
 * Skips its first update, then polls SoundClips::IfReady() until the set arrives and installs it
 * on the SoundManager beside it.
 */
#include "game/sound/sound_clips_installer.h"

#include "game/sound/sound_clips.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

void SoundClipsInstaller::Update() {
  if (!firstFrameOver_) {
    firstFrameOver_ = true;
    return;
  }
  const SoundClips* clips = SoundClips::IfReady();
  if (!clips) return;
  if (auto* manager = GetComponent<SoundManager>()) clips->Install(*manager);
  // Also reached when no manager was found, so there is no retry.
  set_enabled(false);
}

}  // namespace dash::game
