// Renders the menu offscreen: the sliding panels come into view and leave it again, and every
// panel is saved as a picture (in the temp folder) for a look by eye.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/font_library.h"
#include "engine/render/surface_render_backend.h"
#include "engine/view/render_system.h"
#include "game/menus/panel_slide.h"
#include "tests/game/menus/menu_world.h"

namespace dash::game {
namespace {

using testing_menu::MenuWorld;

class MenuShot {
 public:
  MenuShot() {
    std::string error;
    // Without fonts the captions are left out; the panels still draw.
    std::shared_ptr<FontLibrary> fonts =
        FontLibrary::Create(FontSearchPaths::FromEnvironment(), &error);
    backend_ = SurfaceRenderBackend::Create(1280, 720, fonts, &error);
    EXPECT_TRUE(backend_) << error;
    w.world.rt().System<RenderSystem>().SetBackend(backend_.get());
    w.world.Step();
  }
  ~MenuShot() { w.world.rt().System<RenderSystem>().SetBackend(w.world.render.get()); }

  // Packed RGB of a pixel (y from the top).
  uint32_t At(int x, int y) const {
    SDL_Surface* s = backend_->Surface();
    Uint32 p = 0;
    std::memcpy(&p, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
  }
  // How many sampled pixels differ from `before`, over a band through the centre.
  int Changed(const std::vector<uint32_t>& before) const {
    std::vector<uint32_t> now = Band();
    int n = 0;
    for (size_t i = 0; i < now.size(); ++i) n += now[i] != before[i];
    return n;
  }
  std::vector<uint32_t> Band() const {
    std::vector<uint32_t> v;
    for (int y = 260; y < 460; y += 8) {
      for (int x = 400; x < 880; x += 8) v.push_back(At(x, y));
    }
    return v;
  }
  void Save(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / "dashblade-menu";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(backend_->SaveScreenshot((dir / (name + ".png")).string(), &error)) << error;
  }

  MenuWorld w;

 private:
  std::unique_ptr<SurfaceRenderBackend> backend_;
};

struct SlideCase {
  const char* panel;
  const char* object;
  void (MenuScreenScript::*close)();
};

class SlidingPanels : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlidingPanels, SlideIntoViewAndBackOut) {
  const SlideCase& c = GetParam();
  MenuShot shot;
  std::vector<uint32_t> rest = shot.Band();
  auto* slide = shot.w.Named(c.object).GetComponent<PanelSlide>();
  ASSERT_NE(slide, nullptr);
  EXPECT_FALSE(slide->shown());

  ASSERT_TRUE(shot.w.menu().OpenPanel(c.panel));
  shot.w.world.Seconds(0.1f);
  // Midway the veil already dims the menu, and the panel is still on its way in.
  std::vector<uint32_t> midway = shot.Band();
  shot.w.world.Seconds(0.5f);
  shot.Save(c.panel);
  EXPECT_TRUE(slide->shown());
  int open = shot.Changed(rest);
  EXPECT_GT(open, static_cast<int>(rest.size()) / 2);
  EXPECT_GT(shot.Changed(midway), static_cast<int>(rest.size()) / 10);

  (shot.w.menu().*c.close)();
  shot.w.world.Seconds(0.6f);
  EXPECT_FALSE(slide->shown());
  EXPECT_LT(shot.Changed(rest), static_cast<int>(rest.size()) / 20);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, SlidingPanels,
    ::testing::Values(SlideCase{"shop", "ShopWindow", &MenuScreenScript::CloseShop},
                      SlideCase{"credits", "CreditPanel", &MenuScreenScript::CloseCreditPanel},
                      SlideCase{"howto", "HowToPlayPage", &MenuScreenScript::CloseTutorial}),
    [](const auto& p) { return std::string(p.param.panel); });

// The modal panels cover the centre of the main screen while open.
TEST(MenuRenderTest, ModalPanelsCoverTheMainScreen) {
  MenuShot shot;
  shot.Save("main");
  std::vector<uint32_t> rest = shot.Band();
  for (const char* panel : {"settings", "daily", "quit", "freecoins", "select"}) {
    SCOPED_TRACE(panel);
    MenuScreenScript& menu = shot.w.menu();
    ASSERT_TRUE(menu.OpenPanel(panel));
    shot.w.world.Step(2);
    shot.Save(panel);
    EXPECT_GT(shot.Changed(rest), static_cast<int>(rest.size()) / 3);
    // Back to the main screen for the next one.
    for (GameObject* o : {menu.settingWindow, menu.dailyWindown, menu.quitPanel, menu.freeCoinPanel,
                          menu.selectCharPanel}) {
      o->SetActive(false);
    }
    menu.CancelQuit();
    menu.SetCanExit();
    shot.w.world.Step(2);
    EXPECT_LT(shot.Changed(rest), static_cast<int>(rest.size()) / 20);
  }
}

}  // namespace
}  // namespace dash::game
