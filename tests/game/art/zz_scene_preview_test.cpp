// Temporary: a whole street scene at game scale for looking at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/font_library.h"
#include "engine/render/font_search.h"
#include "engine/render/surface_render_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/view/camera.h"
#include "engine/view/render_system.h"
#include "engine/view/sprite_renderer.h"
#include "game/art/drop_icons.h"
#include "game/art/effects.h"
#include "game/art/fighter_controllers.h"
#include "game/art/fighter_rig.h"
#include "game/art/street_theme.h"
#include "game/art/ui_icons.h"
#include "game/art/ui_style.h"
#include "game/art/walker_controllers.h"
#include "game/art/walker_rig.h"

namespace dash::game::art {
namespace {

// Places the characters, effects, drops and interface by hand, lets the runtime run for ART_T
// seconds and saves the last frame. Optional environment variables change the theme, time, fighter
// state, fighter look and walker types. Each is tested for null before it is converted, since atoi
// and atof need a real string.
TEST(ArtPreview, Scene) {
  const char* dir = std::getenv("ART_PREVIEW");
  if (!dir) GTEST_SKIP();
  int theme = std::getenv("ART_THEME") ? std::atoi(std::getenv("ART_THEME")) : 0;
  float t = std::getenv("ART_T") ? std::atof(std::getenv("ART_T")) : 0.12f;
  std::string err;
  // The interface below contains text, so this backend is given fonts, which the contact sheets do
  // without.
  std::shared_ptr<FontLibrary> fonts = FontLibrary::Create(FontSearchPaths::FromEnvironment(), &err);
  // Declared before the runtime so that it is destroyed after it. That order still holds when the
  // screenshot assertion returns early and the detach at the end is not reached.
  auto be = SurfaceRenderBackend::Create(1280, 720, fonts, &err);
  Runtime rt;
  rt.System<RenderSystem>().SetBackend(be.get());
  GameObject& cam = rt.CreateObject("cam");
  // The camera shares its height with the street tile, which centres the tile in view. With a
  // half-height of 5 the picture spans y from -1.8 to 8.2, and characters at y = 0 stand 3.2 below
  // the middle.
  cam.transform().SetPosition({0, 3.2f, -10});
  cam.AddComponent<Camera>().orthographicSize = 5;
  GameObject& tile = rt.CreateObject("tile");
  tile.transform().SetPosition({0, 3.2f, 0});
  tile.AddComponent<SpriteRenderer>(StreetTheme(theme)).sortingLayerName = "Background";
  GameObject& f = rt.CreateObject("fighter");
  f.transform().SetPosition({-1.0f, 0, 0});
  auto& fa = f.AddComponent<Animator>(FighterControllers::Make(4));
  const char* fs = std::getenv("ART_FSTATE");
  fa.Play(fs ? fs : "Attack1");
  MakeFighterRig(f, FighterLook::Preset(std::getenv("ART_LOOK") ? std::atoi(std::getenv("ART_LOOK")) : 0));
  // Parented to the fighter, so the badge's position is an offset from the fighter's own origin.
  GameObject& miss = rt.CreateObject("miss", &f.transform());
  miss.transform().SetLocalPosition({0, 2.55f, 0});
  MakeMissBadge(miss);
  // The first five states go to the walkers on the right, and the last three to those on the left
  // through states[5 + i].
  const char* states[] = {"Running", "Idle", "Attack", "Stun", "Defend", "Running", "Idle", "Attack"};
  for (int i = 0; i < 5; ++i) {
    GameObject& w = rt.CreateObject("walker");
    w.transform().SetPosition({1.6f + i * 1.55f, 0, 0});
    w.AddComponent<Animator>(WalkerControllers::Make()).Play(states[i]);
    // The remainder keeps types within 1 to 10 for non-negative input. Because 1 is added
    // afterwards, ART_TYPES=8 gives 9, 10, 1, 2, 3; without the variable the types are 1 to 5.
    MakeWalkerRig(w, std::getenv("ART_TYPES") ? (std::atoi(std::getenv("ART_TYPES")) + i) % 10 + 1 : i + 1);
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& w = rt.CreateObject("walker");
    w.transform().SetPosition({-4.2f - i * 1.6f, 0, 0});
    // The half-turn makes this group face the opposite way from the walkers on the right, so both
    // groups look toward the fighter between them.
    w.transform().SetEulerAngles({0, 180, 0});
    w.AddComponent<Animator>(WalkerControllers::Make()).Play(states[5 + i]);
    // Gives types 6, 7 and 10; the extra 2 on the last walker skips 8 and 9.
    MakeWalkerRig(w, 6 + i + (i == 2 ? 2 : 0));
  }
  Prefab bursts[] = {HitBurst1(), HitBurst2(), HitBurst3(), KunaiHitBurst()};
  // At z = -3 the bursts lie between the camera at -10 and the characters at 0. They run from x =
  // -7 to x = -0.4.
  for (int i = 0; i < 4; ++i) rt.Instantiate(bursts[i], {-7.0f + i * 2.2f, 3.6f, -3});
  Sprite drops[] = {CoinIcon(), KunaiIcon(), HeartIcon(), ManaPotionIcon(), ThrownKunai()};
  for (int i = 0; i < 5; ++i) {
    GameObject& d = rt.CreateObject("drop");
    d.transform().SetPosition({1.5f + i * 1.1f, 5.5f, 0});
    d.AddComponent<SpriteRenderer>(drops[i]).sortingLayerName = "Effect";
  }
  GameObject& canvas = rt.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  // Anchors are fractions of the canvas, and the offsets that follow point inward: the top right
  // corner needs negative values, while the bottom right caption button uses {-20, 20}.
  UiStyle::IconButton(rt, canvas.transform(), {1, 1}, {-20, -20}, 90, PauseIcon(), UiStyle::kBlue);
  UiStyle::HealthBar(rt, canvas.transform(), {0, 1}, {20, -30}, {300, 36});
  GameObject& coinPanel = UiStyle::PanelWidget(rt, canvas.transform(), {0.5f, 1}, {0, -16}, {260, 70}, UiStyle::kPanel);
  GameObject& ci = rt.CreateObject("ci", &coinPanel.transform());
  ci.AddComponent<RectTransform>().Anchor({0, 0.5f}).At({14, 4}).Size({48, 48});
  ci.AddComponent<Image>().sprite = CoinIcon();
  GameObject& ct = rt.CreateObject("ct", &coinPanel.transform());
  ct.AddComponent<RectTransform>().Anchor({0, 0.5f}).At({70, 4}).Size({170, 50});
  auto& txt = ct.AddComponent<Text>("1 250", 36);
  txt.bold = true;
  txt.color = UiStyle::kCream;
  const Sprite skillIcons[] = {StarIcon(), VideoIcon(), ReplayIcon(), HomeIcon()};
  const Color skillColors[] = {UiStyle::kViolet, UiStyle::kRed, UiStyle::kGreen, UiStyle::kGold};
  for (int i = 0; i < 4; ++i) {
    // The offsets are -240, -80, 80 and 240, which keeps the row symmetrical about the bottom
    // centre.
    UiStyle::IconButton(rt, canvas.transform(), {0.5f, 0}, {-240.0f + i * 160, 14}, 110, skillIcons[i], skillColors[i]);
  }
  UiStyle::CaptionButton(rt, canvas.transform(), {1, 0}, {-20, 20}, {220, 80}, "Continue", UiStyle::kGreen);
  GameObject& rib = rt.CreateObject("rib", &canvas.transform());
  rib.AddComponent<RectTransform>().Anchor({0, 0}).At({20, 20}).Size({300, 80});
  rib.AddComponent<Image>().sprite = UiStyle::Ribbon({300, 80});
  // The cast truncates: 0.12 * 60 = 7.2 becomes 7 frames. Anything under a sixtieth of a second
  // becomes 0, which the max below raises to 1 so that a frame has been drawn before the
  // screenshot.
  int frames = static_cast<int>(t * 60);
  rt.Step(std::max(1, frames));
  ASSERT_TRUE(be->SaveScreenshot(std::string(dir) + "/scene.png", &err)) << err;
  rt.System<RenderSystem>().SetBackend(nullptr);
}

}  // namespace
}  // namespace dash::game::art
