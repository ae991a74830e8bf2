/*
 * Gives SDL surfaces a single owner that frees them through SDL_FreeSurface.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace dash {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace dash
