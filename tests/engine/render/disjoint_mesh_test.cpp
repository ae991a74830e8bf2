// A mesh whose triangles never share a pixel (a pie, a fan) may be blended as a whole, and must
// come out as blending each of its triangles does: translucent or opaque, clipped or not, and
// when it reaches past the edge of the viewport.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/surface_render_backend.h"
#include "render_test_support.h"

namespace dash {
namespace {

using testing::PixelAt;
using testing::Rgba;

constexpr int kWidth = 200;
constexpr int kHeight = 150;

// A fan from (cx, cy) over `turn` of a circle, its rim a colour apart from its centre.
Mesh Pie(float cx, float cy, float radius, float turn, Color centre, Color rim) {
  Mesh mesh;
  const std::uint32_t middle = mesh.AddVertex({cx, cy, centre});
  const int steps = 60;
  std::uint32_t previous = 0;
  for (int i = 0; i <= steps; ++i) {
    const float angle = 1.5707963f - 6.2831853f * turn * static_cast<float>(i) / steps;
    const std::uint32_t next =
        mesh.AddVertex({cx + radius * std::cos(angle), cy - radius * std::sin(angle), rim});
    if (i > 0) mesh.AddTriangle(middle, previous, next);
    previous = next;
  }
  return mesh;
}

struct PieCase {
  const char* name;
  float cx, cy, radius, turn;
  Color centre, rim;
  Color tint;
  bool clipped;
};

class DisjointMeshTest : public ::testing::TestWithParam<PieCase> {
 protected:
  static void Draw(SurfaceRenderBackend& backend, const Mesh& mesh, const PieCase& c) {
    backend.BeginFrame(Color::Rgba8(40, 90, 60));
    // Stripes underneath, so what the pie blends over varies.
    for (int x = 0; x < kWidth; x += 20) {
      backend.DrawRect({static_cast<float>(x), 0, 10, kHeight}, Color::Rgba8(230, 200, 40));
    }
    if (c.clipped) backend.SetClip({30.5f, 20, 90, 70});
    backend.DrawMesh(mesh, Affine2D::Identity(), c.tint);
    backend.EndFrame();
  }
};

TEST_P(DisjointMeshTest, BlendsAsItsTrianglesDo) {
  const PieCase& c = GetParam();
  std::string error;
  auto whole = SurfaceRenderBackend::Create(kWidth, kHeight, nullptr, &error);
  auto each = SurfaceRenderBackend::Create(kWidth, kHeight, nullptr, &error);
  ASSERT_TRUE(whole && each) << error;
  Mesh pie = Pie(c.cx, c.cy, c.radius, c.turn, c.centre, c.rim);
  Draw(*each, pie, c);
  pie.SetDisjoint(true);
  Draw(*whole, pie, c);
  int worst = 0;
  int drawn = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgba p = PixelAt(whole->Surface(), x, y);
      const Rgba q = PixelAt(each->Surface(), x, y);
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      if (!(q == PixelAt(whole->Surface(), 0, kHeight - 1))) ++drawn;
    }
  }
  EXPECT_LE(worst, 1);
  EXPECT_GT(drawn, 500) << "the pie and the stripes show";
}

INSTANTIATE_TEST_SUITE_P(
    Pies, DisjointMeshTest,
    ::testing::Values(
        PieCase{"TranslucentThird", 80.3f, 70.6f, 45, 0.33f, Color{0, 0, 0, 0.5f},
                Color{0, 0, 0, 0.5f}, Color::White(), false},
        PieCase{"ShadedMostOfATurn", 100.5f, 75.2f, 60, 0.8f, Color{1, 1, 1, 0.7f},
                Color{0.1f, 0.2f, 0.9f, 0.2f}, Color::White(), false},
        PieCase{"FadedOpaque", 90.0f, 60.0f, 50, 0.6f, Color::Hex(0xC03030),
                Color::Hex(0x3030C0), Color{1, 1, 1, 0.4f}, false},
        PieCase{"Clipped", 80.3f, 70.6f, 55, 0.7f, Color{0, 0, 0, 0.6f}, Color{0, 0, 0, 0.6f},
                Color::White(), true},
        PieCase{"PastTheEdges", 185.7f, 10.2f, 70, 0.9f, Color{0.2f, 0, 0.4f, 0.5f},
                Color{0.2f, 0, 0.4f, 0.5f}, Color::White(), false}),
    [](const ::testing::TestParamInfo<PieCase>& param) { return param.param.name; });

}  // namespace
}  // namespace dash
