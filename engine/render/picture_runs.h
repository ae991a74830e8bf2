#pragma once

#include <cstdint>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace dash {

// A picture's pixels (ARGB, straight alpha) with each row cut into runs: covered runs are copied
// whole, partly covered ones blended pixel by pixel, and the empty space around a figure is
// skipped. Blitting it onto a software renderer's surface costs about what its covered pixels
// do, where SDL's own blit of a translucent surface costs every pixel of its box.
class PictureRuns {
 public:
  // Takes the pixels of `surface` (ARGB8888); only those with some coverage are kept.
  explicit PictureRuns(const SDL_Surface& surface);

  // Whether Blit can draw onto `output` (32-bit pixels with red, green and blue in the low three
  // bytes, as SDL's ARGB8888 and RGB888 surfaces have them).
  static bool CanBlitOnto(const SDL_Surface& output);
  // Draws the picture with its top-left at (x, y) of `output`, inside `clip`, blending as SDL
  // blends a translucent surface.
  void Blit(SDL_Surface& output, int x, int y, const SDL_Rect& clip) const;

  // A rectangle of the picture (relative to its top-left) with every pixel opaque: the largest
  // block of rows that share one covered stretch. Empty (w = 0) when there is none.
  struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
  };
  const Box& Solid() const { return solid_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Every pixel of the picture, the empty ones as 0, row after row.
  std::vector<std::uint32_t> AllPixels() const;
  std::size_t Bytes() const;

 private:
  struct Run {
    std::uint32_t offset;  // of its first pixel in pixels_
    std::int32_t start;
    std::int32_t length;
    bool covered;  // every pixel opaque
  };

  void FindSolid();

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;  // the runs' pixels, one run after another
  std::vector<Run> runs_;
  std::vector<std::uint32_t> rowStart_;  // first run of each row, and one past the last row's
  Box solid_;
};

}  // namespace dash
