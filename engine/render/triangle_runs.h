#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace dash {

// Draws indexed triangles of per-vertex colours (`xy` holds x, y per vertex) through `renderer`,
// blended, and leaves its draw blend mode at blending. SDL's software renderer blends each
// blended triangle through a surface of its own, while an unblended one is written straight: runs
// of opaque triangles go unblended, which draws the same pixels at a fraction of the cost.
void RenderTriangles(SDL_Renderer* renderer, const std::vector<float>& xy,
                     const std::vector<SDL_Color>& colors, const std::vector<std::uint32_t>& indices);

}  // namespace dash
