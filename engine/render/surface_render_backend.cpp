/*
 * Pairs a memory surface with a software renderer drawing into it and hands both to a backend that
 * does not present.
 */
#include "engine/render/surface_render_backend.h"

namespace dash {

std::unique_ptr<SurfaceRenderBackend> SurfaceRenderBackend::Create(
    int width, int height, std::shared_ptr<FontLibrary> fonts, std::string* error) {
  // The limit is inclusive: a side of 16384 passes, 16385 is refused.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    if (error) {
      *error = "cannot render into " + std::to_string(width) + "x" + std::to_string(height) +
               ": each side must be 1.." + std::to_string(kMaxSide);
    }
    return nullptr;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    if (error) *error = std::string("cannot allocate the render surface: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    if (error) *error = std::string("cannot start the software renderer: ") + SDL_GetError();
    // Nothing owns the surface yet, so this path must free it.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SurfaceRenderBackend>(
      new SurfaceRenderBackend(surface, renderer, std::move(fonts)));
}

SurfaceRenderBackend::SurfaceRenderBackend(SDL_Surface* surface, SDL_Renderer* renderer,
                                           std::shared_ptr<FontLibrary> fonts)
    : SdlRenderBackend(renderer, std::move(fonts), /*presents=*/false),
      surface_(surface),
      ownedRenderer_(renderer) {}

SurfaceRenderBackend::~SurfaceRenderBackend() {
  // Textures belong to the renderer and the renderer draws into the surface, so they go in that
  // order. The base destructor runs after this body, too late to free textures.
  ReleaseTextures();
  SDL_DestroyRenderer(ownedRenderer_);
  SDL_FreeSurface(surface_);
}

}  // namespace dash
