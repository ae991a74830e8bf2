#include "engine/render/picture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/render/sdl_surface_ptr.h"
#include "engine/render/triangle_runs.h"

namespace dash {

std::size_t PictureCache::KeyHash::operator()(const Key& key) const {
  std::size_t h = std::hash<std::uint64_t>{}(key.revision);
  for (float f : {key.a, key.b, key.c, key.d}) {
    h ^= std::hash<std::uint32_t>{}(std::bit_cast<std::uint32_t>(f)) + 0x9e3779b97f4a7c15ull +
         (h << 6) + (h >> 2);
  }
  return h;
}

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
              std::string_view(info.name) == "software";
}

PictureCache::~PictureCache() { Clear(); }

PictureCache::Picture* PictureCache::Find(const Mesh& mesh, const Affine2D& toPixels) {
  if (!renderer_) return nullptr;
  // 0.0f and -0.0f scale alike.
  const Key key{mesh.Revision(), toPixels.a() + 0.0f, toPixels.b() + 0.0f, toPixels.c() + 0.0f,
                toPixels.d() + 0.0f};
  if (auto it = pictures_.find(key); it != pictures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.picture;
  }
  // A mesh that says it lasts joins at once; others once they are seen again (twice in one frame
  // is one drawing of several copies, a row of tiles, worth it too).
  if (!mesh.Lasting()) {
    auto [seen, first] = sightings_.try_emplace(key, frame_);
    if (first) return nullptr;
    sightings_.erase(seen);
  }
  Entry entry;
  if (!Build(mesh, Affine2D(key.a, key.b, key.c, key.d, 0, 0), entry.picture)) return nullptr;
  entry.lastUsed = frame_;
  entry.bytes = entry.picture.runs ? entry.picture.runs->Bytes()
                                   : static_cast<std::size_t>(entry.picture.width) *
                                         entry.picture.height * 4;
  MakeRoomFor(entry.bytes);
  bytes_ += entry.bytes;
  return &(pictures_[key] = entry).picture;
}

bool PictureCache::PixelBounds(const Mesh& mesh, const Affine2D& toPixels, MeshBounds& out) {
  const MeshBounds& bounds = mesh.Bounds();
  out.min_x = std::numeric_limits<float>::infinity();
  out.min_y = out.min_x;
  out.max_x = -out.min_x;
  out.max_y = -out.min_x;
  for (Point corner : {Point{bounds.min_x, bounds.min_y}, Point{bounds.max_x, bounds.min_y},
                       Point{bounds.max_x, bounds.max_y}, Point{bounds.min_x, bounds.max_y}}) {
    const Point p = toPixels.Apply(corner);
    out.min_x = std::min(out.min_x, p.x);
    out.min_y = std::min(out.min_y, p.y);
    out.max_x = std::max(out.max_x, p.x);
    out.max_y = std::max(out.max_y, p.y);
  }
  out.empty = false;
  return std::isfinite(out.min_x) && std::isfinite(out.min_y) && std::isfinite(out.max_x) &&
         std::isfinite(out.max_y);
}

bool PictureCache::Build(const Mesh& mesh, const Affine2D& linear, Picture& out) const {
  MeshBounds box;
  if (!PixelBounds(mesh, linear, box)) return false;
  const int left = static_cast<int>(std::floor(box.min_x));
  const int top = static_cast<int>(std::floor(box.min_y));
  const int width = static_cast<int>(std::ceil(box.max_x)) - left;
  const int height = static_cast<int>(std::ceil(box.max_y)) - top;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;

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

  // Blending the texture later multiplies its colour by its alpha again, so divide it out here.
  bool opaque = true;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = p >> 24;
      if (a == 255) continue;
      opaque = false;
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      auto unmultiply = [a](Uint32 channel) { return std::min<Uint32>(255, (channel * 255 + a / 2) / a); };
      row[x] = (a << 24) | (unmultiply((p >> 16) & 0xFF) << 16) |
               (unmultiply((p >> 8) & 0xFF) << 8) | unmultiply(p & 0xFF);
    }
  }
  out = {nullptr, nullptr, left, top, width, height, opaque};
  if (software_) {
    out.runs = std::make_shared<const PictureRuns>(*surface);
    return true;
  }
  out.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  width, height);
  if (!out.texture) return false;
  if (SDL_UpdateTexture(out.texture, nullptr, surface->pixels, surface->pitch) != 0) {
    SDL_DestroyTexture(out.texture);
    return false;
  }
  SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  return true;
}

SDL_Texture* PictureCache::TextureOf(Picture& picture) const {
  if (!picture.texture && picture.runs) {
    const PictureRuns& runs = *picture.runs;
    picture.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, runs.Width(), runs.Height());
    if (!picture.texture) return nullptr;
    const std::vector<std::uint32_t> pixels = runs.AllPixels();
    SDL_UpdateTexture(picture.texture, nullptr, pixels.data(), runs.Width() * 4);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  }
  return picture.texture;
}

void PictureCache::Release(Entry& entry) {
  if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
  entry.picture.texture = nullptr;
  entry.picture.runs.reset();
  bytes_ -= entry.bytes;
}

void PictureCache::MakeRoomFor(std::size_t bytes) {
  while (bytes_ + bytes > kByteBudget && !pictures_.empty()) {
    auto oldest = pictures_.begin();
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
      if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    Release(oldest->second);
    pictures_.erase(oldest);
  }
}

void PictureCache::NextFrame() {
  ++frame_;
  // Once a second is often enough to sweep.
  if (frame_ % 60 != 0) return;
  std::erase_if(sightings_, [this](const auto& s) { return frame_ - s.second > kRecallFrames; });
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (frame_ - it->second.lastUsed <= kKeepFrames) {
      ++it;
      continue;
    }
    Release(it->second);
    it = pictures_.erase(it);
  }
}

void PictureCache::Clear() {
  for (auto& [key, entry] : pictures_) Release(entry);
  pictures_.clear();
  sightings_.clear();
}

}  // namespace dash
