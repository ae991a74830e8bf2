// A software surface clears its viewport only once something is drawn that needs it, and not
// beneath an opaque backdrop that covers it from top to bottom. Whatever the backdrop leaves
// open must still show the clear colour, never the frame before, and the bars stay black.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/render/surface_render_backend.h"
#include "render_test_support.h"

namespace dash {
namespace {

using testing::PixelAt;
using testing::Rgba;

// An opaque gradient of 8 x 4 cells (enough triangles to be kept as a picture).
Mesh Backdrop(float width, float height) {
  MeshBuilder b;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 8; ++column) {
      const float u = static_cast<float>(column) / 8;
      b.SetColor(Color{0.2f + 0.6f * u, 0.3f, 0.9f - 0.2f * static_cast<float>(row), 1});
      b.Rectangle(width * u, height * static_cast<float>(row) / 4, width / 8, height / 4);
    }
  }
  return b.Build();
}

struct ClearCase {
  const char* name;
  int width, height;          // of the output
  std::vector<float> lefts;   // where each backdrop starts, in whole viewport pixels
  float backdropWidth;
  bool veilAfter;             // a translucent rectangle over the whole viewport afterwards
};

class LateClearTest : public ::testing::TestWithParam<ClearCase> {
 protected:
  static void DrawScene(SurfaceRenderBackend& backend, const Mesh& backdrop, const ClearCase& c) {
    backend.BeginFrame(Color::Rgba8(20, 140, 60));
    const Viewport view = backend.View();
    for (float left : c.lefts) {
      backend.DrawMesh(backdrop, Affine2D::Translation(left, -10));
    }
    if (c.veilAfter) {
      backend.DrawRect({0, 0, static_cast<float>(view.w), static_cast<float>(view.h)},
                       Color{1, 1, 1, 0.3f});
    }
    backend.EndFrame();
  }
};

TEST_P(LateClearTest, ShowsWhatClearingFirstShows) {
  const ClearCase& c = GetParam();
  std::string error;
  auto late = SurfaceRenderBackend::Create(c.width, c.height, nullptr, &error);
  auto first = SurfaceRenderBackend::Create(c.width, c.height, nullptr, &error);
  ASSERT_TRUE(late && first) << error;
  const float viewHeight = static_cast<float>(late->View().h);
  Mesh kept = Backdrop(c.backdropWidth, viewHeight + 20);
  kept.SetLasting(true);  // a picture from the first drawing on
  // The frame before is red all over, so anything left uncleared shows.
  late->BeginFrame(Color::Rgba8(255, 0, 0));
  late->EndFrame();
  DrawScene(*late, kept, c);
  ASSERT_EQ(late->Stats().pictures, static_cast<int>(c.lefts.size()));
  // The same backdrop seen for the first time is drawn as triangles, which clear the viewport
  // first.
  Mesh drawnOnce = Backdrop(c.backdropWidth, viewHeight + 20);
  DrawScene(*first, drawnOnce, c);
  ASSERT_GT(first->Stats().meshes, 0);
  int worst = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const Rgba p = PixelAt(late->Surface(), x, y);
      const Rgba q = PixelAt(first->Surface(), x, y);
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  }
  EXPECT_LE(worst, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Backdrops, LateClearTest,
    ::testing::Values(ClearCase{"CoveringTheView", 320, 180, {-30}, 400, false},
                      ClearCase{"LeavingTheLeftOpen", 320, 180, {100}, 400, false},
                      ClearCase{"TwoSideBySide", 320, 180, {-150, 90}, 240, false},
                      ClearCase{"WithAGapBetween", 320, 180, {-150, 150}, 200, true},
                      ClearCase{"Letterboxed", 320, 240, {-30}, 400, false},
                      ClearCase{"UnderAVeil", 320, 180, {60}, 400, true}),
    [](const ::testing::TestParamInfo<ClearCase>& param) { return param.param.name; });

}  // namespace
}  // namespace dash
