#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// On the sound manager's object: the music falls silent while the player is away (the window
// lost focus, was minimised or went to the background) and comes back once they are back and
// playing, so a run paused on the way out stays quiet on its pause panel until it is resumed.
// Only the volume moves: the music's switch and its place in the loop are kept.
class AwayMusicMute : public Behaviour {
 public:
  void Update() override;
  bool silenced() const { return away_; }
  // The level the music comes back at (a new music level set meanwhile).
  void SetReturnVolume(float volume) { volume_ = volume; }

 private:
  bool away_ = false;
  float volume_ = 1;
};

}  // namespace dash::game
