// Renders art with the software renderer through the runtime and checks where pixels land.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/surface_render_backend.h"
#include "engine/view/camera.h"
#include "engine/view/render_system.h"
#include "engine/view/sprite_renderer.h"
#include "game/art/fighter_controllers.h"
#include "game/art/fighter_rig.h"
#include "game/art/street_theme.h"
#include "game/art/tile_wrap.h"
#include "game/art/walker_controllers.h"
#include "game/art/walker_rig.h"

namespace dash::game::art {
namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr float kPixelsPerUnit = 72;  // 720 pixels show 10 units

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// A street scene seen by a camera centred at (cameraX, groundY + 5 - 1.8), rendered offscreen.
class Shot {
 public:
  explicit Shot(float cameraX = 0, float orthographicSize = 5) {
    std::string error;
    backend_ = SurfaceRenderBackend::Create(1280, 720, nullptr, &error);
    EXPECT_TRUE(backend_) << error;
    rt.System<RenderSystem>().SetBackend(backend_.get());
    GameObject& cam = rt.CreateObject("camera");
    cam.transform().SetPosition({cameraX, kCameraY, -10});
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = orthographicSize;
    camera.backgroundColor = Color::Hex(kMagenta);
  }
  ~Shot() { rt.System<RenderSystem>().SetBackend(nullptr); }

  static constexpr float kCameraY = 3.2f;

  void Tile(int theme, float x) {
    GameObject& o = rt.CreateObject("tile");
    o.transform().SetPosition({x, -kStreetGroundY, 0});
    o.AddComponent<SpriteRenderer>(StreetTheme(theme)).sortingLayerName = "Background";
  }
  GameObject& Fighter(float x, const char* state) {
    GameObject& o = rt.CreateObject("fighter");
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<Animator>(FighterControllers::Make(4)).Play(state);
    MakeFighterRig(o, FighterLook::Preset(0));
    return o;
  }
  GameObject& Walker(float x, int type, const char* state) {
    GameObject& o = rt.CreateObject("walker");
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<Animator>(WalkerControllers::Make()).Play(state);
    MakeWalkerRig(o, type);
    return o;
  }
  void Render() { rt.Step(1); }
  Rgb At(int x, int y) const {
    SDL_Surface* s = backend_->Surface();
    Uint32 p = 0;
    std::memcpy(&p, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
  }
  // World point to pixel.
  static int Px(float x, float cameraX = 0) {
    return static_cast<int>(640 + (x - cameraX) * kPixelsPerUnit);
  }
  static int Py(float y) { return static_cast<int>(360 - (y - kCameraY) * kPixelsPerUnit); }
  void Save(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / "dashblade-art";
    std::filesystem::create_directories(dir);
    std::string error;
    backend_->SaveScreenshot((dir / name).string(), &error);
  }

  Runtime rt;

 private:
  std::unique_ptr<SurfaceRenderBackend> backend_;
};

bool IsMagenta(Rgb c) { return c.r > 240 && c.g < 15 && c.b > 240; }
int Distance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class StreetTiles : public ::testing::TestWithParam<int> {};

// Two tiles edge to edge fill the whole view, and the columns either side of the joint match
// as closely as any two neighbouring columns do.
TEST_P(StreetTiles, CoverTheViewAndJoinWithoutASeam) {
  Shot shot(9);
  shot.Tile(GetParam(), 0);
  shot.Tile(GetParam(), kStreetTileWidth);
  shot.Render();
  shot.Save(("theme" + std::to_string(GetParam()) + ".png").c_str());
  int magenta = 0;
  for (int y = 0; y < 720; y += 3) {
    for (int x = 0; x < 1280; x += 3) magenta += IsMagenta(shot.At(x, y));
  }
  EXPECT_EQ(magenta, 0);
  const int seam = 640;
  int seamJumps = 0, controlJumps = 0;
  for (int y = 0; y < 720; ++y) {
    seamJumps += Distance(shot.At(seam - 1, y), shot.At(seam, y)) > 60;
    controlJumps += Distance(shot.At(seam - 181, y), shot.At(seam - 180, y)) > 60;
  }
  EXPECT_LE(seamJumps, controlJumps + 8) << "theme " << StreetThemeName(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllThemes, StreetTiles, ::testing::Range(0, kStreetThemeCount));

// Tiles land on whole pixels: where a tile is not a whole number of pixels wide, two neighbours
// rounded apart must still leave no column of the clear colour between them.
TEST(StreetTileJoint, LeavesNoGapAtAnyScaleOrPlace) {
  struct Case {
    float orthographicSize, cameraX;
  };
  std::vector<Case> cases = {{5.0f, 9.0f}, {5.07f, 9.013f}, {4.93f, 8.991f}, {5.5f, 8.6f}};
  // The street's own camera, the joint stepped across a pixel in eighths.
  for (int i = 0; i < 8; ++i) cases.push_back({3.14f, 9.0f + static_cast<float>(i) / 8 / 114.6f});
  for (const Case& c : cases) {
    Shot shot(c.cameraX, c.orthographicSize);
    shot.Tile(0, 0);
    shot.Tile(0, kStreetTileWidth);
    // From the second frame on both tiles are drawn from their cached pictures.
    for (int frame = 0; frame < 3; ++frame) shot.Render();
    int gaps = 0;
    for (int y : {60, 360, 650}) {
      for (int x = 0; x < 1280; ++x) gaps += IsMagenta(shot.At(x, y));
    }
    EXPECT_EQ(gaps, 0) << "size " << c.orthographicSize << ", camera at " << c.cameraX;
  }
}

// Counts pixels that changed when a figure was added, inside and outside a box around it.
struct Changes {
  int inside = 0, outside = 0, leftOfFeet = 0, rightOfFeet = 0;
};

Changes Compare(Shot& with, Shot& without, float feetX, float halfWidth, float height) {
  Changes c;
  int x0 = Shot::Px(feetX - halfWidth), x1 = Shot::Px(feetX + halfWidth);
  int y0 = Shot::Py(height), y1 = Shot::Py(-0.3f);
  for (int y = 0; y < 720; y += 2) {
    for (int x = 0; x < 1280; x += 2) {
      if (Distance(with.At(x, y), without.At(x, y)) < 20) continue;
      bool in = x >= x0 && x <= x1 && y >= y0 && y <= y1;
      (in ? c.inside : c.outside)++;
      if (in) (x < Shot::Px(feetX) ? c.leftOfFeet : c.rightOfFeet)++;
    }
  }
  return c;
}

TEST(FigureShot, FighterStandsOnTheStreetFacingRight) {
  Shot bare, with;
  bare.Tile(0, 0);
  with.Tile(0, 0);
  with.Fighter(-2, "Idle");
  bare.Render();
  with.Render();
  with.Save("fighter.png");
  Changes c = Compare(with, bare, -2, 1.6f, 2.6f);
  EXPECT_GT(c.inside, 500);
  EXPECT_EQ(c.outside, 0);
  // The sword is held out in front: more of the figure lies right of its feet.
  EXPECT_GT(c.rightOfFeet, c.leftOfFeet);
  // Nothing of the figure floats above its head.
  EXPECT_EQ(Distance(with.At(Shot::Px(-2), Shot::Py(2.7f)), bare.At(Shot::Px(-2), Shot::Py(2.7f))),
            0);
}

TEST(FigureShot, WalkerFacesLeftAndTurnsWithAHalfTurn) {
  Shot bare, left, right;
  for (Shot* s : {&bare, &left, &right}) s->Tile(3, 0);
  left.Walker(2, 1, "Idle");
  right.Walker(2, 1, "Idle").transform().SetEulerAngles({0, 180, 0});
  bare.Render();
  left.Render();
  right.Render();
  left.Save("walker.png");
  Changes l = Compare(left, bare, 2, 1.6f, 2.6f), r = Compare(right, bare, 2, 1.6f, 2.6f);
  EXPECT_GT(l.inside, 500);
  EXPECT_EQ(l.outside, 0);
  EXPECT_GT(l.leftOfFeet, l.rightOfFeet);
  EXPECT_GT(r.rightOfFeet, r.leftOfFeet);
}

}  // namespace
}  // namespace dash::game::art

namespace dash::game::art {
namespace {

// The strip measures a tile from its picture's bounds, so every theme must be exactly one tile.
// One tile high, and one tile wide plus the strip each side that overlaps a neighbour.
TEST(StreetTheme, EveryPictureIsOneTileWithItsOverlap) {
  for (int i = 0; i < kStreetThemeCount; ++i) {
    const MeshBounds& b = StreetTheme(i)->Bounds();
    EXPECT_FLOAT_EQ(b.min_x, -kStreetTileWidth / 2 - TileWrap::kBleed) << StreetThemeName(i);
    EXPECT_FLOAT_EQ(b.max_x, kStreetTileWidth / 2 + TileWrap::kBleed) << StreetThemeName(i);
    EXPECT_FLOAT_EQ(b.min_y, -kStreetTileHeight / 2) << StreetThemeName(i);
    EXPECT_FLOAT_EQ(b.max_y, kStreetTileHeight / 2) << StreetThemeName(i);
  }
  EXPECT_EQ(StreetTheme(9), StreetTheme(2)) << "indices wrap around";
  EXPECT_EQ(StreetTheme(-1), StreetTheme(6));
}

}  // namespace
}  // namespace dash::game::art
