#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Beside a sound manager whose clips are still being synthesised on a worker thread: hands them
// over on the first frame after the first at which they are ready, then switches itself off. The
// window's first frame goes out before the sound device opens, so nothing plays before that.
class SoundClipsInstaller : public Behaviour {
 public:
  void Update() override;

 private:
  bool firstFrameOver_ = false;
};

}  // namespace dash::game
