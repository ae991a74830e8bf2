#pragma once

namespace dash {
class Runtime;
class SettingsFile;
}  // namespace dash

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

  // How much larger the interface text is with `largeText`, where it fits its box.
  static constexpr float kLargeTextScale = 1.25f;

  // The settings in force for this process; the defaults until the settings file is read.
  static PlayerSettings& Current();

  // The player's keys of the settings file. A missing key, a value that does not parse or one
  // out of range keeps its default; the other settings are read all the same.
  static PlayerSettings Read(const SettingsFile& file);
  void Write(SettingsFile& file) const;
  // Current() from the runtime's settings file, when it has one (the host always gives one), and
  // the interface's text size set from it.
  static void Load(Runtime& rt);
  // The interface's text at the size Current() asks for.
  static void ApplyTextSize(Runtime& rt);
  // Current() into the runtime's settings file, written at once (a failure is logged).
  static void Save(const Runtime& rt);
};

}  // namespace dash::game
