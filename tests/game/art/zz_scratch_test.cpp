/*
 * Draws fighters in chosen moments of a motion, close up on a street, and saves each group as an
 * image for viewing. Shot builds a fresh runtime and camera per image, spaces the figures across
 * the view, winds each animator to the requested fraction and steps once before saving. The Zoom
 * test is a list of such shots with no assertions on the pictures.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/surface_render_backend.h"
#include "engine/view/camera.h"
#include "engine/view/render_system.h"
#include "engine/view/sprite_renderer.h"
#include "game/art/fighter_rig.h"
#include "game/art/street_theme.h"
#include "game/art/dash_swirl_art.h"
namespace dash::game::art {
namespace {
// Each tuple holds a fighter preset, a motion and the fraction of it to show. hh is half the
// visible height, so a larger value fits more in and makes the figures smaller.
void Shot(const char* name, std::vector<std::tuple<int, Motion, float>> figs, float hh = 1.6f, bool swirl = false) {
  Runtime rt;
  std::string error;
  auto backend = SurfaceRenderBackend::Create(1280, 720, nullptr, &error);
  rt.System<RenderSystem>().SetBackend(backend.get());
  GameObject& cam = rt.CreateObject("camera");
  // Raising the camera with hh pins the bottom of the view at y = -0.4, so the ground stays near
  // the lower edge at any zoom.
  cam.transform().SetPosition({0, hh - 0.4f, -10});
  cam.AddComponent<Camera>().orthographicSize = hh;
  GameObject& tile = rt.CreateObject("street");
  // Shifts the tile so that its ground line meets y = 0, where the figures stand.
  tile.transform().SetPosition({0, -kStreetGroundY, 0});
  tile.AddComponent<SpriteRenderer>(StreetTheme(5)).sortingLayerName = "Background";
  // The view is 2 * hh * 16 / 9 wide, shared equally. With hh = 1.6 and three figures each gets
  // about 1.9 units, and they stand at about -1.9, 0 and 1.9.
  float w = hh * 32 / 9 / figs.size();
  for (size_t i = 0; i < figs.size(); ++i) {
    auto [look, motion, u] = figs[i];
    GameObject& o = rt.CreateObject("f");
    o.transform().SetPosition({-hh * 16 / 9 + w * (i + 0.5f), 0, 0});
    AnimatorController c;
    // The state only serves as a 0.6 second clock: a fraction of 0.35 advances it to 0.21 seconds.
    // SetMotion below ties the name "T" to the motion to be drawn, so both names must match.
    c.State("T", 0.6f);
    auto& anim = o.AddComponent<Animator>(std::move(c).Share());
    anim.playback().Advance(0);
    anim.playback().Advance(u * 0.6f);
    MakeFighterRig(o, FighterLook::Preset(look)).SetMotion("T", motion);
    if (swirl) {
      AnimatorController sc;
      AddDashSwirlStates(sc);
      auto& a2 = o.AddComponent<Animator>(std::move(sc).Share());
      (void)a2;
    }
  }
  rt.Step(1, 0);
  backend->SaveScreenshot((std::filesystem::temp_directory_path() / "dashblade-art" / name).string(), &error);
  // The backend was declared after the runtime and so dies first; the render system has to let go
  // of it here.
  rt.System<RenderSystem>().SetBackend(nullptr);
}
TEST(Scratch, Zoom) {
  Shot("z_spin.png", {{0, Motion::kSpinStrike, 0.2f}, {0, Motion::kSpinStrike, 0.35f}, {0, Motion::kSpinStrike, 0.58f}});
  Shot("z_kick.png", {{2, Motion::kFlyingKick, 0.3f}, {2, Motion::kFlyingKick, 0.47f}, {5, Motion::kFlyingKick, 0.47f}}, 2.0f);
  Shot("z_jump.png", {{0, Motion::kJumpOut, 0.42f}, {3, Motion::kJumpOut, 0.8f}, {5, Motion::kJumpOut, 1.0f}});
  Shot("z_spread.png", {{0, Motion::kSpread, 0.7f}, {2, Motion::kSeal, 0.9f}, {5, Motion::kSeal, 0.5f}});
}
}  // namespace
}  // namespace dash::game::art
