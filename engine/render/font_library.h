#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/font_search.h"
#include "engine/render/render_types.h"

typedef struct _TTF_Font TTF_Font;

namespace dash {

// The game's font faces, opened per pixel size on first use and kept open.
class FontLibrary {
 public:
  static constexpr int kMaxPixelSize = 512;

  // Picks the first face along `search` that SDL_ttf can open. Null with a reason when none can.
  static std::unique_ptr<FontLibrary> Create(const FontSearchPaths& search, std::string* error);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Null when this size cannot be opened (the reason goes to SDL_GetError).
  TTF_Font* Get(int pixel_size, FontWeight weight);

  // Bounding size of the text as DrawText lays it out: lines stacked by the font's line skip.
  TextSize Measure(std::string_view utf8, float pixel_size, FontWeight weight);

  const FontFiles& Files() const { return files_; }
  // Non-empty when the setting was ignored in favour of a fallback.
  const std::string& Warning() const { return files_.warning; }

  // Whole pixel size for a requested size: rounded and capped; 0 when nothing should be drawn.
  static int PixelSizeFor(float pixel_size);
  static std::vector<std::string_view> SplitLines(std::string_view utf8);

 private:
  explicit FontLibrary(FontFiles files);

  FontFiles files_;
  std::map<std::pair<int, FontWeight>, TTF_Font*> open_;
};

}  // namespace dash
