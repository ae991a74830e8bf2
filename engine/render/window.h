#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/sdl_render_backend.h"

namespace dash {

// Where a window sits when it is not fullscreen, and whether it is.
struct WindowPlacement {
  int width = 1280;
  int height = 720;
  bool hasPosition = false;  // false: centred on the first screen
  int x = 0;
  int y = 0;
  bool fullscreen = false;
};

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  // Used only when some screen shows the window's middle there; otherwise centred.
  bool hasPosition = false;
  int x = 0;
  int y = 0;
  bool fullscreen = false;
  bool vsync = true;
  // Also forced by DASH_SOFTWARE_RENDER=1. SDL_RENDER_DRIVER, when set, picks the driver.
  bool software_renderer = false;
};

// The game window with its renderer and backend. Resizable; F11 toggles fullscreen.
class Window {
 public:
  // Null with a message when there is no display (the message suggests --headless).
  static std::unique_ptr<Window> Create(const WindowOptions& options,
                                        std::shared_ptr<FontLibrary> fonts, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SdlRenderBackend& Backend() { return *backend_; }
  // Name of the SDL render driver in use ("software", "opengl", ...).
  std::string RendererName() const;
  // The refresh rate of the window's display in Hz; 60 when the display does not say.
  int RefreshRate() const;

  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  // Handles window keys (F11) and follows moves and resizes. True when the event was used up.
  bool HandleEvent(const SDL_Event& event);
  // The size and place it has out of fullscreen (kept while fullscreen), and whether it is.
  WindowPlacement Placement() const;

  // The renderer's output in pixels; differs from the window size on high-density screens.
  PixelSize DrawableSize() const;
  // Window coordinates (as in mouse and touch events) to viewport pixels.
  ViewportPoint WindowToViewport(float window_x, float window_y) const;

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);

  void RememberWindowedPlacement();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  WindowPlacement windowed_;
  std::unique_ptr<SdlRenderBackend> backend_;
};

}  // namespace dash
