#include "engine/render/picture_raster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/picture_cache.h"
#include "engine/render/triangle_runs.h"

namespace dash {

bool PictureRaster::StraightenAlpha(SDL_Surface& surface) {
  // Blending the texture later multiplies its colour by its alpha again, so divide it out here.
  // SDL's blend leaves a translucent shape over an opaque one a level or two short of opaque
  // (more with each layer): such a pixel is opaque, and its colour already what the shapes make.
  bool opaque = true;
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = p >> 24;
      if (a >= PictureCache::kSolidAlpha) {
        row[x] = p | 0xFF000000u;
        continue;
      }
      opaque = false;
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      auto unmultiply = [a](Uint32 channel) {
        return std::min<Uint32>(255, (channel * 255 + a / 2) / a);
      };
      row[x] = (a << 24) | (unmultiply((p >> 16) & 0xFF) << 16) |
               (unmultiply((p >> 8) & 0xFF) << 8) | unmultiply(p & 0xFF);
    }
  }
  return opaque;
}

bool PictureRaster::Rasterise(const Mesh& mesh, const Affine2D& linear, bool asRuns, int maxSide,
                              PictureRaster& out) {
  MeshBounds box;
  if (!PictureCache::PixelBounds(mesh, linear, box)) return false;
  const int left = static_cast<int>(std::floor(box.min_x));
  const int top = static_cast<int>(std::floor(box.min_y));
  const int width = static_cast<int>(std::ceil(box.max_x)) - left;
  const int height = static_cast<int>(std::ceil(box.max_y)) - top;
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return false;

  // The same software rasteriser that draws triangles on screen, into a clear surface: what it
  // leaves is the mesh's colour times its coverage, and the coverage.
  SdlSurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return false;
  SDL_Renderer* raster = SDL_CreateSoftwareRenderer(surface.get());
  if (!raster) return false;
  SDL_SetRenderDrawBlendMode(raster, SDL_BLENDMODE_BLEND);
  const std::vector<MeshVertex>& vertices = mesh.Vertices();
  std::vector<float> xy(vertices.size() * 2);
  std::vector<SDL_Color> colors(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Point p = linear.Apply({vertices[i].x, vertices[i].y});
    xy[2 * i] = p.x - static_cast<float>(left);
    xy[2 * i + 1] = p.y - static_cast<float>(top);
    const Color& c = vertices[i].color;
    colors[i] = {c.R8(), c.G8(), c.B8(), c.A8()};
  }
  RenderTriangles(raster, xy, colors, mesh.Indices());
  SDL_RenderFlush(raster);
  SDL_DestroyRenderer(raster);

  const bool opaque = StraightenAlpha(*surface);
  out.left = left;
  out.top = top;
  out.width = width;
  out.height = height;
  out.opaque = opaque;
  if (asRuns) {
    out.runs = std::make_shared<const PictureRuns>(*surface);
    out.pixels.reset();
  } else {
    out.runs.reset();
    out.pixels = std::move(surface);
  }
  return true;
}

}  // namespace dash
