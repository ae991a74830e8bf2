/*
 * Finds a usable face, opens it through SDL_ttf at each pixel size asked for, and measures text
 * with the result. Creation probes candidate files with SDL_ttf itself, so SDL_ttf has to be
 * started before the search. The opened handles live in a map owned by the library and stay valid
 * until it is destroyed.
 */
#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace dash {
namespace {

// The existence check runs first so that a missing path gets its own reason instead of a font
// parsing error. The probe handle is closed at once; only the answer matters.
bool OpensAsFont(const std::string& path, std::string* why) {
  if (!FontFileExists(path, why)) return false;
  TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
  if (!font) {
    if (why) *why = std::string("not a font: ") + TTF_GetError();
    return false;
  }
  TTF_CloseFont(font);
  return true;
}

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::Create(const FontSearchPaths& search,
                                                 std::string* error) {
  if (TTF_Init() != 0) {
    if (error) *error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return nullptr;
  }
  std::optional<FontFiles> files = FindFontFiles(search, error, OpensAsFont);
  if (!files) {
    // No library object exists yet to release the TTF_Init reference, so this path has to do it.
    TTF_Quit();
    return nullptr;
  }
  // The library now owns the TTF_Init reference taken above.
  return std::unique_ptr<FontLibrary>(new FontLibrary(std::move(*files)));
}

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit. Entries can be null because failed opens are stored too.
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
  TTF_Quit();
}

int FontLibrary::PixelSizeFor(float pixel_size) {
  // Sizes below half a pixel would round to zero; NaN and infinity are rejected before lround,
  // whose result for them is unspecified.
  if (!std::isfinite(pixel_size) || pixel_size < 0.5f) return 0;
  return std::min(static_cast<int>(std::lround(pixel_size)), kMaxPixelSize);
}

TTF_Font* FontLibrary::Get(int pixel_size, FontWeight weight) {
  if (pixel_size <= 0 || pixel_size > kMaxPixelSize) return nullptr;
  // Weight is part of the key even when both weights come from the regular file: each gets its own
  // handle, so the bold style set below does not leak into regular text.
  const auto key = std::make_pair(pixel_size, weight);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const bool own_bold_face = weight == FontWeight::Bold && !files_.bold.empty();
  const std::string& path = own_bold_face ? files_.bold : files_.regular;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixel_size);
  if (font && weight == FontWeight::Bold && !own_bold_face) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // A failure is remembered too, so a broken face is not reopened on every frame.
  open_.emplace(key, font);
  return font;
}

std::vector<std::string_view> FontLibrary::SplitLines(std::string_view utf8) {
  std::vector<std::string_view> lines;
  // Empty text has no lines, while "a\n" has two, the second one empty. The views point into the
  // caller's text and must not outlive it.
  if (utf8.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(utf8.substr(start));
      return lines;
    }
    lines.push_back(utf8.substr(start, end - start));
    start = end + 1;
  }
}

TextSize FontLibrary::Measure(std::string_view utf8, float pixel_size, FontWeight weight) {
  TTF_Font* font = Get(PixelSizeFor(pixel_size), weight);
  const std::vector<std::string_view> lines = SplitLines(utf8);
  if (!font || lines.empty()) return {};
  int widest = 0;
  std::string line_copy;  // SDL_ttf wants terminated strings
  for (std::string_view line : lines) {
    // An empty line adds no width but still counts towards the height below.
    if (line.empty()) continue;
    line_copy.assign(line);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, line_copy.c_str(), &width, &height) == 0)
      widest = std::max(widest, width);
  }
  // The last line contributes the full font height and the others one line skip each: three lines
  // take height + 2 * skip.
  const int height =
      TTF_FontHeight(font) + static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(font);
  return {static_cast<float>(widest), static_cast<float>(height)};
}

}  // namespace dash
