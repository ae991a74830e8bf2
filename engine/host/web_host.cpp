// The page's loop. The browser owns the loop, so the program hands it one frame at a time and
// main() never returns: the runtime and everything on main's stack stay alive for the page's life.
#include <SDL.h>
#include <emscripten.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/host/host.h"
#include "engine/host/sdl_input_bridge.h"
#include "engine/render/window.h"
#include "engine/services/browser_haptics.h"
#include "engine/view/render_system.h"

// clang-format off
EM_JS(void, dash_page_first_frame, (), { if (Module.dashPage) Module.dashPage.firstFrame(); });
// Browsers start sound only after a gesture; SDL's audio context follows the page's visibility.
EM_JS(void, dash_page_audio_suspended, (int suspended), {
  var ctx = Module['SDL2'] && Module['SDL2'].audioContext;
  if (!ctx) return;
  if (suspended) ctx.suspend(); else ctx.resume();
});
// clang-format on

namespace dash {
namespace {

// What the page's frames need between calls.
struct BrowserFrames {
  Runtime* runtime = nullptr;
  Host::AfterFrame afterFrame;
  std::unique_ptr<Window> window;
  std::unique_ptr<SdlInputBridge> bridge;
  uint64_t last = 0;
  uint64_t frames = 0;
  double frameMs = 0;  // spent inside the runtime's frames (the rest is the browser's)
  bool hidden = false;
  bool backPressed = false;  // the back key goes up one frame after it went down
};

BrowserFrames* frames = nullptr;

void OneFrame() {
  BrowserFrames& f = *frames;
  Runtime& runtime = *f.runtime;
  if (f.backPressed) {
    f.backPressed = false;
    runtime.input().QueueKeyUp(Key::Escape);
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (f.window->HandleEvent(e)) continue;
    f.bridge->Handle(e);
  }
  f.bridge->ReportCover();
  SdlRenderBackend& backend = f.window->Backend();
  Viewport v = backend.View();
  runtime.input().SetScreenSize(v.w, v.h);
  uint64_t now = SDL_GetPerformanceCounter();
  float dt = static_cast<float>(static_cast<double>(now - f.last) /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
  f.last = now;
  const double begin = emscripten_get_now();
  runtime.Frame(dt);
  f.frameMs += emscripten_get_now() - begin;
  if (++f.frames == 1) dash_page_first_frame();
  if (f.afterFrame) f.afterFrame(runtime);
}

}  // namespace

int Host::RunInBrowser(Runtime& runtime, const AfterFrame& afterFrame) {
  std::unique_ptr<Window> window = OpenWindow();
  if (!window) return 1;
  OpenSound(runtime);
  runtime.SetService<Haptics>(std::make_shared<BrowserHaptics>());
  SdlRenderBackend& backend = window->Backend();
  runtime.System<RenderSystem>().SetBackend(&backend);
  Window* shown = window.get();
  frames = new BrowserFrames();
  frames->runtime = &runtime;
  frames->afterFrame = afterFrame;
  frames->bridge = std::make_unique<SdlInputBridge>(
      runtime.input(), [shown](float x, float y) { return shown->WindowToViewport(x, y); },
      [shown] { return shown->Backend().View(); });
  frames->window = std::move(window);
  Viewport v = backend.View();
  runtime.input().SetScreenSize(v.w, v.h);
  runtime.LoadSceneImmediately(options_.startScene);
  frames->last = SDL_GetPerformanceCounter();
  // 0 frames per second: on the browser's animation frame, which also stops while hidden.
  emscripten_set_main_loop(OneFrame, 0, 1);
  return 0;
}

}  // namespace dash

// Called by the page (web/page.js).
extern "C" {

// The browser's back gesture or key: the phone's back key.
EMSCRIPTEN_KEEPALIVE void dash_web_back() {
  if (!dash::frames) return;
  dash::frames->runtime->input().QueueKeyDown(dash::Key::Escape);
  dash::frames->backPressed = true;
}

// The tab went out of sight or came back: the game pauses, and no time passes while hidden.
EMSCRIPTEN_KEEPALIVE void dash_web_visibility(int hidden) {
  if (!dash::frames || dash::frames->hidden == (hidden != 0)) return;
  dash::frames->hidden = hidden != 0;
  dash_page_audio_suspended(hidden);
  if (hidden) {
    dash::frames->runtime->NotifyApplicationPause(true);
    emscripten_pause_main_loop();
  } else {
    dash::frames->last = SDL_GetPerformanceCounter();
    emscripten_resume_main_loop();
    dash::frames->runtime->NotifyApplicationPause(false);
  }
}

// Frames run so far, and the milliseconds they took inside the program (the frame rate and its
// cost in the browser test).
EMSCRIPTEN_KEEPALIVE double dash_web_frames() {
  return dash::frames ? static_cast<double>(dash::frames->frames) : 0;
}
EMSCRIPTEN_KEEPALIVE double dash_web_frame_ms() { return dash::frames ? dash::frames->frameMs : 0; }
}
