/*
 * Moves the player's preferences between one process-wide PlayerSettings object and the runtime's
 * settings file. Load replaces that object with the file's values and applies the text size; Save
 * copies it back and writes the file. Without a settings file the values live in memory only.
 */
#include "game/data/player_settings.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/store/settings_file.h"
#include "engine/ui/ui_system.h"

namespace dash::game {
namespace {

constexpr const char* kReducedMotion = "reducedMotion";
constexpr const char* kEffectsVolume = "effectsVolume";
constexpr const char* kMusicVolume = "musicVolume";
constexpr const char* kLargeText = "largeText";
constexpr const char* kHaptics = "haptics";

// Leaves out untouched when the file yields no value of 0 or 1, which is how the struct's defaults
// survive.
void ReadSwitch(const SettingsFile& file, const char* key, bool& out) {
  if (std::optional<int> v = file.GetIntIn(key, 0, 1)) out = *v == 1;
}

void ReadLevel(const SettingsFile& file, const char* key, float& out) {
  if (std::optional<float> v = file.GetFloatIn(key, 0, 1)) out = *v;
}

}  // namespace

PlayerSettings& PlayerSettings::Current() {
  static PlayerSettings settings;
  return settings;
}

PlayerSettings PlayerSettings::Read(const SettingsFile& file) {
  PlayerSettings s;
  ReadSwitch(file, kReducedMotion, s.reducedMotion);
  ReadLevel(file, kEffectsVolume, s.effectsVolume);
  ReadLevel(file, kMusicVolume, s.musicVolume);
  ReadSwitch(file, kLargeText, s.largeText);
  ReadSwitch(file, kHaptics, s.haptics);
  return s;
}

void PlayerSettings::Write(SettingsFile& file) const {
  file.SetInt(kReducedMotion, reducedMotion ? 1 : 0);
  file.SetFloat(kEffectsVolume, effectsVolume);
  file.SetFloat(kMusicVolume, musicVolume);
  file.SetInt(kLargeText, largeText ? 1 : 0);
  file.SetInt(kHaptics, haptics ? 1 : 0);
}

void PlayerSettings::Load(Runtime& rt) {
  // Replaces the whole object, so unsaved changes are lost. The text size is applied even when
  // there is no file.
  if (const SettingsFile* file = rt.Service<SettingsFile>()) Current() = Read(*file);
  ApplyTextSize(rt);
}

void PlayerSettings::ApplyTextSize(Runtime& rt) {
  rt.System<UiSystem>().SetTextScale(Current().largeText ? kLargeTextScale : 1.0f);
}

void PlayerSettings::Save(const Runtime& rt) {
  SettingsFile* file = rt.Service<SettingsFile>();
  if (!file) return;
  Current().Write(*file);
  std::string why;
  // A failed write is only logged; Current() keeps the player's choices for this session.
  if (!file->Save(&why)) LogLine("settings not saved: " + why);
}

}  // namespace dash::game
