/*
 * Turns the keys of a settings file into a window placement and back. Load and Save each open the
 * file afresh, and Save lays the placement over what it has just read before writing.
 */
#include "engine/host/window_settings.h"

#include <optional>

namespace dash {
namespace {

// Beyond these a window is surely a stale value from another screen.
constexpr int kMinSide = 120, kMaxSide = 16384, kMaxOffset = 65536;

}  // namespace

WindowPlacement WindowSettings::Read(const SettingsFile& s) {
  WindowPlacement p;
  // Each value stands alone: a bad width still lets a good height through, but x and y count only
  // as a pair.
  if (auto w = s.GetIntIn("width", kMinSide, kMaxSide)) p.width = *w;
  if (auto h = s.GetIntIn("height", kMinSide, kMaxSide)) p.height = *h;
  if (auto f = s.GetIntIn("fullscreen", 0, 1)) p.fullscreen = *f == 1;
  auto x = s.GetIntIn("x", -kMaxOffset + 1, kMaxOffset - 1);
  auto y = s.GetIntIn("y", -kMaxOffset + 1, kMaxOffset - 1);
  // Half a position is none.
  if (x && y) {
    p.hasPosition = true;
    p.x = *x;
    p.y = *y;
  }
  return p;
}

void WindowSettings::Write(SettingsFile& s, const WindowPlacement& p) {
  s.SetInt("width", p.width);
  s.SetInt("height", p.height);
  if (p.hasPosition) {
    s.SetInt("x", p.x);
    s.SetInt("y", p.y);
  } else {
    // Coordinates left from an earlier save must go, or the next Read would take them for this
    // window's position.
    s.Remove("x");
    s.Remove("y");
  }
  s.SetInt("fullscreen", p.fullscreen ? 1 : 0);
}

WindowPlacement WindowSettings::Load(const std::filesystem::path& file) {
  return Read(SettingsFile(SettingsFile::FileAt(file)));
}

bool WindowSettings::Save(const std::filesystem::path& file, const WindowPlacement& p,
                          std::string* error) {
  SettingsFile settings(SettingsFile::FileAt(file));
  Write(settings, p);
  return settings.Save(error);
}

}  // namespace dash
