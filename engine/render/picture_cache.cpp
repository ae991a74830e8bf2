/*
 * Turns meshes into reusable pictures and decides when one is worth making and when it goes. Find
 * looks a key up in pictures_, then in waiting_ and sightings_, and either rasterises at once or
 * hands the mesh to the worker. Both ways end in Finish, which makes the picture drawable, and
 * Keep, which stores it within the budget. NextFrame advances frame_, the clock behind every age
 * here, and collects the worker's results.
 */
#include "engine/render/picture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace dash {

// Hashes the bit patterns of the floats, while keys compare by value. The two agree on zero only
// because Find normalises -0.0f before building a key.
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
  // Without this check a mesh drawn again while the worker is busy would be submitted a second
  // time.
  if (waiting_.contains(key)) return nullptr;
  // A mesh that says it lasts joins at once; others once they are seen again (twice in one frame
  // is one drawing of several copies, a row of tiles, worth it too).
  if (!mesh.Lasting()) {
    auto [seen, first] = sightings_.try_emplace(key, frame_);
    if (first) return nullptr;
    sightings_.erase(seen);
  }
  // Translation is zero, so the picture's left and top come out relative to the mesh origin and
  // one picture serves every position.
  const Affine2D linear(key.a, key.b, key.c, key.d, 0, 0);
  if (worker_) {
    waiting_.emplace(key, nextTicket_);
    worker_->Submit(nextTicket_++, mesh, linear);
    return nullptr;
  }
  PictureRaster raster;
  Picture picture;
  if (!PictureRaster::Rasterise(mesh, linear, software_, kMaxSide, raster) ||
      !Finish(std::move(raster), picture)) {
    return nullptr;
  }
  return &Keep(key, picture);
}

// Room is made before the entry goes in, so a new picture is never evicted by its own arrival. The
// reference holds until that entry is erased. A 100 by 50 texture counts as 20,000 bytes.
PictureCache::Picture& PictureCache::Keep(const Key& key, const Picture& picture) {
  Entry entry;
  entry.picture = picture;
  entry.lastUsed = frame_;
  entry.bytes = picture.runs ? picture.runs->Bytes()
                             : static_cast<std::size_t>(picture.width) * picture.height * 4;
  MakeRoomFor(entry.bytes);
  bytes_ += entry.bytes;
  return (pictures_[key] = entry).picture;
}

void PictureCache::RasteriseInBackground() {
#ifndef __EMSCRIPTEN__
  if (renderer_ && !worker_) worker_ = std::make_unique<PictureWorker>(software_, kMaxSide);
#endif
  // A page has no threads: it makes each picture in the frame that first needs it.
}

void PictureCache::AwaitBackground() {
  if (!worker_) return;
  worker_->AwaitAll();
  TakeInFinished();
}

void PictureCache::TakeInFinished() {
  if (!worker_) return;
  for (PictureWorker::Done& done : worker_->TakeFinished()) {
    // A ticket no longer waited for was asked before a Clear.
    auto it = std::find_if(waiting_.begin(), waiting_.end(),
                           [&](const auto& w) { return w.second == done.ticket; });
    if (it == waiting_.end()) continue;
    const Key key = it->first;
    // Erased even when the raster failed, so that a later Find can ask for this key again.
    waiting_.erase(it);
    Picture picture;
    if (done.made && Finish(std::move(done.raster), picture)) Keep(key, picture);
  }
}

bool PictureCache::PixelBounds(const Mesh& mesh, const Affine2D& toPixels, MeshBounds& out) {
  const MeshBounds& bounds = mesh.Bounds();
  out.min_x = std::numeric_limits<float>::infinity();
  out.min_y = out.min_x;
  out.max_x = -out.min_x;
  out.max_y = -out.min_x;
  // All four corners are needed: under a rotation any of them may become the leftmost or topmost.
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

// Runs on the cache's side rather than the worker's, because creating a texture uses the renderer.
// Runs need no texture yet; TextureOf makes one if asked.
bool PictureCache::Finish(PictureRaster raster, Picture& out) const {
  out = {};
  out.runs = std::move(raster.runs);
  out.left = raster.left;
  out.top = raster.top;
  out.width = raster.width;
  out.height = raster.height;
  out.opaque = raster.opaque;
  if (out.runs) return true;
  if (!raster.pixels) return false;
  const SDL_Surface& pixels = *raster.pixels;
  out.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  out.width, out.height);
  if (!out.texture) return false;
  if (SDL_UpdateTexture(out.texture, nullptr, pixels.pixels, pixels.pitch) != 0) {
    SDL_DestroyTexture(out.texture);
    out.texture = nullptr;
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

// Frees what the entry holds and takes its size off bytes_, but leaves it in the map; the caller
// must erase it, or a later Find would return an empty picture.
void PictureCache::Release(Entry& entry) {
  if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
  entry.picture.texture = nullptr;
  entry.picture.runs.reset();
  bytes_ -= entry.bytes;
}

void PictureCache::MakeRoomFor(std::size_t bytes) {
  // Stops at an empty map too, so a request larger than the whole budget cannot loop forever.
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
  // Advanced first, so pictures taken in below are stamped with the new frame.
  ++frame_;
  TakeInFinished();
  // Once a second is often enough to sweep.
  if (frame_ % 60 != 0) return;
  // Ages are tested only at sweeps, so entries can outlive their limit: a sighting from frame 1 is
  // 119 frames old at frame 120 and stays, then goes at frame 180.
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
  // Forgetting the tickets makes TakeInFinished drop work still at the worker. nextTicket_ keeps
  // counting, so an old result cannot match a new request.
  waiting_.clear();
}

}  // namespace dash
