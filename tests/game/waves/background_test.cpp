/*
 * Runs a strip of background tiles around a moving fighter and checks that it grows ahead, is
 * trimmed behind and keeps one theme. The fixture builds the fighter, the street and the first
 * tiles. Each strip test then moves the fighter, steps the world so the street can react, and
 * reads back the street's own tile list. The remaining tests cover the random choice of theme per
 * seed and how a single tile answers a request for a picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/mesh_builder.h"
#include "engine/view/sprite_renderer.h"
#include "game/waves/background_demo_script.h"
#include "game/waves/background_script.h"
#include "game/waves/generator_background_script.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

constexpr float kTileWidth = 4;
constexpr float kTileY = 1.5f;

std::vector<Sprite> ThemePictures() {
  std::vector<Sprite> pictures;
  // A picture's index here is its theme number, so seven entries cover typeBackground values 0 to
  // 6.
  for (int i = 0; i < 7; ++i) {
    MeshBuilder b;
    // Centred on the origin, so a tile's position is its centre and its edges lie 2 units to
    // either side.
    b.Rectangle(-kTileWidth / 2, -1, kTileWidth, 2);
    pictures.push_back(MakeSprite(b.Build()));
  }
  return pictures;
}

class StreetTest : public ::testing::Test {
 protected:
  explicit StreetTest(uint64_t seed = 4) : world(seed) {}

  // Must run before the helpers below, which dereference fighter and street; both are null until
  // then.
  void Build(std::vector<float> firstTiles = {-kTileWidth, 0, kTileWidth}) {
    Runtime::BuildScope scope(world.rt());
    fighter = &world.rt().CreateObject("Fighter");
    GameObject& object = world.rt().CreateObject("Street");
    street = &object.AddComponent<GeneratorBackgroundScript>();
    street->player = &fighter->transform();
    street->backGroundY = kTileY;
    // Spawned tiles go through the same MakeTile as the first ones, but get no position here:
    // placing them is left to the street.
    street->background = Prefab{"Tile", [this](GameObject& root) { MakeTile(root); }};
    for (float x : firstTiles) {
      GameObject& tile = world.rt().CreateObject("FirstTile");
      tile.transform().SetPosition({x, kTileY, 0});
      MakeTile(tile);
      street->currentBackgrounds.push_back(&tile);
    }
  }

  void MakeTile(GameObject& root) {
    root.AddComponent<SpriteRenderer>();
    root.AddComponent<BackgroundScript>().sprites = pictures;
  }

  // Sorted, so front is the leftmost tile and back the rightmost, whatever order the street keeps
  // them in.
  std::vector<float> TileXs() const {
    std::vector<float> xs;
    for (GameObject* t : street->currentBackgrounds) xs.push_back(t->transform().position().x);
    std::sort(xs.begin(), xs.end());
    return xs;
  }

  // An empty strip also passes, so the tile positions or count need a check of their own.
  bool AllShowTheme() const {
    for (GameObject* t : street->currentBackgrounds) {
      if (t->GetComponent<SpriteRenderer>()->sprite != pictures[street->typeBackground])
        return false;
    }
    return true;
  }

  void MoveFighterTo(float x) {
    fighter->transform().SetPosition({x, 0, 0});
    world.Step(3);
  }

  test::SimWorld world;
  std::vector<Sprite> pictures = ThemePictures();
  GameObject* fighter = nullptr;
  GeneratorBackgroundScript* street = nullptr;
};

TEST_F(StreetTest, StandingStillKeepsTheStrip) {
  Build();
  world.Step(300);
  EXPECT_EQ(TileXs(), (std::vector<float>{-kTileWidth, 0, kTileWidth}));
  EXPECT_FLOAT_EQ(street->screenWidth, kTileWidth) << "measured from the first tile's picture";
  EXPECT_TRUE(AllShowTheme());
}

TEST_F(StreetTest, CrossingTheRightmostCentreAddsATileAndDropsTheFarOne) {
  Build();
  // At x 4.1 the fighter is past the centre at 4, so a tile appears at 8. The tiles at -4 and 0
  // are 8.1 and 4.1 behind, both over the width of 4, and go.
  MoveFighterTo(kTileWidth + 0.1f);
  // The tile at 0 is now more than one width behind.
  EXPECT_EQ(TileXs(), (std::vector<float>{kTileWidth, 2 * kTileWidth}));
  // Relies on the street appending a new tile at the end of its list.
  GameObject* added = street->currentBackgrounds.back();
  EXPECT_EQ(added->transform().position(), Vec3(2 * kTileWidth, kTileY, 0));
  EXPECT_EQ(added->GetComponent<SpriteRenderer>()->sprite, pictures[street->typeBackground]);
}

TEST_F(StreetTest, CrossingTheLeftmostCentreAddsATileOnTheLeft) {
  Build();
  MoveFighterTo(-kTileWidth - 0.1f);
  EXPECT_EQ(TileXs(), (std::vector<float>{-2 * kTileWidth, -kTileWidth}));
  EXPECT_TRUE(AllShowTheme());
}

TEST_F(StreetTest, ALongWalkHoldsABoundedStripOfOneTheme) {
  Build();
  world.Step();
  const size_t objectsAtStart = world.rt().objectCount();
  size_t mostTiles = 0;
  size_t mostObjects = 0;
  // Positions are computed from the start point, so rounding does not build up over some 4000
  // steps. A failed ASSERT leaves only this lambda, and the test goes on.
  auto walk = [&](float from, float to, float stride) {
    const int steps = static_cast<int>(std::abs(to - from) / stride);
    for (int i = 1; i <= steps; ++i) {
      fighter->transform().SetPosition({from + (to > from ? 1 : -1) * stride * i, 0, 0});
      world.Step();
      mostTiles = std::max(mostTiles, street->currentBackgrounds.size());
      mostObjects = std::max(mostObjects, world.rt().objectCount());
      const float x = fighter->transform().position().x;
      const std::vector<float> xs = TileXs();
      // The fighter always stands on the strip.
      ASSERT_LE(xs.front() - kTileWidth / 2, x);
      ASSERT_GE(xs.back() + kTileWidth / 2, x);
    }
  };
  walk(0, 400, 0.1f);
  walk(400, -200, 0.15f);
  EXPECT_LE(mostTiles, 4u);
  // The baseline already holds three tiles, so this allows one object beyond the four-tile limit.
  EXPECT_LE(mostObjects, objectsAtStart + 2);
  EXPECT_TRUE(AllShowTheme());
}

TEST(StreetThemeTest, EachSceneDrawsOneOfSevenThemes) {
  std::set<int> themes;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    test::SimWorld world(seed);
    // The theme is read without a step, so it must be drawn by the time AddComponent returns.
    auto& street = world.rt().CreateObject("Street").AddComponent<GeneratorBackgroundScript>();
    EXPECT_EQ(street.numBackground, 7);
    EXPECT_GE(street.typeBackground, 0);
    EXPECT_LE(street.typeBackground, 6);
    themes.insert(street.typeBackground);
  }
  // Thirty draws may repeat themes, so only four different ones out of seven are required.
  EXPECT_GE(themes.size(), 4u) << "the theme is drawn, not fixed";
}

TEST(BackgroundTileTest, DemoTileAlwaysShowsItsFirstPicture) {
  test::SimWorld world;
  std::vector<Sprite> pictures = ThemePictures();
  GameObject* tiles[2];
  {
    Runtime::BuildScope scope(world.rt());
    tiles[0] = &world.rt().CreateObject("Tile");
    tiles[0]->AddComponent<SpriteRenderer>();
    tiles[0]->AddComponent<BackgroundScript>().sprites = pictures;
    tiles[1] = &world.rt().CreateObject("DemoTile");
    tiles[1]->AddComponent<SpriteRenderer>();
    tiles[1]->AddComponent<BackgroundDemoScript>().sprites = pictures;
  }
  GameObject& plain = *tiles[0];
  GameObject& demo = *tiles[1];

  // Both tiles get the same message, so any difference comes from the component that answers it.
  plain.SendMessage("SetSprite", 5);
  demo.SendMessage("SetSprite", 5);
  EXPECT_EQ(plain.GetComponent<SpriteRenderer>()->sprite, pictures[5]);
  EXPECT_EQ(demo.GetComponent<SpriteRenderer>()->sprite, pictures[0]);
  // A theme the tile has no picture for leaves it as it is.
  plain.SendMessage("SetSprite", 9);
  EXPECT_EQ(plain.GetComponent<SpriteRenderer>()->sprite, pictures[5]);
}

}  // namespace
}  // namespace dash::game
