#pragma once

#include <filesystem>
#include <string>

#include "engine/render/window.h"
#include "engine/store/settings_file.h"

namespace dash {

// The window's size, place and fullscreen switch between launches, kept as keys of the settings
// file beside the save (SettingsFile), so the save itself holds only the game's own keys. A
// missing key, a value that does not parse or a value out of range leaves the default.
class WindowSettings {
 public:
  static constexpr const char* kFileName = SettingsFile::kFileName;

  static WindowPlacement Read(const SettingsFile& settings);
  static void Write(SettingsFile& settings, const WindowPlacement& placement);

  // The same on the file at `file`, keeping every other key in it. False with a reason on failure.
  static WindowPlacement Load(const std::filesystem::path& file);
  static bool Save(const std::filesystem::path& file, const WindowPlacement& placement,
                   std::string* error);
};

}  // namespace dash
