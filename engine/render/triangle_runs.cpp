/*
 * Splits the triangles into runs of equal opacity and draws each run with one call, in the order
 * given, so overlapping triangles still stack as listed.
 */
#include "engine/render/triangle_runs.h"

namespace dash {

void RenderTriangles(SDL_Renderer* renderer, const std::vector<float>& xy,
                     const std::vector<SDL_Color>& colors, const std::vector<std::uint32_t>& indices) {
  // One translucent corner is enough to need blending, as alpha is interpolated across the
  // triangle.
  auto opaque = [&](std::size_t triangle) {
    const std::uint32_t* t = &indices[3 * triangle];
    return colors[t[0]].a == 255 && colors[t[1]].a == 255 && colors[t[2]].a == 255;
  };
  const std::size_t triangles = indices.size() / 3;
  if (triangles == 0) return;
  std::size_t runStart = 0;
  bool runOpaque = opaque(0);
  // Goes one step past the end to flush the last run: opaque, opaque, translucent draws triangles
  // 0 and 1 unblended at t = 2, then triangle 2 blended at t = 3.
  for (std::size_t t = 1; t <= triangles; ++t) {
    if (t < triangles && opaque(t) == runOpaque) continue;
    SDL_SetRenderDrawBlendMode(renderer, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometryRaw(renderer, nullptr, xy.data(), 2 * sizeof(float), colors.data(),
                          sizeof(SDL_Color), nullptr, 0, static_cast<int>(colors.size()),
                          indices.data() + 3 * runStart, static_cast<int>(3 * (t - runStart)),
                          sizeof(std::uint32_t));
    if (t < triangles) {
      runStart = t;
      runOpaque = !runOpaque;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace dash
