#pragma once

namespace dash::game {

// How this player wants the game to feel: kept in the settings file beside the save, read by
// whatever draws, shakes, buzzes or plays. None of it changes a rule of the game: a seeded run
// plays the same with every setting on or off.
struct PlayerSettings {
  bool reducedMotion = false;  // no shake, no flashes, softer bursts
  float effectsVolume = 1.0f;  // 0..1, under the effects switch (a switch off is still silent)
  float musicVolume = 1.0f;    // 0..1, under the music switch
  bool largeText = false;      // a larger interface text
  bool haptics = true;         // pulses on a pad's rumble or the browser's vibration

  // The settings in force for this process; the defaults until the settings file is read.
  static PlayerSettings& Current();
};

}  // namespace dash::game
