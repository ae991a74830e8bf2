#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/affine_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_runs.h"
#include "engine/render/picture_worker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dash {

// Meshes that are drawn the same way again and again (a street's background, a panel, a button,
// a figure's pose) rasterised once into a picture, so that drawing them again is one copy. A mesh
// drawn the same way is the same content (its revision) under the same scale and rotation; the
// position may differ and is rounded to whole pixels. A mesh built to last (a sprite, a cached
// pose) joins at once, any other on its second sighting within a short while, so meshes built
// afresh every frame or drawn at a changing size never cost a picture. A picture draws the pixels
// its triangles would, to a level of rounding, its edges within half a pixel. Pictures unused for
// a while go, and the oldest go first beyond a memory budget. A window's cache may rasterise on a
// worker thread instead (see RasteriseInBackground).
class PictureCache {
 public:
  static constexpr int kMinTriangles = 12;         // fewer: drawing the triangles is as cheap
  static constexpr std::size_t kByteBudget = 192u << 20;
  static constexpr int kMaxSide = 4096;
  static constexpr std::uint64_t kRecallFrames = 120;  // a second sighting within this joins
  static constexpr std::uint64_t kKeepFrames = 600;    // unused this long: let go
  // A rasterised pixel at least this opaque counts as opaque (see PictureRaster).
  static constexpr std::uint32_t kSolidAlpha = 252;

  struct Picture {
    // For a software renderer the pixels stay in memory as runs (see PictureRuns), blitted
    // straight onto its surface; a texture is made only for a tinted drawing. Other renderers
    // get a texture.
    std::shared_ptr<const PictureRuns> runs;
    SDL_Texture* texture = nullptr;
    // The picture's top-left relative to the mesh origin's pixel, and its size.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully covered: may be copied without blending
  };

  explicit PictureCache(SDL_Renderer* renderer);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture of `mesh` under `toPixels` (its translation ignored), or null when the mesh is
  // not (yet) worth one: then draw its triangles.
  Picture* Find(const Mesh& mesh, const Affine2D& toPixels);
  // The picture as a texture of the renderer (made on first need); null when SDL cannot.
  SDL_Texture* TextureOf(Picture& picture) const;
  // The box around a mesh's bounds under `toPixels`; false when it is not finite.
  static bool PixelBounds(const Mesh& mesh, const Affine2D& toPixels, MeshBounds& out);

  // From now on pictures are rasterised on a worker thread, and a mesh's triangles are drawn
  // until its picture has come back: no frame waits for a picture, and which frame first copies
  // one depends on the worker's speed. For a window, whose first frame should come at once;
  // screenshots and tests keep building in the frame, so the same frames draw the same pixels.
  void RasteriseInBackground();
  // Waits for the worker to finish every picture asked of it so far and takes them in.
  void AwaitBackground();
  // Counts frames, takes in the pictures the worker has finished (making their textures) and
  // lets go of what has not been drawn for a while.
  void NextFrame();
  void Clear();

  bool Software() const { return software_; }
  std::size_t Size() const { return pictures_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Key {
    std::uint64_t revision;
    float a, b, c, d;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Picture picture;
    std::uint64_t lastUsed = 0;
    std::size_t bytes = 0;
  };

  // Makes the picture of a raster: a texture for renderers other than the software one.
  bool Finish(PictureRaster raster, Picture& out) const;
  Picture& Keep(const Key& key, const Picture& picture);
  void TakeInFinished();
  void Release(Entry& entry);
  // Lets the least recently drawn go until `bytes` more fit in the budget.
  void MakeRoomFor(std::size_t bytes);

  SDL_Renderer* renderer_;
  bool software_ = false;  // SDL's software renderer: pictures stay in memory as runs
  std::uint64_t frame_ = 0;
  std::size_t bytes_ = 0;
  std::unordered_map<Key, Entry, KeyHash> pictures_;
  std::unordered_map<Key, std::uint64_t, KeyHash> sightings_;  // frame first seen
  std::unique_ptr<PictureWorker> worker_;
  std::unordered_map<Key, std::uint64_t, KeyHash> waiting_;  // at the worker, by ticket
  std::uint64_t nextTicket_ = 1;
};

}  // namespace dash
