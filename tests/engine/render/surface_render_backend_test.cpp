/*
 * Draws known shapes into a software surface and reads pixels back to check colour, transform,
 * tint, clipping, culling, blending, letterbox bars and screenshots. Most tests share a fixture
 * that makes a fresh 320 by 180 backend for each test; that shape leaves no letterbox bars, so
 * drawing and surface coordinates agree. A frame runs from BeginFrame through the draws to
 * EndFrame, and pixels and counters are read after it. The screenshot tests add a temporary
 * directory to the same fixture.
 */
#include "engine/render/surface_render_backend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "tests/engine/render/render_test_support.h"

namespace dash {
namespace {

using testing::PixelAt;
using testing::Rgba;

// Must stay equal to the fixture's clear_, or the checks for untouched background fail.
constexpr Rgba kClear{20, 20, 20, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// The colour is set before the callback runs, so what the callback adds takes that colour unless
// it sets another.
Mesh Shape(Color color, const std::function<void(MeshBuilder&)>& draw) {
  MeshBuilder builder;
  builder.SetColor(color);
  draw(builder);
  return builder.Build();
}

class SurfaceRenderBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { backend_ = Make(320, 180); }

  static std::unique_ptr<SurfaceRenderBackend> Make(int width, int height) {
    std::string error;
    auto backend = SurfaceRenderBackend::Create(width, height, nullptr, &error);
    // ASSERT macros return void and can't be used in a function with a result, so a failed Create
    // is reported here and null still goes back to the caller.
    EXPECT_NE(backend, nullptr) << error;
    return backend;
  }

  Rgba At(int x, int y) const { return PixelAt(backend_->Surface(), x, y); }

  std::unique_ptr<SurfaceRenderBackend> backend_;
  const Color clear_ = Color::Rgba8(20, 20, 20);
};

TEST_F(SurfaceRenderBackendTest, DrawsShapesInTheirColoursOnTheClearColour) {
  const Mesh rect =
      Shape(Color::Hex(0xFF0000), [](MeshBuilder& b) { b.Rectangle(20, 20, 60, 40); });
  const Mesh circle = Shape(Color::Hex(0x0000FF), [](MeshBuilder& b) { b.Circle({160, 90}, 30); });
  const Mesh triangle = Shape(Color::Hex(0x00FF00), [](MeshBuilder& b) {
    b.Triangle({240, 140}, {300, 140}, {270, 80});
  });
  backend_->BeginFrame(clear_);
  backend_->DrawMesh(rect, Affine2D::Identity());
  backend_->DrawMesh(circle, Affine2D::Identity());
  backend_->DrawMesh(triangle, Affine2D::Identity());
  backend_->EndFrame();

  EXPECT_EQ(At(50, 40), kRed);
  EXPECT_EQ(At(21, 21), kRed);
  EXPECT_EQ(At(160, 90), kBlue);
  EXPECT_EQ(At(160, 62), kBlue);    // just inside the top of the circle
  EXPECT_EQ(At(270, 120), kGreen);  // centroid-ish
  // Background probes close to the shapes: (85, 40) is past the rectangle's right edge at 80,
  // (160, 55) lies 35 above the centre of a circle of radius 30, and (240, 82) is inside the
  // triangle's bounding box but beyond its slope, so a filled box would fail.
  for (auto [x, y] : std::vector<std::pair<int, int>>{
           {0, 0}, {319, 179}, {10, 30}, {85, 40}, {160, 55}, {128, 62}, {240, 82}, {300, 82}}) {
    EXPECT_EQ(At(x, y), kClear) << x << "," << y;
  }
  EXPECT_EQ(backend_->Stats().meshes, 3);
}

TEST_F(SurfaceRenderBackendTest, AppliesTheTransformEvenWhenItMirrors) {
  const Mesh square = Shape(Color::White(), [](MeshBuilder& b) { b.Rectangle(0, 0, 10, 10); });
  backend_->BeginFrame(clear_);
  // Mirrored on x and flipped on y (world y up): winding reverses, nothing may be culled.
  backend_->DrawMesh(square, Affine2D::Translation(100, 100) * Affine2D::Scaling(-2, -2));
  backend_->EndFrame();
  // Scaling by -2 takes the square from 0..10 to -20..0, and the translation puts it at 80..100.
  // Without the mirroring it would cover 100..120, which is why (110, 110) must stay clear.
  EXPECT_EQ(At(90, 90), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(At(110, 110), kClear);
}

TEST_F(SurfaceRenderBackendTest, TintMultipliesAndAlphaBlends) {
  const Mesh square = Shape(Color::White(), [](MeshBuilder& b) { b.Rectangle(0, 0, 10, 10); });
  backend_->BeginFrame(Color::Black());
  backend_->DrawMesh(square, Affine2D::Translation(10, 10), Color::Hex(0x00FF00));
  backend_->DrawMesh(square, Affine2D::Translation(30, 10), Color{1, 0, 0, 0.5f});
  backend_->DrawMesh(square, Affine2D::Translation(50, 10), Color::Transparent());
  backend_->EndFrame();
  EXPECT_EQ(At(15, 15), kGreen);
  const Rgba half_red = At(35, 15);
  // White times red at alpha 0.5 over black leaves 0.5 * 255 = 127.5 in the red channel; the
  // margin of 2 takes up the rounding.
  EXPECT_NEAR(half_red.r, 128, 2);
  EXPECT_EQ(half_red.g, 0);
  EXPECT_EQ(At(55, 15), kBlack);
}

TEST_F(SurfaceRenderBackendTest, ClipLimitsDrawingUntilCleared) {
  backend_->BeginFrame(clear_);
  backend_->SetClip({0, 0, 100, 180});
  backend_->DrawRect({50, 50, 100, 20}, Color::Hex(0xFF0000));
  backend_->SetClip({10, 10, 0, 0});  // empty: draws nothing at all
  backend_->DrawRect({0, 0, 320, 180}, Color::Hex(0x0000FF));
  backend_->ClearClip();
  backend_->DrawRect({200, 100, 10, 10}, Color::Hex(0x00FF00));
  backend_->EndFrame();
  // The clip ends before x = 100, so of the rectangle from 50 to 150 pixel 99 is the last one
  // drawn. (5, 5) would be blue if the empty clip were taken for no clip at all.
  EXPECT_EQ(At(99, 60), kRed);
  EXPECT_EQ(At(100, 60), kClear);
  EXPECT_EQ(At(5, 5), kClear);
  EXPECT_EQ(At(205, 105), kGreen);

  backend_->BeginFrame(clear_);  // a new frame starts unclipped
  backend_->DrawRect({150, 50, 10, 10}, Color::Hex(0xFF0000));
  backend_->EndFrame();
  EXPECT_EQ(At(155, 55), kRed);
}

TEST_F(SurfaceRenderBackendTest, SkipsMeshesOutsideTheView) {
  const Mesh square = Shape(Color::White(), [](MeshBuilder& b) { b.Rectangle(0, 0, 10, 10); });
  backend_->BeginFrame(clear_);
  backend_->DrawMesh(square, Affine2D::Translation(-50, 20));
  backend_->DrawMesh(square, Affine2D::Translation(400, 20));
  backend_->DrawMesh(square, Affine2D::Translation(-5, -5));  // partly visible
  backend_->EndFrame();
  // At -50 the square spans -50..-40 and at 400 it starts beyond the right edge at 320, so both
  // count as culled and not as drawn. At -5 it still reaches to 5 and covers pixel (2, 2).
  EXPECT_EQ(backend_->Stats().culled_meshes, 2);
  EXPECT_EQ(backend_->Stats().meshes, 1);
  EXPECT_EQ(At(2, 2), (Rgba{255, 255, 255, 255}));
}

// A mesh is made of triangles, and where two of them overlap a translucent colour blends twice and
// shows as a brighter patch. The shapes have to stay apart from one another, because a crossing
// would blend twice as well and spoil the count.
TEST_F(SurfaceRenderBackendTest, TranslucentShapesNeverBlendAPixelTwice) {
  MeshBuilder builder;
  builder.SetColor(Color::White().WithAlpha(0.5f));
  const Point zigzag[] = {{10, 20}, {60, 150}, {90, 30}, {100, 150}, {110, 20}, {170, 40}};
  builder.Polyline(zigzag, 9);  // mitered and bevelled corners; shapes do not touch
  const Point frame[] = {{200, 20}, {300, 20}, {300, 80}, {200, 80}};
  builder.Polyline(frame, 7, true);
  builder.Ring({275, 130}, 15, 30);
  builder.RoundedRectangle(190, 95, 40, 70, 12);
  builder.Capsule({135, 165}, {165, 125}, 12, 5);
  const Mesh strokes = builder.Build();
  backend_->BeginFrame(Color::Black());
  backend_->DrawMesh(strokes, Affine2D::Identity());
  backend_->EndFrame();
  int lit = 0;
  int twice = 0;
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int value = At(x, y).r;
      lit += value > 0;
      // Half-transparent white over black gives about 128 when blended once and about 191 when
      // blended twice, so 130 separates the two with room for rounding. The count of lit pixels
      // keeps an empty drawing from passing.
      twice += value > 130;
    }
  }
  EXPECT_GT(lit, 3000);
  EXPECT_EQ(twice, 0);
}

TEST(SurfaceRenderBackendLetterboxTest, BarsAreBlackAndDrawingIsViewportRelative) {
  std::string error;
  auto backend = SurfaceRenderBackend::Create(320, 240, nullptr, &error);
  ASSERT_NE(backend, nullptr) << error;
  const Viewport view = backend->View();
  // A width of 320 at 16:9 needs a height of 180; the 60 rows left over are split into bars of 30
  // above and below.
  ASSERT_EQ(view, (Viewport{0, 30, 320, 180}));
  backend->BeginFrame(Color::Hex(0x808080));
  backend->DrawRect({0, 0, 10, 10}, Color::Hex(0xFF0000));
  backend->DrawRect({0, 200, 320, 40}, Color::Hex(0x00FF00));  // below the viewport: clipped
  backend->EndFrame();
  SDL_Surface* s = backend->Surface();
  EXPECT_EQ(PixelAt(s, 160, 10), kBlack);
  EXPECT_EQ(PixelAt(s, 160, 235), kBlack);
  EXPECT_EQ(PixelAt(s, 160, 120), (Rgba{128, 128, 128, 255}));
  // Drawing at (0, 0) lands on surface row 30, so the red square covers rows 30 to 39 and (5, 25)
  // is still bar. The green rectangle would start at row 230 if it were not clipped, which is what
  // the probe at row 235 looks for.
  EXPECT_EQ(PixelAt(s, 5, 35), kRed);
  EXPECT_EQ(PixelAt(s, 5, 25), kBlack);

  backend->SetLetterboxAspect(0);  // letterboxing off: the viewport is the whole output
  backend->BeginFrame(Color::Hex(0x808080));
  backend->EndFrame();
  EXPECT_EQ(PixelAt(s, 160, 10), (Rgba{128, 128, 128, 255}));
}

TEST(SurfaceRenderBackendCreateTest, RejectsImpossibleSizes) {
  for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 10}, {10, -1}, {20000, 10}}) {
    std::string error;
    EXPECT_EQ(SurfaceRenderBackend::Create(w, h, nullptr, &error), nullptr);
    // The message has to name the refused size as it was asked for, such as "10x-1".
    EXPECT_NE(error.find(std::to_string(w) + "x" + std::to_string(h)), std::string::npos) << error;
  }
}

class ScreenshotTest : public SurfaceRenderBackendTest {
 protected:
  void SetUp() override {
    // The override replaces the base SetUp, so it is called by hand; without it backend_ would
    // stay null.
    SurfaceRenderBackendTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's directory,
    // which TearDown deletes whole.
    dir_ = std::filesystem::temp_directory_path() /
           ("dash_render_shots_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(ScreenshotTest, PngReadsBackWithTheSamePixels) {
  MeshBuilder builder;
  builder.VerticalGradient(0, 0, 320, 180, Color::Hex(0xFF8000), Color::HexRgba(0x2040C0FF));
  builder.SetColor(Color::Hex(0x00FF00).WithAlpha(0.5f));
  builder.Star({160, 90}, 5, 60, 25);
  const Mesh scene = builder.Build();
  backend_->BeginFrame(clear_);
  backend_->DrawMesh(scene, Affine2D::Identity());
  backend_->EndFrame();

  const std::string path = (dir_ / "shot.png").string();
  std::string error;
  ASSERT_TRUE(backend_->SaveScreenshot(path, &error)) << error;
  EXPECT_FALSE(std::filesystem::exists(path + ".partial"));

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The image loader picks the pixel format, so the picture is brought to one known 32-bit layout
  // before it is compared.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(converted, nullptr);
  ASSERT_EQ(converted->w, 320);
  ASSERT_EQ(converted->h, 180);
  int differing = 0;
  for (int y = 0; y < 180; ++y) {
    // Mismatches are counted and reported once, as a check for each pixel could print up to 57,600
    // failures. The comparison includes alpha.
    for (int x = 0; x < 320; ++x) differing += !(PixelAt(converted, x, y) == At(x, y));
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(PixelAt(converted, 160, 90), At(160, 90));
  EXPECT_NE(At(160, 90), At(160, 5));  // the star and the gradient both made it in
  SDL_FreeSurface(converted);
}

TEST_F(ScreenshotTest, UnwritablePathFailsWithoutTouchingAnExistingFile) {
  backend_->BeginFrame(clear_);
  backend_->EndFrame();
  std::string error;
  const std::string missing_dir = (dir_ / "no" / "such" / "dir" / "shot.png").string();
  EXPECT_FALSE(backend_->SaveScreenshot(missing_dir, &error));
  // Missing parent directories are not created by the save; it fails, and the error names the full
  // path.
  EXPECT_NE(error.find(missing_dir), std::string::npos) << error;

  // A directory where the file should go: the write fails and the directory survives.
  const std::filesystem::path occupied = dir_ / "occupied.png";
  std::filesystem::create_directories(occupied);
  // The temporary stream is destroyed at the end of the statement, so the file is written and
  // closed before the save is tried.
  std::ofstream(occupied / "keep.txt") << "keep";
  EXPECT_FALSE(backend_->SaveScreenshot(occupied.string(), &error));
  EXPECT_TRUE(std::filesystem::exists(occupied / "keep.txt"));
  EXPECT_FALSE(std::filesystem::exists(occupied.string() + ".partial"));
}

}  // namespace
}  // namespace dash
