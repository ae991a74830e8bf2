/*
 * Cuts an ARGB surface into runs of kept pixels and draws them back a run at a time. The
 * constructor scans each row once and fills three arrays that refer to one another by index:
 * rowStart_ leads to a row's runs, and each run leads to its pixels. FindSolid then reads those
 * runs for an opaque block, while Blit and AllPixels walk the same arrays. Nothing changes the
 * arrays after construction, so the indexes stay valid for the object's life.
 */
#include "engine/render/picture_runs.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace dash {
namespace {

// SDL's blend of a translucent source pixel over a destination pixel, red and blue side by side.
std::uint32_t Blend(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t alpha = s >> 24;
  std::uint32_t s1 = s & 0xff00ff;
  std::uint32_t d1 = d & 0xff00ff;
  // A negative difference wraps in unsigned arithmetic, and the mask drops the stray bits. With s
  // = 0x80ff0000 over d = 0xff000000, alpha is 128 and red becomes 0xff0000 * 128 >> 8 = 0x7f8000,
  // masked to 0x7f0000, which is 127.
  d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
  const std::uint32_t s2 = s & 0xff00;
  std::uint32_t d2 = d & 0xff00;
  d2 = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
  const std::uint32_t dalpha = alpha + ((d >> 24) * (alpha ^ 0xff) >> 8);
  return d1 | d2 | (dalpha << 24);
}

}  // namespace

PictureRuns::PictureRuns(const SDL_Surface& surface)
    : width_(surface.w), height_(surface.h) {
  rowStart_.reserve(static_cast<std::size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface.pixels) +
                                                             y * surface.pitch);
    rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
    int x = 0;
    while (x < width_) {
      const std::uint32_t alpha = row[x] >> 24;
      if (alpha == 0) {
        ++x;
        continue;
      }
      // A run is either all opaque or all partly covered, so Blit chooses between copy and blend
      // once per run. Alphas 0, 255, 255, 90 give a covered run at 1 of length 2 and a blended one
      // at 3 of length 1.
      const bool covered = alpha == 255;
      const int start = x;
      while (x < width_ && (row[x] >> 24) != 0 && ((row[x] >> 24) == 255) == covered) ++x;
      runs_.push_back({static_cast<std::uint32_t>(pixels_.size()), start, x - start, covered});
      pixels_.insert(pixels_.end(), row + start, row + x);
    }
  }
  // Closes the last row: row y owns the runs from rowStart_[y] up to rowStart_[y + 1], and an
  // empty row has two equal entries.
  rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
  FindSolid();
}

void PictureRuns::FindSolid() {
  // A row joins the block while the stretch all its rows cover stays at least half the picture
  // wide: that finds the opaque body of a backdrop, which may stand in for a cleared screen.
  auto wide = [this](int from, int to) { return width_ > 0 && 2 * (to - from) >= width_; };
  Box block;
  for (int y = 0; y <= height_; ++y) {
    // The row's longest covered run; none past the last row, which ends the last block.
    int from = 0;
    int to = 0;
    for (std::uint32_t r = rowStart_[y]; y < height_ && r < rowStart_[y + 1]; ++r) {
      const Run& run = runs_[r];
      if (run.covered && run.length > to - from) {
        from = run.start;
        to = run.start + run.length;
      }
    }
    // In a picture 100 wide, a block covering 10 to 90 meets a row covering 20 to 95: they share
    // 20 to 90, and 2 * 70 >= 100, so the block narrows to that and gains a row. Otherwise it
    // ends, and this row may start the next.
    if (block.h > 0) {
      const int left = std::max(block.x, from);
      const int right = std::min(block.x + block.w, to);
      if (wide(left, right)) {
        block = {left, block.y, right - left, block.h + 1};
        continue;
      }
      if (block.w * block.h > solid_.w * solid_.h) solid_ = block;
      block = {};
    }
    if (y < height_ && wide(from, to)) block = {from, y, to - from, 1};
  }
}

std::vector<std::uint32_t> PictureRuns::AllPixels() const {
  std::vector<std::uint32_t> all(static_cast<std::size_t>(width_) * height_, 0);
  for (int y = 0; y < height_; ++y) {
    for (std::uint32_t r = rowStart_[y]; r < rowStart_[y + 1]; ++r) {
      const Run& run = runs_[r];
      std::copy_n(pixels_.begin() + run.offset, run.length,
                  all.begin() + static_cast<std::ptrdiff_t>(y) * width_ + run.start);
    }
  }
  return all;
}

std::size_t PictureRuns::Bytes() const {
  return pixels_.size() * sizeof(std::uint32_t) + runs_.size() * sizeof(Run) +
         rowStart_.size() * sizeof(std::uint32_t);
}

bool PictureRuns::CanBlitOnto(const SDL_Surface& output) {
  return output.format && (output.format->format == SDL_PIXELFORMAT_ARGB8888 ||
                           output.format->format == SDL_PIXELFORMAT_RGB888);
}

void PictureRuns::Blit(SDL_Surface& output, int x, int y, const SDL_Rect& clip) const {
  const int left = std::max({clip.x, x, 0});
  const int right = std::min({clip.x + clip.w, x + width_, output.w});
  const int top = std::max({clip.y, y, 0});
  const int bottom = std::min({clip.y + clip.h, y + height_, output.h});
  if (left >= right || top >= bottom) return;
  if (SDL_MUSTLOCK(&output) && SDL_LockSurface(&output) != 0) return;
  for (int oy = top; oy < bottom; ++oy) {
    const int py = oy - y;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(output.pixels) +
                                                 oy * output.pitch);
    for (std::uint32_t r = rowStart_[py]; r < rowStart_[py + 1]; ++r) {
      const Run& run = runs_[r];
      // Runs count from the picture's left edge, so the limits are shifted by x: at x = -10 with
      // left = 0, a run starting at 4 is drawn from picture column 10, six pixels in.
      const int from = std::max(run.start, left - x);
      const int to = std::min(run.start + run.length, right - x);
      if (from >= to) continue;
      const std::uint32_t* source = pixels_.data() + run.offset + (from - run.start);
      std::uint32_t* target = row + (x + from);
      const int count = to - from;
      if (run.covered) {
        std::memcpy(target, source, sizeof(std::uint32_t) * count);
      } else {
        for (int i = 0; i < count; ++i) target[i] = Blend(source[i], target[i]);
      }
    }
  }
  if (SDL_MUSTLOCK(&output)) SDL_UnlockSurface(&output);
}

}  // namespace dash
