/*
 * Turns an ordered list of places into one regular face and, where possible, a matching bold one.
 * The player's setting is tried first, then the candidates in order, and the first usable regular
 * face ends the search. Each place may be a file or a directory, and each failed one is recorded
 * for the final error or the fallback warning. What counts as usable is decided by the check
 * passed in, so the search itself does not depend on a font renderer.
 */
#include "engine/render/font_search.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dash {
namespace fs = std::filesystem;
namespace {

bool IsDirectory(const std::string& path) {
  // The error_code overload reports failure as false instead of throwing; the same holds for the
  // other filesystem queries here.
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool HasFontExtension(const fs::path& path) {
  std::string ext = path.extension().string();
  // Lowercasing lets "FONT.TTF" match. The unsigned char parameter matters because tolower is
  // undefined for negative values other than EOF.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ttf" || ext == ".otf";
}

// A case-sensitive match anywhere in the stem. A hit only moves the file behind the plain ones, so
// a styled face can still be chosen when nothing else works.
bool LooksStyled(const std::string& stem) {
  for (const char* word : {"Bold", "Italic", "Oblique", "Light", "Mono", "Condensed", "Serif"}) {
    if (stem.find(word) != std::string::npos) return true;
  }
  return false;
}

// Font files below `directory`, plain faces first, each group in name order for a stable pick.
std::vector<std::string> FontsIn(const std::string& directory) {
  std::vector<std::string> plain;
  std::vector<std::string> styled;
  std::error_code ec;
  fs::recursive_directory_iterator it(directory, fs::directory_options::skip_permission_denied, ec);
  // A directory that cannot be opened yields an empty list, and an error while advancing ends the
  // scan but keeps the files found so far.
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // A separate error code, so one entry whose type cannot be read is skipped without stopping
    // the loop.
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec) || !HasFontExtension(it->path())) continue;
    auto& bucket = LooksStyled(it->path().stem().string()) ? styled : plain;
    bucket.push_back(it->path().string());
  }
  std::sort(plain.begin(), plain.end());
  std::sort(styled.begin(), styled.end());
  plain.insert(plain.end(), styled.begin(), styled.end());
  return plain;
}

// "Name.ttf" -> "Name-Bold.ttf", "Name-Regular.ttf" -> "Name-Bold.ttf".
std::string BoldSibling(const std::string& regular, const FontCheck& usable) {
  const fs::path path(regular);
  std::string stem = path.stem().string();
  const std::string suffix = "-Regular";
  // The strict size comparison keeps a file named just "-Regular" from being cut down to an empty
  // stem.
  if (stem.size() > suffix.size() && stem.ends_with(suffix))
    stem.resize(stem.size() - suffix.size());
  const fs::path bold = path.parent_path() / (stem + "-Bold" + path.extension().string());
  std::string ignored;
  if (bold != path && usable(bold.string(), &ignored)) return bold.string();
  return {};
}

// Tries one place at a time for FindFontFiles. It borrows both the list of failures and the check,
// so it must not outlive either.
struct Attempt {
  std::vector<std::string>* looked_in;
  const FontCheck& usable;

  // A usable regular face from `candidate`, or empty; records each place tried.
  std::optional<FontFiles> Try(const FontCandidate& candidate, const std::string& label) {
    // An empty path is passed over without being recorded, so it does not show up in the error
    // message.
    if (candidate.regular.empty()) return std::nullopt;
    if (IsDirectory(candidate.regular)) {
      for (const std::string& file : FontsIn(candidate.regular)) {
        std::string why;
        // The list is ordered, so the first file that passes wins; failures of single files are
        // not reported, only the directory as a whole.
        if (usable(file, &why)) return FontFiles{file, BoldSibling(file, usable), {}};
      }
      looked_in->push_back(label + candidate.regular + " (no usable font inside)");
      return std::nullopt;
    }
    std::string why;
    if (!usable(candidate.regular, &why)) {
      looked_in->push_back(label + candidate.regular + (why.empty() ? "" : " (" + why + ")"));
      return std::nullopt;
    }
    std::string bold;
    std::string ignored;
    // An unusable bold file does not reject the candidate. It falls back to a sibling of the
    // regular face, and then to an empty bold path.
    if (!candidate.bold.empty() && usable(candidate.bold, &ignored)) bold = candidate.bold;
    if (bold.empty()) bold = BoldSibling(candidate.regular, usable);
    return FontFiles{candidate.regular, bold, {}};
  }
};

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += ", ";
    out += part;
  }
  // Gives the error message something readable when no place was recorded.
  return out.empty() ? "nowhere" : out;
}

}  // namespace

// Symbolic links are followed, so a link to a regular file passes. `why` is written only on
// failure and may be null.
bool FontFileExists(const std::string& path, std::string* why) {
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) return true;
  if (why) *why = fs::exists(path, ec) ? "not a regular file" : "no such file";
  return false;
}

FontSearchPaths FontSearchPaths::FromEnvironment() {
  FontSearchPaths search;
  if (const char* setting = std::getenv(kFontSettingVariable)) search.setting = setting;
  search.candidates = SystemFonts();
  return search;
}

std::vector<FontCandidate> FontSearchPaths::SystemFonts() {
  const std::string tt = "/usr/share/fonts/truetype/";
  // Order is preference: named files come before the directory scans, which walk whole trees. The
  // second entry uses a bold face for both weights when the plain one beside it is missing.
  return {
      {tt + "dejavu/DejaVuSans.ttf", tt + "dejavu/DejaVuSans-Bold.ttf"},
      {tt + "dejavu/DejaVuSans-Bold.ttf", tt + "dejavu/DejaVuSans-Bold.ttf"},
      {tt + "liberation2/LiberationSans-Regular.ttf", tt + "liberation2/LiberationSans-Bold.ttf"},
      {tt + "liberation/LiberationSans-Regular.ttf", tt + "liberation/LiberationSans-Bold.ttf"},
      {tt + "noto/NotoSans-Regular.ttf", tt + "noto/NotoSans-Bold.ttf"},
      {tt + "freefont/FreeSans.ttf", tt + "freefont/FreeSansBold.ttf"},
      {tt + "ubuntu/Ubuntu-R.ttf", tt + "ubuntu/Ubuntu-B.ttf"},
      {"/usr/share/fonts/TTF/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"},
      {"/usr/local/share/fonts", ""},
      {tt, ""},
  };
}

std::optional<FontFiles> FindFontFiles(const FontSearchPaths& search, std::string* error,
                                       const FontCheck& usable) {
  std::vector<std::string> looked_in;
  Attempt attempt{&looked_in, usable};
  const std::string setting_label = std::string(kFontSettingVariable) + "=";
  if (!search.setting.empty()) {
    if (auto found = attempt.Try({search.setting, ""}, setting_label)) return found;
  }
  for (const FontCandidate& candidate : search.candidates) {
    if (auto found = attempt.Try(candidate, "")) {
      if (!search.setting.empty()) {
        // The setting was tried first and failed, and a failed non-empty place is recorded, so the
        // front entry is the setting with its reason.
        found->warning = looked_in.front() + " is unusable; using " + found->regular;
      }
      return found;
    }
  }
  if (error) {
    *error = std::string("no font found: set ") + kFontSettingVariable +
             " to a .ttf file (looked in: " + Join(looked_in) + ")";
  }
  return std::nullopt;
}

}  // namespace dash
