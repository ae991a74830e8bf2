// Upright, the game asks to be turned: the notice covers the whole output, bars included, over the
// menu and its panels; sideways, the game shows as it is.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/render/font_library.h"
#include "engine/render/surface_render_backend.h"
#include "engine/view/portrait_notice.h"
#include "engine/view/render_system.h"
#include "game/flow/game_manager.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// The share of a grid of pixels of one frame in the notice's dark veil.
double VeiledShare(test::SimWorld& world, int width, int height) {
  std::string error;
  auto fonts = FontLibrary::Create(FontSearchPaths::FromEnvironment(), &error);
  auto backend = SurfaceRenderBackend::Create(width, height, std::move(fonts), &error);
  EXPECT_TRUE(backend) << error;
  if (!backend) return 0;
  world.rt().System<RenderSystem>().SetBackend(backend.get());
  world.Step(1);
  world.rt().System<RenderSystem>().SetBackend(world.render.get());
  SDL_Surface* s = backend->Surface();
  int veiled = 0, total = 0;
  for (int y = 0; y < height; y += 7) {
    for (int x = 0; x < width; x += 7) {
      Uint32 p = 0;
      std::memcpy(&p, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
      Uint8 r, g, b;
      SDL_GetRGB(p, s->format, &r, &g, &b);
      ++total;
      veiled += r >= 10 && r <= 26 && g >= 8 && g <= 24 && b >= 18 && b <= 34;
    }
  }
  return static_cast<double>(veiled) / total;
}

TEST(PortraitNotice, CoversAnUprightOutputOnlyAndTakesItsPresses) {
  EXPECT_TRUE(PortraitNotice::Covers(540, 960));
  EXPECT_TRUE(PortraitNotice::Covers(719, 720));
  EXPECT_FALSE(PortraitNotice::Covers(720, 720));
  EXPECT_FALSE(PortraitNotice::Covers(900, 800));  // letterboxed, but wider than tall
  EXPECT_FALSE(PortraitNotice::Covers(0, 0));

  test::SimWorld world;
  GameManager::Instance()->gameState = GameState::NullState;
  InstallGameScenes(world.rt());
  world.Load(kMenuScene);
  world.Step(2);
  ASSERT_TRUE(MenuScreenScript::Instance->OpenPanel("shop"));
  world.Seconds(0.6f);
  // Upright: the bars above and below the game and the game itself are under the veil.
  EXPECT_GT(VeiledShare(world, 540, 960), 0.9);
  // Sideways, letterboxed or not: the menu.
  EXPECT_LT(VeiledShare(world, 1280, 720), 0.1);
  EXPECT_LT(VeiledShare(world, 900, 800), 0.1);
}

}  // namespace
}  // namespace dash::game
