// A mesh drawn again is copied from the picture its first drawings left, and must come out as its
// triangles would: every pixel within a level or two of rounding, wherever it is placed, clipped,
// mirrored or tinted, and never a stale picture once the mesh has changed. The triangles are drawn
// for comparison on a larger surface, wholly inside it: SDL places triangle corners at negative
// pixel coordinates a fraction differently, which is not what is tested here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/render/surface_render_backend.h"
#include "render_test_support.h"

namespace dash {
namespace {

using testing::PixelAt;
using testing::Rgba;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Opaque shapes with translucent ones over them and beyond their edge, a figure's mix.
Mesh Figure(Color body = Color::Hex(0x3060C0)) {
  MeshBuilder b;
  b.SetColor(body);
  b.RoundedRectangle(-20, -30, 40, 60, 8);
  b.Circle({0, -38}, 12);
  b.SetColor(Color::Hex(0xFFD040).WithAlpha(0.5f));
  b.Ring({0, 0}, 18, 30);
  b.SetColor(Color::Hex(0x20FF60).WithAlpha(0.3f));
  b.Line({-35, 25}, {35, 35}, 6);
  return b.Build();
}

struct Placement {
  const char* name;
  Affine2D toPixels;
  Color tint;
  bool clipped;
  bool fromPicture = true;  // a faded drawing fades each triangle on its own, so is no copy
};

// Where the comparison surface puts the small surface's top-left.
constexpr int kMarginX = 160;
constexpr int kMarginY = 120;

class PictureCacheTest : public ::testing::TestWithParam<Placement> {
 protected:
  static std::unique_ptr<SurfaceRenderBackend> Backend(int width, int height) {
    std::string error;
    auto backend = SurfaceRenderBackend::Create(width, height, nullptr, &error);
    EXPECT_NE(backend, nullptr) << error;
    return backend;
  }
  static void DrawFrame(SurfaceRenderBackend& backend, const Mesh& mesh, const Placement& p,
                        int dx = 0, int dy = 0) {
    backend.BeginFrame(Color::Rgba8(90, 40, 70));
    const float x = static_cast<float>(dx);
    const float y = static_cast<float>(dy);
    backend.SetClip(p.clipped ? Rect{30 + x, 25 + y, 70, 50} : Rect{x, y, kWidth, kHeight});
    backend.DrawMesh(mesh, Affine2D::Translation(x, y) * p.toPixels, p.tint);
    backend.EndFrame();
  }
  // The largest difference of any channel of any pixel in the view of `small` from its place in
  // `large`.
  static int Difference(SDL_Surface* large, const SurfaceRenderBackend& small) {
    const Viewport view = small.View();
    int worst = 0;
    for (int y = view.y; y < view.y + view.h; ++y) {
      for (int x = view.x; x < view.x + view.w; ++x) {
        const Rgba p = PixelAt(large, x + kMarginX, y + kMarginY);
        const Rgba q = PixelAt(small.Surface(), x, y);
        worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      }
    }
    return worst;
  }
};

TEST_P(PictureCacheTest, APictureDrawsWhatItsTrianglesDraw) {
  const Placement& p = GetParam();
  const Mesh figure = Figure();
  auto cached = Backend(kWidth, kHeight);  // letterboxed: its view lies below a bar
  const Viewport view = cached->View();
  auto triangles = Backend(kWidth + 2 * kMarginX, kHeight + 2 * kMarginY);
  triangles->SetLetterboxAspect(0);
  DrawFrame(*triangles, figure, p, kMarginX + view.x, kMarginY + view.y);  // seen once: triangles
  ASSERT_EQ(triangles->Stats().pictures, 0);

  DrawFrame(*cached, figure, p);
  DrawFrame(*cached, figure, p);  // seen again: from its picture
  EXPECT_EQ(cached->Stats().pictures, p.fromPicture ? 1 : 0);
  EXPECT_LE(Difference(triangles->Surface(), *cached), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PictureCacheTest,
    ::testing::Values(
        Placement{"Inside", Affine2D::Translation(80, 60), Color::White(), false},
        Placement{"PastTheLeftAndTopEdges", Affine2D::Translation(8, 20), Color::White(), false},
        Placement{"PastTheRightAndBottomEdges", Affine2D::Translation(150, 110), Color::White(),
                  false},
        Placement{"Mirrored", Affine2D::Translation(80, 60) * Affine2D::Scaling(-1, 1),
                  Color::White(), false},
        Placement{"Enlarged", Affine2D::Translation(80, 60) * Affine2D::Scaling(1.5f, 1.5f),
                  Color::White(), false},
        Placement{"Clipped", Affine2D::Translation(80, 60), Color::White(), true},
        Placement{"Tinted", Affine2D::Translation(80, 60), Color{1, 0.5f, 0.5f, 1}, false},
        Placement{"Faded", Affine2D::Translation(80, 60), Color{1, 1, 1, 0.5f}, false, false}),
    [](const ::testing::TestParamInfo<Placement>& param) { return param.param.name; });

TEST(PictureCacheChangeTest, AChangedMeshIsNeverDrawnFromItsOldPicture) {
  std::string error;
  auto cached = SurfaceRenderBackend::Create(kWidth, kHeight, nullptr, &error);
  ASSERT_NE(cached, nullptr) << error;
  auto triangles = SurfaceRenderBackend::Create(kWidth, kHeight, nullptr, &error);
  ASSERT_NE(triangles, nullptr) << error;
  const Placement at{"", Affine2D::Translation(80, 60), Color::White(), false};
  Mesh mesh = Figure();
  for (int i = 0; i < 2; ++i) {
    cached->BeginFrame(Color::Black());
    cached->DrawMesh(mesh, at.toPixels);
    cached->EndFrame();
  }
  ASSERT_EQ(cached->Stats().pictures, 1);
  mesh.Append(Figure(Color::Hex(0xE02020)));  // same box, other colours on top
  cached->BeginFrame(Color::Black());
  cached->DrawMesh(mesh, at.toPixels);
  cached->EndFrame();
  triangles->BeginFrame(Color::Black());
  triangles->DrawMesh(mesh, at.toPixels);
  triangles->EndFrame();
  EXPECT_EQ(cached->Stats().pictures, 0);
  EXPECT_EQ(PixelAt(cached->Surface(), 80, 60), PixelAt(triangles->Surface(), 80, 60));
  EXPECT_EQ(PixelAt(cached->Surface(), 80, 60).r, 0xE0);
}

// A window's cache rasterises on a worker: the frame that asks draws the triangles, and a frame
// after the picture has come back copies it.
TEST(PictureCacheBackgroundTest, TrianglesUntilThePictureIsBackThenThePicture) {
  std::string error;
  auto cached = SurfaceRenderBackend::Create(kWidth, kHeight, nullptr, &error);
  ASSERT_NE(cached, nullptr) << error;
  cached->RasterisePicturesInBackground();
  auto triangles = SurfaceRenderBackend::Create(kWidth, kHeight, nullptr, &error);
  ASSERT_NE(triangles, nullptr) << error;
  Mesh mesh = Figure();
  mesh.SetLasting(true);  // worth a picture from its first drawing on
  const Affine2D at = Affine2D::Translation(80, 60);
  auto frame = [&](SurfaceRenderBackend& backend) {
    backend.BeginFrame(Color::Black());
    backend.DrawMesh(mesh, at);
    backend.EndFrame();
  };
  frame(*triangles);
  frame(*cached);
  EXPECT_EQ(cached->Stats().pictures, 0);
  EXPECT_EQ(cached->Stats().meshes, 1);
  EXPECT_EQ(PixelAt(cached->Surface(), 80, 60), PixelAt(triangles->Surface(), 80, 60));

  cached->AwaitBackgroundPictures();
  frame(*cached);
  EXPECT_EQ(cached->Stats().pictures, 1);
  EXPECT_EQ(cached->Pictures().Size(), 1u);
  int worst = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgba p = PixelAt(triangles->Surface(), x, y);
      const Rgba q = PixelAt(cached->Surface(), x, y);
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  }
  EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace dash
