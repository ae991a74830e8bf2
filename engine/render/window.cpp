/*
 * Opens a window with a renderer and a drawing backend on it, then follows its state. Create
 * starts the video subsystem, checks the driver, makes the window and tries renderers in order of
 * preference, undoing the earlier steps when one fails. The finished Window owns them all and
 * releases them in reverse. HandleEvent has to see the window's events, because moves and resizes
 * there update the placement that Placement reports. Points are converted from window units to
 * output pixels and then into the letterboxed viewport.
 */
#include "engine/render/window.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace dash {
namespace {

std::string NoDisplay(const std::string& detail) {
  return "no display: cannot open a window (" + detail +
         "); run with --headless to play without one";
}

// Only the exact value 1 counts: unset, empty, 0 and true all read as off.
bool EnvironmentFlag(const char* name) {
  const char* value = std::getenv(name);
  return value && std::string_view(value) == "1";
}

// SDL 2.26 quietly falls back to an invisible driver when no display answers. Only accept
// those when they were asked for by name.
bool IsUnrequestedInvisibleDriver() {
  const char* current = SDL_GetCurrentVideoDriver();
  if (!current) return true;
  if (std::strcmp(current, "offscreen") != 0 && std::strcmp(current, "dummy") != 0) return false;
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // The hint may be a comma-separated list, so the driver's name is searched for within it:
  // "x11,offscreen" accepts offscreen.
  return !requested || std::string_view(requested).find(current) == std::string_view::npos;
}

int SoftwareDriverIndex() {
  const int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0) {
      return i;
    }
  }
  return -1;
}

// Tries three pairs of driver index and flags and returns the first renderer that opens. When none
// does, `failure` holds the error of the last attempt.
SDL_Renderer* CreateRenderer(SDL_Window* window, const WindowOptions& options,
                             std::string* failure) {
  const bool software = options.software_renderer || EnvironmentFlag("DASH_SOFTWARE_RENDER");
  if (software) {
    // Otherwise SDL presents the software image through a hidden GPU renderer, which defeats
    // the point (and loads the GL stack) when software rendering was asked for.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  const char* driver = std::getenv("SDL_RENDER_DRIVER");
  const bool driver_chosen = driver && *driver;
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  const int software_index = SoftwareDriverIndex();

  struct Attempt {
    int index;
    Uint32 flags;
  };
  // By default hardware with vsync, hardware without it, then software. An index of -1 leaves the
  // choice of driver to SDL.
  Attempt attempts[3] = {{-1, SDL_RENDERER_ACCELERATED | vsync},
                         {-1, SDL_RENDERER_ACCELERATED},
                         {software_index, SDL_RENDERER_SOFTWARE}};
  // A request for software outranks a driver named in the environment.
  if (software) {
    attempts[0] = {software_index, SDL_RENDERER_SOFTWARE | vsync};
    attempts[1] = {software_index, SDL_RENDERER_SOFTWARE};
  } else if (driver_chosen) {
    // No capability flags, so SDL takes the named driver.
    attempts[0] = {-1, vsync};
    // The third attempt is left as it was, so a named driver that will not open still falls back
    // to software.
    attempts[1] = {-1, 0};
  }
  for (const Attempt& attempt : attempts) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, attempt.index, attempt.flags)) {
      return renderer;
    }
    *failure = SDL_GetError();
  }
  return nullptr;
}

// A place is kept only if some screen shows the window's middle there (a screen may have gone).
bool OnSomeScreen(const WindowOptions& o) {
  // At x = 1800 and 800 wide the middle is at 2200, off a lone 1920-wide screen starting at 0, so
  // the place is dropped; at x = 1400 it is 1800, which fits across.
  const SDL_Point middle{o.x + o.width / 2, o.y + o.height / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options,
                                       std::shared_ptr<FontLibrary> fonts, std::string* error) {
  std::string ignored;
  // Lets the failure paths below write their reason without checking for null.
  if (!error) error = &ignored;
  if (options.width <= 0 || options.height <= 0) {
    *error = "cannot open a window of " + std::to_string(options.width) + "x" +
             std::to_string(options.height);
    return nullptr;
  }
  // SDL counts these calls, so each later failure here pairs this one with a quit, as the
  // destructor does after success.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = NoDisplay(SDL_GetError());
    return nullptr;
  }
  if (IsUnrequestedInvisibleDriver()) {
    const char* current = SDL_GetCurrentVideoDriver();
    *error = NoDisplay(std::string("only the invisible '") + (current ? current : "?") +
                       "' video driver is available; set SDL_VIDEODRIVER=offscreen to use it");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const bool placed = options.hasPosition && OnSomeScreen(options);
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), placed ? options.x : static_cast<int>(SDL_WINDOWPOS_CENTERED),
      placed ? options.y : static_cast<int>(SDL_WINDOWPOS_CENTERED), options.width, options.height,
      flags);
  if (!window) {
    *error = NoDisplay(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::string failure;
  SDL_Renderer* renderer = CreateRenderer(window, options, &failure);
  if (!renderer) {
    *error = NoDisplay("no renderer: " + failure);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // From here the destructor cleans up; the window and renderer must not be freed by hand any
  // more.
  std::unique_ptr<Window> made(new Window(window, renderer, std::move(fonts)));
  // A window opened fullscreen comes back out of it at the size it was asked for.
  made->windowed_ = {options.width, options.height, placed, options.x, options.y, false};
  // For a plain window this replaces the requested numbers with those SDL granted. Fullscreen, it
  // returns early and the requested ones stay.
  made->RememberWindowedPlacement();
  return made;
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : window_(window),
      renderer_(renderer),
      backend_(std::make_unique<SdlRenderBackend>(renderer, std::move(fonts), true)) {
  // The first frame (and any after a new street) comes at once, its large pictures a few frames
  // later.
  backend_->RasterisePicturesInBackground();
}

void Window::RememberWindowedPlacement() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // The size and place in these states are not the windowed ones, so the last plain values are
  // kept.
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  windowed_.hasPosition = true;
}

// Size and place come from the last plain windowed state, while the fullscreen flag is read from
// the window now.
WindowPlacement Window::Placement() const {
  WindowPlacement p = windowed_;
  p.fullscreen = IsFullscreen();
  return p;
}

Window::~Window() {
  backend_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::RendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
  return info.name;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL gives a rate of 0 when it is unspecified, so that case takes the fallback of 60 just as a
  // failed query does.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

void Window::SetFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test holds for the mode SetFullscreen
  // uses.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
    // Repeats from a held key are consumed without toggling, or the window would flip in and out
    // of fullscreen.
    if (!event.key.repeat) SetFullscreen(!IsFullscreen());
    return true;
  }
  // Others want these too (focus, minimising): follow the windowed place and pass them on.
  if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_MOVED ||
                                        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
    RememberWindowedPlacement();
  }
  return false;
}

// In pixels, which can outnumber window units on a high-DPI screen; zero by zero when the query
// fails.
PixelSize Window::DrawableSize() const {
  PixelSize size;
  if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) size = {};
  return size;
}

ViewportPoint Window::WindowToViewport(float window_x, float window_y) const {
  int window_width = 0;
  int window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  const PixelSize drawable = DrawableSize();
  // A 1280-wide window with a 2560-pixel output scales by 2, so x = 100 becomes pixel 200. A side
  // of zero takes scale 1 to avoid dividing by it.
  const float scale_x = window_width > 0 ? static_cast<float>(drawable.width) / window_width : 1;
  const float scale_y = window_height > 0 ? static_cast<float>(drawable.height) / window_height : 1;
  const Viewport view =
      ComputeLetterbox(drawable.width, drawable.height, backend_->LetterboxAspect());
  // The qualifier is needed because the member of the same name hides the free function.
  return dash::WindowToViewport(view, window_x * scale_x, window_y * scale_y);
}

}  // namespace dash
