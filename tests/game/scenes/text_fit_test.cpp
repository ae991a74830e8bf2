// Every text fits its box at the reference resolution: each menu panel, each panel of a run and
// every fighter's name are rendered with the game's font and measured against their widgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/font_library.h"
#include "engine/render/surface_render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/view/render_system.h"
#include "game/data/player_settings.h"
#include "game/flow/game_manager.h"
#include "game/menus/char_icon.h"
#include "game/menus/character_selection.h"
#include "game/menus/menu_screen_script.h"
#include "game/menus/unlock_confirm.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"
#include "tests/support/text_fit.h"

namespace dash::game {
namespace {

class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto fonts = FontLibrary::Create(FontSearchPaths::FromEnvironment(), &error);
    if (!fonts) GTEST_SKIP() << "no font to measure with: " << error;
    backend_ = SurfaceRenderBackend::Create(1280, 720, std::move(fonts), &error);
    ASSERT_TRUE(backend_) << error;
    GameManager::Instance()->gameState = GameState::NullState;
    InstallGameScenes(world.rt());
  }
  void TearDown() override { LargeText(false); }

  // The player's larger text, as the settings window sets it.
  void LargeText(bool on) {
    PlayerSettings::Current().largeText = on;
    PlayerSettings::ApplyTextSize(world.rt());
  }
  static const char* Sized(bool large) { return large ? "-large" : ""; }

  // Renders what is on screen, keeps the picture for a look by eye and lists what overflows.
  // Only this frame is drawn with the font: drawing every frame under the sanitizers is slow.
  std::string Overflows(const std::string& shot) {
    world.rt().System<RenderSystem>().SetBackend(backend_.get());
    world.Step(1);
    world.rt().System<RenderSystem>().SetBackend(world.render.get());
    auto dir = std::filesystem::temp_directory_path() / "dashblade-text-fit";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(backend_->SaveScreenshot((dir / (shot + ".png")).string(), &error)) << error;
    return test::Describe(test::OverflowingTexts(world.rt(), *backend_));
  }
  // Finds a widget under the scene's interface root, shown or not.
  static GameObject* Under(Transform& t, const std::string& name) {
    if (t.gameObject().name() == name) return &t.gameObject();
    for (Transform* child : t.children()) {
      if (GameObject* o = Under(*child, name)) return o;
    }
    return nullptr;
  }
  void Show(const char* name, bool on = true) {
    GameObject* root = world.rt().Find("MenuCanvas");
    if (!root) root = world.rt().Find("GameInterface");
    ASSERT_NE(root, nullptr);
    GameObject* o = Under(root->transform(), name);
    ASSERT_NE(o, nullptr) << name;
    o->SetActive(on);
  }

  test::SimWorld world;
  std::unique_ptr<SurfaceRenderBackend> backend_;
};

TEST_F(TextFit, EveryMenuPanel) {
  for (const bool large : {false, true}) {
    LargeText(large);
    for (const char* panel :
         {"", "settings", "select", "shop", "daily", "credits", "howto", "quit", "freecoins"}) {
      SCOPED_TRACE(std::string(panel) + Sized(large));
      world.Load(kMenuScene);
      world.Step(2);
      if (*panel) {
        ASSERT_TRUE(MenuScreenScript::Instance->OpenPanel(panel));
      }
      world.Seconds(0.6f);  // past any slide
      EXPECT_EQ(Overflows(std::string("menu-") + (*panel ? panel : "main") + Sized(large)), "");
    }
  }
}

// Larger text is larger where there is room: every caption of the settings window grows by at
// least half the asked-for step, and none grows past it.
TEST_F(TextFit, LargerTextGrowsTheSettingsCaptions) {
  LargeText(true);
  world.Load(kMenuScene);
  world.Step(2);
  ASSERT_TRUE(MenuScreenScript::Instance->OpenPanel("settings"));
  world.Step(2);
  const float scale = PlayerSettings::kLargeTextScale;
  int captions = 0;
  for (const char* caption : {"Sound effects", "Music", "Random mode", "Reduced motion",
                              "Larger text", "Vibration", "SETTINGS", "CLOSE"}) {
    SCOPED_TRACE(caption);
    Text* found = nullptr;
    world.rt().ForEachActiveComponent([&](Behaviour& c) {
      if (auto* t = dynamic_cast<Text*>(&c); t && t->text == caption) found = t;
    });
    ASSERT_NE(found, nullptr);
    const float drawn =
        found->DrawnFontSize(*backend_, scale, found->GetComponent<RectTransform>()->WorldRect());
    EXPECT_GE(drawn, found->fontSize * (1 + (scale - 1) / 2));
    EXPECT_LE(drawn, found->fontSize * scale + 1e-3f);
    ++captions;
  }
  EXPECT_EQ(captions, 8);
}

// The settings window on a desktop window, a smaller one and phones' wide screens, with the text
// as built and larger: its controls stay inside the window, apart from one another, and big
// enough for a thumb; its texts fit. The pictures are kept for a look by eye.
TEST_F(TextFit, TheSettingsWindowOnEveryScreen) {
  struct Screen {
    int w, h;
  };
  for (const Screen screen :
       {Screen{1280, 720}, Screen{960, 600}, Screen{2340, 1080}, Screen{800, 360}}) {
    for (const bool large : {false, true}) {
      const std::string shot =
          "settings-" + std::to_string(screen.w) + "x" + std::to_string(screen.h) + Sized(large);
      SCOPED_TRACE(shot);
      LargeText(large);
      world.Load(kMenuScene);
      world.Step(2);
      ASSERT_TRUE(MenuScreenScript::Instance->OpenPanel("settings"));
      world.Step(2);
      std::string error;
      auto fonts = FontLibrary::Create(FontSearchPaths::FromEnvironment(), &error);
      auto output = SurfaceRenderBackend::Create(screen.w, screen.h, std::move(fonts), &error);
      ASSERT_TRUE(output) << error;
      const Viewport view = output->View();
      world.rt().input().SetScreenSize(view.w, view.h);
      world.rt().System<RenderSystem>().SetBackend(output.get());
      world.Step(1);
      world.rt().System<RenderSystem>().SetBackend(world.render.get());
      auto dir = std::filesystem::temp_directory_path() / "dashblade-text-fit";
      std::filesystem::create_directories(dir);
      EXPECT_TRUE(output->SaveScreenshot((dir / (shot + ".png")).string(), &error)) << error;
      EXPECT_EQ(test::Describe(test::OverflowingTexts(world.rt(), *backend_)), "");

      GameObject* window = Under(world.rt().Find("MenuCanvas")->transform(), "SettingWindow");
      ASSERT_NE(window, nullptr);
      const UiRect body =
          Under(window->transform(), "Window")->GetComponent<RectTransform>()->WorldRect();
      EXPECT_GE(body.x, 0);
      EXPECT_LE(body.x + body.w, 1280);
      std::vector<std::pair<std::string, UiRect>> controls;
      world.rt().ForEachActiveComponent([&](Behaviour& c) {
        auto* control = dynamic_cast<Selectable*>(&c);
        if (!control) return;
        const Transform* t = &control->gameObject().transform();
        while (t && t != &window->transform()) t = t->parent();
        if (!t) return;
        controls.emplace_back(control->gameObject().name(),
                              control->GetComponent<RectTransform>()->WorldRect());
      });
      EXPECT_GE(controls.size(), 11u);
      const float pixelsPerUnit = static_cast<float>(view.h) / 720;
      for (size_t i = 0; i < controls.size(); ++i) {
        const auto& [name, r] = controls[i];
        EXPECT_GE(r.x, body.x) << name;
        EXPECT_LE(r.x + r.w, body.x + body.w) << name;
        // A thumb's worth on the smallest screen: at least 24 pixels each way.
        EXPECT_GE(std::min(r.w, r.h) * pixelsPerUnit, 24) << name;
        for (size_t j = i + 1; j < controls.size(); ++j) {
          const UiRect& o = controls[j].second;
          const bool apart =
              r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
          EXPECT_TRUE(apart) << name << " overlaps " << controls[j].first;
        }
      }
      world.rt().input().SetScreenSize(1280, 720);
    }
  }
}

TEST_F(TextFit, TheMenusSmallerWindows) {
  for (const char* window : {"ComebackPanel", "VideoNotReady", "SelectSkillPanel", "NetworkPopup",
                             "ComingSoon", "WatchVideoPanel"}) {
    SCOPED_TRACE(window);
    world.Load(kMenuScene);
    world.Step(2);
    if (std::string(window) == "WatchVideoPanel") MenuScreenScript::Instance->OpenPanel("shop");
    world.Seconds(0.6f);
    Show(window);
    EXPECT_EQ(Overflows(std::string("menu-") + window), "");
  }
}

TEST_F(TextFit, EveryPanelOfARun) {
  struct Case {
    const char* shot;
    std::vector<const char*> shown;
  };
  const Case cases[] = {
      {"hud", {}},
      {"pause", {"PausePanel"}},
      {"continue", {"GameOverGroup"}},
      {"gameover", {"GameOverGroup", "GameOverPanel", "DoubleCoins"}},
      {"double-coins", {"GameOverGroup", "GameOverPanel", "RewardPanel"}},
  };
  for (const bool large : {false, true}) {
    LargeText(large);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.shot) + Sized(large));
      world.Load(FighterSceneIndex(0));
      world.Step(2);
      for (const char* name : c.shown) Show(name);
      if (std::string(c.shot) != "continue") Show("ContinuePanel", c.shown.empty());
      EXPECT_EQ(Overflows(std::string("run-") + c.shot + Sized(large)), "");
    }
  }
}

TEST_F(TextFit, EveryFightersNameUnderThePick) {
  world.Load(kMenuScene);
  world.Step(2);
  ASSERT_TRUE(MenuScreenScript::Instance->OpenPanel("select"));
  world.Step(2);
  GameObject* label = world.rt().Find("CurrentName");
  ASSERT_NE(label, nullptr);
  Text* name = label->GetComponent<Text>();
  const float box = label->GetComponent<RectTransform>()->WorldRect().w;
  for (const FighterDescription& d : FighterCatalogue()) {
    const float width =
        backend_->MeasureText(d.name, name->fontSize, name->bold ? FontWeight::Bold
                                                                 : FontWeight::Regular)
            .width;
    EXPECT_LE(width, box) << d.name;
  }
}

// The question before an unlock names the fighter and its price: every locked fighter's fits.
TEST_F(TextFit, EveryFightersUnlockQuestion) {
  world.Load(kMenuScene);
  world.Step(2);
  ASSERT_TRUE(MenuScreenScript::Instance->OpenPanel("select"));
  world.Step(2);
  CharacterSelection& selection = *CharacterSelection::instance;
  UnlockConfirm& confirm = *selection.unlockConfirm;
  const float box = confirm.question->GetComponent<RectTransform>()->WorldRect().w;
  int asked = 0;
  for (CharIcon* icon : selection.character) {
    if (!icon || icon->hasUnlocked) continue;
    confirm.Ask(*icon);
    const Text& q = *confirm.question;
    const float width =
        backend_->MeasureText(q.text, q.fontSize, q.bold ? FontWeight::Bold : FontWeight::Regular)
            .width;
    EXPECT_LE(width, box) << q.text;
    ++asked;
  }
  EXPECT_GT(asked, 30);
  EXPECT_EQ(Overflows("menu-unlock-confirm"), "");
}

}  // namespace
}  // namespace dash::game
