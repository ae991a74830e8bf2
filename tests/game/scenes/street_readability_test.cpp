// Figures and the score read on every street: on a dark one the enemies wear a light rim outside
// their dark outline, and the score's outline carries it over any sky. Rendered through the real
// fighter scene, with the street set to each theme in turn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/render/surface_render_backend.h"
#include "engine/view/render_system.h"
#include "game/art/street_light.h"
#include "game/art/street_theme.h"
#include "game/art/walker_rig.h"
#include "game/flow/game_manager.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/street_layout.h"
#include "game/waves/generator_background_script.h"
#include "game/waves/spawner.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The relative luminance and contrast ratio of WCAG 2.
double Luminance(const Uint8* p, const SDL_PixelFormat* f) {
  Uint32 pixel = 0;
  std::memcpy(&pixel, p, 4);
  Uint8 rgb[3];
  SDL_GetRGB(pixel, f, &rgb[0], &rgb[1], &rgb[2]);
  double l[3];
  for (int i = 0; i < 3; ++i) {
    const double c = rgb[i] / 255.0;
    l[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  }
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

class OnEveryStreet : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string error;
    // With the game's font when there is one, for the score.
    auto fonts = FontLibrary::Create(FontSearchPaths::FromEnvironment(), &error);
    hasFont_ = fonts != nullptr;
    backend_ = SurfaceRenderBackend::Create(kWidth, kHeight, std::move(fonts), &error);
    ASSERT_TRUE(backend_) << error;
    GameManager::Instance()->gameState = GameState::NullState;
    InstallGameScenes(world.rt());
    world.Load(FighterSceneIndex(0));
    world.Step(2);
    // A quiet street of the theme under test.
    if (Spawner::instance) Spawner::instance->set_enabled(false);
    auto* street = world.rt().Find("Background")->GetComponent<GeneratorBackgroundScript>();
    ASSERT_NE(street, nullptr);
    street->typeBackground = GetParam();
    street->SetBackground();
  }
  // The luminance of every pixel of one frame.
  std::vector<double> Render() {
    world.rt().System<RenderSystem>().SetBackend(backend_.get());
    world.Step(1);
    world.rt().System<RenderSystem>().SetBackend(world.render.get());
    SDL_Surface* s = backend_->Surface();
    std::vector<double> lum(static_cast<size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        lum[static_cast<size_t>(y * kWidth + x)] =
            Luminance(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, s->format);
      }
    }
    return lum;
  }
  void Save(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / "dashblade-art";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(backend_->SaveScreenshot((dir / name).string(), &error)) << error;
  }

  test::SimWorld world;
  std::unique_ptr<SurfaceRenderBackend> backend_;
  bool hasFont_ = false;
};

// The silhouette of the darkest foot soldier against the street behind it: along each row of the
// figure, the WCAG contrast between its edge (the better of the rim and the outline, the first
// six pixels inside its outer boundary) and the street just outside it; the median over the rows.
// The goal for shapes is 3:1.
TEST_P(OnEveryStreet, TheEnemysEdgeStandsOutFromTheStreet) {
  const std::vector<double> street = Render();
  constexpr float kAt = 3;
  GameObject& enemy =
      world.rt().Instantiate(EnemyTemplates().at(0), {kAt, StreetLayout::kGroundY, 0}, Rotation{});
  world.Step(1);
  auto* rig = enemy.GetComponentInChildren<art::WalkerRig>();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->style().rim, art::StreetLight::EnemyRimOn(GetParam()));
  const std::vector<double> with = Render();
  Save("enemy-rim-theme" + std::to_string(GetParam()) + ".png");

  // World to pixels, as the scene's camera (on the fighter at x = 0) shows it.
  const float perUnit = kHeight / (2 * StreetLayout::kCameraHalfHeight);
  const float x = enemy.transform().position().x;
  const int left = static_cast<int>(kWidth / 2 + (x - 1.3f) * perUnit);
  const int right = static_cast<int>(kWidth / 2 + (x + 1.3f) * perUnit);
  auto py = [&](float wy) {
    return static_cast<int>(kHeight / 2 - (wy - StreetLayout::kCameraY) * perUnit);
  };
  auto at = [&](const std::vector<double>& picture, int px, int row) {
    return picture[static_cast<size_t>(row * kWidth + std::clamp(px, 0, kWidth - 1))];
  };
  auto figure = [&](int px, int row) {
    return std::abs(at(with, px, row) - at(street, px, row)) > 0.01;
  };
  constexpr int kIn = 6, kOut = 3;
  auto edgeContrast = [&](int boundary, int inwards, int row) {
    double best = 1;
    const double outside = at(street, boundary - inwards * kOut, row);
    for (int i = 0; i < kIn; ++i) {
      best = std::max(best, Contrast(at(with, boundary + inwards * i, row), outside));
    }
    return best;
  };
  std::vector<double> edge;
  for (int row = py(StreetLayout::kGroundY + 1.9f); row < py(StreetLayout::kGroundY + 0.2f);
       ++row) {
    int first = left;
    while (first < right && !figure(first, row)) ++first;
    int last = right;
    while (last > first && !figure(last, row)) --last;
    if (last - first < 2 * kIn) continue;
    edge.push_back(edgeContrast(first, 1, row));
    edge.push_back(edgeContrast(last, -1, row));
  }
  ASSERT_GT(edge.size(), 200u) << "the enemy was not drawn";
  std::nth_element(edge.begin(), edge.begin() + static_cast<long>(edge.size() / 2), edge.end());
  const double median = edge[edge.size() / 2];
  std::printf("theme %d (%s): median edge contrast %.2f:1 over %zu rows\n", GetParam(),
              std::string(art::StreetThemeName(GetParam())).c_str(), median, edge.size() / 2);
  EXPECT_GE(median, 3.0) << art::StreetThemeName(GetParam());
}

// The score at the top of the run against the sky behind it: the WCAG contrast of the glyphs'
// light fill and of their dark outline against the sky they cover (medians), the better of the two
// being what makes the text read. The goal for text is 4.5:1.
TEST_P(OnEveryStreet, TheScoreReadsAgainstTheSky) {
  if (!hasFont_) GTEST_SKIP() << "no font to draw the score with";
  const std::vector<double> with = Render();
  for (const char* name : {"Score", "ScoreCaption"}) {
    GameObject* text = world.rt().Find(name);
    ASSERT_NE(text, nullptr) << name;
    text->SetActive(false);
  }
  const std::vector<double> sky = Render();
  std::vector<double> fill, outline, behindFill, behindOutline;
  for (int y = 4; y < 112; ++y) {
    for (int x = kWidth / 2 - 110; x < kWidth / 2 + 110; ++x) {
      const size_t i = static_cast<size_t>(y * kWidth + x);
      if (std::abs(with[i] - sky[i]) < 0.01) continue;
      if (with[i] > 0.6) {
        fill.push_back(with[i]);
        behindFill.push_back(sky[i]);
      } else if (with[i] < 0.03) {
        outline.push_back(with[i]);
        behindOutline.push_back(sky[i]);
      }
    }
  }
  ASSERT_GT(fill.size(), 200u);
  ASSERT_GT(outline.size(), 200u);
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const double fillContrast = Contrast(median(fill), median(behindFill));
  const double outlineContrast = Contrast(median(outline), median(behindOutline));
  std::printf("theme %d (%s): score fill %.2f:1, outline %.2f:1 against the sky\n", GetParam(),
              std::string(art::StreetThemeName(GetParam())).c_str(), fillContrast, outlineContrast);
  EXPECT_GE(std::max(fillContrast, outlineContrast), 4.5) << art::StreetThemeName(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, OnEveryStreet, ::testing::Range(0, art::kStreetThemeCount));

}  // namespace
}  // namespace dash::game
