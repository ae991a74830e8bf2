#include "engine/host/window_settings.h"

#include <charconv>
#include <fstream>
#include <system_error>

namespace dash {
namespace {

// Beyond these a window is surely a stale value from another screen.
constexpr int kMinSide = 120, kMaxSide = 16384, kMaxOffset = 65536;

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

WindowPlacement WindowSettings::Load(const std::filesystem::path& file) {
  WindowPlacement p;
  std::ifstream in(file);
  std::string line;
  bool hasX = false, hasY = false;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    int value = 0;
    if (!ParseInt(line.substr(eq + 1), value)) continue;
    if (key == "width" && value >= kMinSide && value <= kMaxSide) p.width = value;
    if (key == "height" && value >= kMinSide && value <= kMaxSide) p.height = value;
    if (key == "x" && value > -kMaxOffset && value < kMaxOffset) {
      p.x = value;
      hasX = true;
    }
    if (key == "y" && value > -kMaxOffset && value < kMaxOffset) {
      p.y = value;
      hasY = true;
    }
    if (key == "fullscreen" && (value == 0 || value == 1)) p.fullscreen = value == 1;
  }
  p.hasPosition = hasX && hasY;
  return p;
}

bool WindowSettings::Save(const std::filesystem::path& file, const WindowPlacement& p,
                          std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temp = file;
  temp += ".new";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << "# Dashblade's window, as it was last left\n"
        << "width=" << p.width << "\nheight=" << p.height << '\n';
    if (p.hasPosition) out << "x=" << p.x << "\ny=" << p.y << '\n';
    out << "fullscreen=" << (p.fullscreen ? 1 : 0) << '\n';
    out.flush();
    if (!out) {
      if (error) *error = "cannot write " + temp.string();
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    if (error) *error = "cannot replace " + file.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace dash
