#pragma once

#include <filesystem>
#include <string>

#include "engine/render/window.h"

namespace dash {

// The window's size, place and fullscreen switch between launches, kept in a small text file of
// "key=value" lines beside the save ("settings.cfg"), so the save itself holds only the game's
// own keys. A missing file, a line that does not parse or a value out of range leaves the default.
class WindowSettings {
 public:
  static constexpr const char* kFileName = "settings.cfg";

  static WindowPlacement Load(const std::filesystem::path& file);
  // Written whole to a temporary file and renamed over the old one, so a crash mid-write keeps
  // the last good settings. False with a reason on failure.
  static bool Save(const std::filesystem::path& file, const WindowPlacement& placement,
                   std::string* error);
};

}  // namespace dash
