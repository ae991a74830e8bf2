// A drawn frame of the starter fighter's scene with 50 live enemies, in the two renderers that
// have no GPU (a software-rendered window and the offscreen screenshot surface), beside the cost
// of copying one full-screen texture in the same renderer: the floor of any drawn frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/fighter_crowd.h"
#include "bench/frame_counters.h"
#include "engine/render/font_library.h"
#include "engine/render/surface_render_backend.h"
#include "engine/render/window.h"
#include "engine/view/render_system.h"

namespace dash::bench {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Arg 0: a window drawn by SDL's software renderer; arg 1: the offscreen surface of screenshots.
class Target {
 public:
  explicit Target(int path) {
    std::string why;
    fonts_ = FontLibrary::Create(FontSearchPaths::FromEnvironment(), &why);
    if (path == 0) {
      WindowOptions options;
      options.width = kWidth;
      options.height = kHeight;
      options.vsync = false;
      options.software_renderer = true;
      window_ = Window::Create(options, fonts_, &why);
      if (window_) backend_ = &window_->Backend();
    } else {
      surface_ = SurfaceRenderBackend::Create(kWidth, kHeight, fonts_, &why);
      backend_ = surface_.get();
    }
    error_ = why;
  }
  SdlRenderBackend* backend() const { return backend_; }
  const std::string& error() const { return error_; }

 private:
  std::shared_ptr<FontLibrary> fonts_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SurfaceRenderBackend> surface_;
  SdlRenderBackend* backend_ = nullptr;
  std::string error_;
};

const char* PathName(int path) { return path == 0 ? "software window" : "offscreen surface"; }

// The renderer the benchmark's argument names, labelled; false (the benchmark skipped) when none.
bool Open(Target& target, benchmark::State& state) {
  if (!target.backend()) {
    state.SkipWithError(("no renderer: " + target.error()).c_str());
    return false;
  }
  state.SetLabel(PathName(static_cast<int>(state.range(0))));
  return true;
}

// The starter fighter's scene drawn by `target` with 50 live enemies, five seconds into the
// fight, so what is drawn once and kept has been made.
std::unique_ptr<Runtime> CrowdDrawnBy(const Target& target) {
  auto rt = MakeGame(1);
  rt->System<RenderSystem>().SetBackend(target.backend());
  Viewport view = target.backend()->View();
  rt->input().SetScreenSize(view.w, view.h);
  AddCrowd(*rt, 50);
  for (int i = 0; i < 300; ++i) {
    KeepFighterUnhurt();
    rt->Frame(kDt);
  }
  return rt;
}

// An opaque full-screen texture of noise in the renderer of `target`.
SDL_Texture* FullScreenTexture(const Target& target) {
  SDL_Renderer* renderer = target.backend()->Renderer();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}

void CopyFullScreen(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderFlush(renderer);
}

void BM_DrawnFrame(benchmark::State& state) {
  Target target(static_cast<int>(state.range(0)));
  if (!Open(target, state)) return;
  auto rt = CrowdDrawnBy(target);
  for (auto _ : state) {
    KeepFighterUnhurt();
    rt->Frame(kDt);
  }
  const RenderStats& stats = target.backend()->Stats();
  state.counters["triangles"] = stats.triangles;
  state.counters["draw_calls"] = stats.meshes + stats.pictures + stats.rects + stats.texts;
  state.counters["enemies_alive_at_end"] = LiveEnemies(*rt);
  CountFrames(state, 1);
  rt->System<RenderSystem>().SetBackend(nullptr);
}
BENCHMARK(BM_DrawnFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One opaque full-screen texture copied into the same renderer, finished as a frame's drawing is.
void BM_FullScreenCopy(benchmark::State& state) {
  Target target(static_cast<int>(state.range(0)));
  if (!Open(target, state)) return;
  SDL_Texture* texture = FullScreenTexture(target);
  for (auto _ : state) CopyFullScreen(target.backend()->Renderer(), texture);
  SDL_DestroyTexture(texture);
}
BENCHMARK(BM_FullScreenCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The two above in turn, a drawn frame then a copy in the same renderer, each timed on its own:
// on a shared machine whose speed drifts, their ratio holds where two runs apart would not. The
// copy is timed the second time it is made, as the copy above runs, with its pixels at hand.
void BM_DrawnFrameOverCopy(benchmark::State& state) {
  Target target(static_cast<int>(state.range(0)));
  if (!Open(target, state)) return;
  auto rt = CrowdDrawnBy(target);
  SDL_Texture* texture = FullScreenTexture(target);
  using Clock = std::chrono::steady_clock;
  Clock::duration frames{};
  Clock::duration copies{};
  for (auto _ : state) {
    KeepFighterUnhurt();
    const Clock::time_point start = Clock::now();
    rt->Frame(kDt);
    const Clock::time_point drawn = Clock::now();
    CopyFullScreen(target.backend()->Renderer(), texture);
    const Clock::time_point warm = Clock::now();
    CopyFullScreen(target.backend()->Renderer(), texture);
    frames += drawn - start;
    copies += Clock::now() - warm;
  }
  state.counters["frame_us"] = benchmark::Counter(
      std::chrono::duration<double, std::micro>(frames).count(), benchmark::Counter::kAvgIterations);
  state.counters["copy_us"] = benchmark::Counter(
      std::chrono::duration<double, std::micro>(copies).count(), benchmark::Counter::kAvgIterations);
  state.counters["frame_over_copy"] =
      copies.count() > 0 ? static_cast<double>(frames.count()) / copies.count() : 0;
  SDL_DestroyTexture(texture);
  rt->System<RenderSystem>().SetBackend(nullptr);
}
BENCHMARK(BM_DrawnFrameOverCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dash::bench
