#pragma once

#include <memory>

#include "engine/render/affine_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_runs.h"
#include "engine/render/sdl_surface_ptr.h"

namespace dash {

// A mesh's pixels under a linear map: what a picture of it is made from. Rasterising touches no
// renderer but a private one of its own, so it may run on any thread; making a texture of the
// pixels is left to the renderer's thread.
struct PictureRaster {
  // Straight-alpha ARGB pixels, or (for a software renderer) the same pixels as runs.
  SdlSurfacePtr pixels;
  std::shared_ptr<const PictureRuns> runs;
  // The picture's top-left relative to the mesh origin's pixel, and its size.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel fully covered

  // Turns what SDL's blending left on a clear ARGB8888 surface (colours times coverage, and the
  // coverage) into colours with their coverage. True when every pixel came out opaque.
  static bool StraightenAlpha(SDL_Surface& surface);
  // False when the mesh has no finite box or is wider or taller than `maxSide` pixels.
  static bool Rasterise(const Mesh& mesh, const Affine2D& linear, bool asRuns, int maxSide,
                        PictureRaster& out);
};

}  // namespace dash
