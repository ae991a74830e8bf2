#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/sdl_render_backend.h"

namespace dash {

// Renders into a memory surface with SDL's software renderer. Needs no video driver, so it
// serves screenshots, golden images and tests.
class SurfaceRenderBackend : public SdlRenderBackend {
 public:
  static constexpr int kMaxSide = 16384;

  // Null with a reason when the size is out of range or SDL cannot allocate.
  static std::unique_ptr<SurfaceRenderBackend> Create(int width, int height,
                                                      std::shared_ptr<FontLibrary> fonts,
                                                      std::string* error);
  ~SurfaceRenderBackend() override;

  // ARGB8888 pixels of the output, complete after EndFrame.
  SDL_Surface* Surface() const { return surface_; }

 private:
  SurfaceRenderBackend(SDL_Surface* surface, SDL_Renderer* renderer,
                       std::shared_ptr<FontLibrary> fonts);
  SDL_Surface* SoftwareOutput() const override { return surface_; }

  SDL_Surface* surface_;
  SDL_Renderer* ownedRenderer_;
};

}  // namespace dash
