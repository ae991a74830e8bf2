/*
 * Times how long thirty animated effects take to render, once against a backend that draws nothing
 * and once against the software rasteriser, and prints the figures. Measure sets up a camera, lets
 * Add place each effect with its animation already partly played, then times three back-to-back
 * runs of Runtime::Step: one first frame, sixty warm-up frames and six hundred steady ones. No
 * time limit is asserted, so the result is the printed line.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/surface_render_backend.h"
#include "engine/view/camera.h"
#include "engine/view/render_system.h"
#include "game/art/dash_swirl_art.h"
#include "game/art/energy_beam_art.h"
#include "game/art/fire_bomb_art.h"
#include "game/art/ground_blast_art.h"
#include "game/art/slow_time_aura_art.h"
#include "game/art/wind_blade_art.h"
namespace dash::game::art {
namespace {
template <class Art>
void Add(Runtime& rt, float x, void (*add)(AnimatorController&), const char* state, float t) {
  GameObject& o = rt.CreateObject("t");
  o.transform().SetPosition({x, 1, 0});
  AnimatorController c;
  add(c);
  auto& a = o.AddComponent<Animator>(std::move(c).Share());
  a.Play(state);
  a.playback().Advance(0);
  a.playback().Advance(t);
  o.AddComponent<Art>();
}
void Measure(bool surface) {
  Runtime rt;
  std::string error;
  std::unique_ptr<RenderBackend> backend;
  if (surface) backend = SurfaceRenderBackend::Create(1280, 720, nullptr, &error);
  else backend = std::make_unique<NullRenderBackend>();
  rt.System<RenderSystem>().SetBackend(backend.get());
  GameObject& cam = rt.CreateObject("camera");
  cam.transform().SetPosition({0, 2, -10});
  cam.AddComponent<Camera>().orthographicSize = 5;
  for (int i = 0; i < 30; ++i) {
    // Runs evenly from x = -8 at i = 0 to x = 8 at i = 29; the float literal keeps the division
    // from truncating.
    float x = -8 + 16.0f * i / 29;
    float t = 0.013f * i;
    switch (i % 6) {
      case 0: Add<WindBladeArt>(rt, x, AddWindBladeStates, "Fly", t); break;
      // The indices here are 1, 7, 13, 19 and 25; 1, 13 and 25 leave 1 when divided by 12 and
      // explode, while 7 and 19 fly.
      case 1: Add<FireBombArt>(rt, x, AddFireBombStates, i % 12 == 1 ? "Explosion" : "Fly", t); break;
      case 2: Add<EnergyBeamArt>(rt, x, AddBeamStates, "Beam", t); break;
      case 3: Add<DashSwirlArt>(rt, x, AddDashSwirlStates, "Swirl", t); break;
      case 4: Add<GroundBlastArt>(rt, x, AddGroundBlastStates, "Blast", t); break;
      case 5: Add<SlowTimeAuraArt>(rt, x, AddSlowTimeAuraStates, "Aura", t); break;
    }
  }
  using Clock = std::chrono::steady_clock;
  auto t0 = Clock::now();
  rt.Step(1);
  auto t1 = Clock::now();
  // Warm: loop through a whole second so every sample gets built once.
  for (int i = 0; i < 60; ++i) rt.Step(1);
  auto t2 = Clock::now();
  const int frames = 600;
  for (int i = 0; i < frames; ++i) rt.Step(1);
  auto t3 = Clock::now();
  auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::printf("%s: first frame %.3f ms, warm-up second %.3f ms/frame, steady %.4f ms/frame, tris %d\n",
              surface ? "software raster" : "null backend", ms(t1 - t0), ms(t2 - t1) / 60,
              ms(t3 - t2) / frames, backend->Stats().triangles);
  // Locals are destroyed in reverse order, so the backend goes before the runtime. Detaching it
  // first keeps the render system from holding a dangling pointer during teardown.
  rt.System<RenderSystem>().SetBackend(nullptr);
}
TEST(ZBench, Thirty) {
  Measure(false);
  Measure(true);
}
}  // namespace
}  // namespace dash::game::art
