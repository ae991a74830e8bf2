#pragma once

// A world seen by a camera centred on `centre` showing 2 * `halfHeight` units, rendered offscreen
// with the software renderer at 1280 x 720 on magenta (or on a street, for the saved looks), with
// readers for where the pictures drew. The art tests put their figures on it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/render/surface_render_backend.h"
#include "engine/view/camera.h"
#include "engine/view/render_system.h"
#include "engine/view/sprite_renderer.h"
#include "game/art/street_theme.h"

namespace dash::game::test {

inline constexpr std::uint32_t kMagenta = 0xFF00FF;

struct Rgb {
  int r, g, b;
};

// The colour of pixel (x, y) of an ARGB8888 surface (a software render).
inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
  Uint32 p = 0;
  std::memcpy(&p, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
  Uint8 r, g, b;
  SDL_GetRGB(p, s->format, &r, &g, &b);
  return {r, g, b};
}

inline bool IsMagenta(Rgb c) { return c.r > 240 && c.g < 15 && c.b > 240; }
inline int Distance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class PixelStage {
 public:
  PixelStage(Vec2 centre, float halfHeight, int street, Color background)
      : centre_(centre), halfHeight_(halfHeight) {
    std::string error;
    backend_ = SurfaceRenderBackend::Create(1280, 720, nullptr, &error);
    EXPECT_TRUE(backend_) << error;
    rt.System<RenderSystem>().SetBackend(backend_.get());
    GameObject& cam = rt.CreateObject("camera");
    cam.transform().SetPosition({centre.x, centre.y, -10});
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = background;
    if (street >= 0) {
      for (float x :
           {-2 * art::kStreetTileWidth, -art::kStreetTileWidth, 0.0f, art::kStreetTileWidth}) {
        GameObject& tile = rt.CreateObject("street");
        tile.transform().SetPosition({centre.x + x, -art::kStreetGroundY, 0});
        tile.AddComponent<SpriteRenderer>(art::StreetTheme(street)).sortingLayerName = "Background";
      }
    }
  }
  ~PixelStage() { rt.System<RenderSystem>().SetBackend(nullptr); }
  PixelStage(const PixelStage&) = delete;
  PixelStage& operator=(const PixelStage&) = delete;

  // Renders one frame without moving the animators on.
  void Render() { rt.Step(1, 0); }
  void SaveAs(const std::filesystem::path& file) {
    std::string error;
    EXPECT_TRUE(backend_->SaveScreenshot(file.string(), &error)) << error;
  }
  Rgb At(int x, int y) const { return PixelAt(backend_->Surface(), x, y); }
  float PixelsPerUnit() const { return 360 / halfHeight_; }
  int Px(float x) const {
    return static_cast<int>(std::lround(640 + (x - centre_.x) * PixelsPerUnit()));
  }
  int Py(float y) const {
    return static_cast<int>(std::lround(360 - (y - centre_.y) * PixelsPerUnit()));
  }
  bool Drawn(float x, float y) const { return !IsMagenta(At(Px(x), Py(y))); }

  // The drawn (non-background) pixels: their count and box in world units.
  struct Coverage {
    int count = 0;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    float width() const { return count ? maxX - minX : 0; }
    float height() const { return count ? maxY - minY : 0; }
    float centreX() const { return (minX + maxX) / 2; }
  };
  Coverage Drawn() const {
    Coverage c;
    for (int y = 0; y < 720; ++y) {
      for (int x = 0; x < 1280; ++x) {
        if (IsMagenta(At(x, y))) continue;
        ++c.count;
        float wx = centre_.x + (static_cast<float>(x) + 0.5f - 640) / PixelsPerUnit();
        float wy = centre_.y - (static_cast<float>(y) + 0.5f - 360) / PixelsPerUnit();
        c.minX = std::min(c.minX, wx);
        c.maxX = std::max(c.maxX, wx);
        c.minY = std::min(c.minY, wy);
        c.maxY = std::max(c.maxY, wy);
      }
    }
    return c;
  }
  // Drawn pixels whose mirror image about world x = `axis` in `other` is not drawn, and the drawn
  // total.
  std::pair<int, int> MirrorMismatch(const PixelStage& other, float axis) const {
    int mismatch = 0, total = 0;
    for (int y = 0; y < 720; y += 2) {
      for (int x = 0; x < 1280; x += 2) {
        bool here = !IsMagenta(At(x, y));
        int mx = 2 * Px(axis) - x - 1;
        bool there = mx >= 0 && mx < 1280 && !IsMagenta(other.At(mx, y));
        total += here;
        mismatch += here != there;
      }
    }
    return {mismatch, total};
  }
  // Pixels that differ between this and `other` in a world box.
  int Changed(const PixelStage& other, Vec2 min, Vec2 max) const {
    int changed = 0;
    for (int y = Py(max.y); y < Py(min.y); ++y) {
      for (int x = Px(min.x); x < Px(max.x); ++x) {
        if (x < 0 || y < 0 || x >= 1280 || y >= 720) continue;
        changed += Distance(At(x, y), other.At(x, y)) > 24;
      }
    }
    return changed;
  }

  Runtime rt;

 private:
  std::unique_ptr<SurfaceRenderBackend> backend_;
  Vec2 centre_;
  float halfHeight_;
};

}  // namespace dash::game::test
