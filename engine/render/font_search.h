#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dash {

// Environment variable holding the player's font choice.
inline constexpr const char* kFontSettingVariable = "DASHBLADE_FONT";

// A place to look for a font. `regular` may be a file or a directory to scan; `bold` may be
// empty, in which case the regular face is emboldened.
struct FontCandidate {
  std::string regular;
  std::string bold;
};

struct FontSearchPaths {
  std::string setting;                    // tried first when not empty
  std::vector<FontCandidate> candidates;  // then these, in order

  // The setting from DASHBLADE_FONT and the standard system locations.
  static FontSearchPaths FromEnvironment();
  static std::vector<FontCandidate> SystemFonts();
};

struct FontFiles {
  std::string regular;
  std::string bold;     // empty: embolden the regular face
  std::string warning;  // set when the setting was unusable and a fallback was taken
};

// Decides whether a file can serve as a font; fills `why` when it cannot.
using FontCheck = std::function<bool(const std::string& path, std::string* why)>;

// True for an existing regular file.
bool FontFileExists(const std::string& path, std::string* why);

// First usable font along the search; empty with a message naming every place tried.
std::optional<FontFiles> FindFontFiles(const FontSearchPaths& search, std::string* error,
                                       const FontCheck& usable = FontFileExists);

}  // namespace dash
