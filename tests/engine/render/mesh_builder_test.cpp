/*
 * Checks the triangles that a mesh builder produces, mostly through measured area and bounds
 * instead of exact vertex lists. Shapes are drawn into a builder under its current colour and
 * transform, and Build hands over the mesh and resets the builder, while Current lets a test look
 * without ending the build. Two helpers measure the area and check that indices and coordinates
 * are usable. A final test covers adding to and joining meshes directly.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace dash {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Sum of unsigned triangle areas: overlapping triangles inflate it, gaps shrink it.
double CoveredArea(const Mesh& mesh) {
  const auto& v = mesh.Vertices();
  const auto& idx = mesh.Indices();
  double area = 0;
  // Three indices make one triangle; the bound i + 2 keeps an incomplete group at the end from
  // being read.
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    const MeshVertex& a = v[idx[i]];
    const MeshVertex& b = v[idx[i + 1]];
    const MeshVertex& c = v[idx[i + 2]];
    // Half the cross product of two edges is the area. Its sign depends on the winding, so fabs
    // lets both windings count alike.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
  }
  return area;
}

// An ASSERT here leaves only this helper, not the calling test, which goes on to its own checks.
void ExpectWellFormed(const Mesh& mesh, const std::string& name) {
  EXPECT_EQ(mesh.Indices().size() % 3, 0u) << name;
  for (std::uint32_t index : mesh.Indices()) ASSERT_LT(index, mesh.Vertices().size()) << name;
  for (const MeshVertex& vertex : mesh.Vertices()) {
    ASSERT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y)) << name;
  }
}

struct AreaCase {
  std::string name;
  std::function<void(MeshBuilder&)> draw;
  double expected_area;
  double relative_tolerance;
};

TEST(MeshBuilderTest, ShapesCoverTheirAreaOnceWithoutGaps) {
  const float n = 64;
  // A circle of 64 segments is really a polygon, made of 64 triangles of area r * r * sin(2 pi /
  // 64) / 2. That gives about 78.41 where the true disc has 78.54, a gap too large for the 1e-5
  // tolerance.
  const double polygon_circle = n / 2 * 25.0 * std::sin(2 * kPi / n);  // r = 5, 64 sides
  // For the fully rounded rectangle the radius 99 must be limited to 10, half the height. That
  // leaves a 20 x 20 middle and two half discs: 400 + 100 pi.
  const std::vector<AreaCase> cases = {
      {"rectangle", [](MeshBuilder& b) { b.Rectangle(1, 2, 3, 4); }, 12, 1e-6},
      {"quad",
       [](MeshBuilder& b) {
         b.Quad({0, 0}, {4, 0}, {4, 2}, {0, 2});
       },
       8, 1e-6},
      {"triangle",
       [](MeshBuilder& b) {
         b.Triangle({0, 0}, {4, 0}, {0, 3});
       },
       6, 1e-6},
      {"convex polygon",
       [](MeshBuilder& b) {
         // Six triangles with base 2 and height 1.732, so 1.732 each.
         const Point hexagon[] = {{2, 0},  {1, 1.732f},   {-1, 1.732f},
                                  {-2, 0}, {-1, -1.732f}, {1, -1.732f}};
         b.ConvexPolygon(hexagon);
       },
       6 * 1.732, 1e-4},
      {"circle",
       [](MeshBuilder& b) {
         b.Circle({3, 3}, 5, 64);
       },
       polygon_circle, 1e-5},
      {"auto circle",
       [](MeshBuilder& b) {
         // Without a segment count the builder picks one from the radius, hence the looser
         // tolerance of one percent.
         b.Circle({0, 0}, 50);
       },
       kPi * 2500, 0.01},
      {"ellipse",
       [](MeshBuilder& b) {
         b.Ellipse({0, 0}, 40, 10, 256);
       },
       kPi * 400, 1e-3},
      {"ring",
       [](MeshBuilder& b) {
         // The hole takes away (3 / 5) squared, or 9 / 25, of the outer polygon.
         b.Ring({0, 0}, 3, 5, 64);
       },
       polygon_circle * (1 - 9.0 / 25), 1e-5},
      {"quarter arc",
       [](MeshBuilder& b) {
         // The last angle is a sweep in degrees: a quarter of pi * (400 - 100).
         b.Arc({0, 0}, 10, 20, 0, 90, 128);
       },
       kPi * 300 / 4, 1e-3},
      {"pie slice",
       [](MeshBuilder& b) {
         // Inner radius 0 gives a slice that reaches the centre, and a negative sweep turns the
         // other way. Half of pi * 400 is covered in either direction.
         b.Arc({0, 0}, 0, 20, 45, -180, 128);
       },
       kPi * 200, 1e-3},
      {"rounded rectangle", [](MeshBuilder& b) { b.RoundedRectangle(0, 0, 40, 20, 5, 32); },
       800 - (4 - kPi) * 25, 1e-3},
      {"fully rounded rectangle", [](MeshBuilder& b) { b.RoundedRectangle(0, 0, 40, 20, 99, 32); },
       400 + kPi * 100, 1e-3},
      {"line",
       [](MeshBuilder& b) {
         // The length is 5 by the 3-4-5 triangle, times the thickness 2.
         b.Line({0, 0}, {3, 4}, 2);
       },
       10, 1e-5},
      {"mitered polyline",
       [](MeshBuilder& b) {
         // The path is 30 long and 2 thick. At a mitred corner the outside gains what the inside
         // loses, so the area stays 60; overlapping segments would count the corner twice.
         const Point path[] = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
         b.Polyline(path, 2);
       },
       60, 1e-5},
      {"closed square outline",
       [](MeshBuilder& b) {
         // The last argument joins the end to the start. The stroke reaches 1 to each side, giving
         // a 12 x 12 square with an 8 x 8 hole.
         const Point square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
         b.Polyline(square, 2, true);
       },
       144 - 64, 1e-5},
      {"capsule",
       [](MeshBuilder& b) {
         // Two half discs of radius 2 make 4 pi, and the 10 x 4 body adds 40.
         b.Capsule({0, 0}, {10, 0}, 2, 128);
       },
       kPi * 4 + 40, 1e-3},
      {"star",
       [](MeshBuilder& b) {
         b.Star({0, 0}, 5, 10, 4);
       },
       // Ten triangles of two sides 10 and 4 with 36 degrees between them.
       10 * 0.5 * 10 * 4 * std::sin(kPi / 5), 1e-4},
  };
  for (const AreaCase& c : cases) {
    // A new builder for each case, so no colour, transform or vertex carries over.
    MeshBuilder builder;
    c.draw(builder);
    const Mesh mesh = builder.Build();
    ExpectWellFormed(mesh, c.name);
    EXPECT_NEAR(CoveredArea(mesh), c.expected_area, c.expected_area * c.relative_tolerance)
        << c.name;
  }
}

TEST(MeshBuilderTest, TaperedCapsuleReachesBothEndsAndIsConvex) {
  MeshBuilder builder;
  // The radii are 3 at the first point and 1 at the second, so the shape runs from x = -3 to x =
  // 10 + 1.
  builder.Capsule({0, 0}, {10, 0}, 3, 1, 96);
  const Mesh mesh = builder.Build();
  ExpectWellFormed(mesh, "tapered");
  // Chords fall slightly short of the true extremes.
  EXPECT_NEAR(mesh.Bounds().min_x, -3, 0.01);
  EXPECT_NEAR(mesh.Bounds().max_x, 11, 0.01);
  EXPECT_NEAR(mesh.Bounds().max_y, 3, 0.01);
  // Between a cone hull lower bound and the two discs plus the trapezoid upper bound.
  const double area = CoveredArea(mesh);
  // The trapezoid between the two diameters has widths 6 and 2 and length 10, so its area is 40.
  // Adding both whole discs gives about 71.4, which the outline cannot reach because half of each
  // disc lies largely inside the trapezoid.
  EXPECT_GT(area, 2 * 10 * (3 + 1) / 2.0);
  EXPECT_LT(area, kPi * 9 + kPi * 1 + 2 * 10 * (3 + 1) / 2.0);
}

TEST(MeshBuilderTest, SharpPolylineCornersAreBevelledNotSpiked) {
  MeshBuilder builder;
  const Point hairpin[] = {{0, 0}, {100, 0}, {0, 5}};  // turns back by about 177 degrees
  builder.Polyline(hairpin, 4);
  const Mesh mesh = builder.Build();
  ExpectWellFormed(mesh, "hairpin");
  // A mitre would stick out about 80 units past the turn.
  EXPECT_LT(mesh.Bounds().max_x, 100 + 4 * 2);
}

TEST(MeshBuilderTest, DegenerateShapesAddNothing) {
  // NaN makes every ordered comparison false, so a test such as radius <= 0 does not catch it.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::pair<std::string, std::function<void(MeshBuilder&)>>> cases = {
      {"zero-width rectangle", [](MeshBuilder& b) { b.Rectangle(0, 0, 0, 5); }},
      {"negative height", [](MeshBuilder& b) { b.Rectangle(0, 0, 5, -1); }},
      {"nan rectangle", [nan](MeshBuilder& b) { b.Rectangle(nan, 0, 5, 5); }},
      {"zero radius",
       [](MeshBuilder& b) {
         b.Circle({0, 0}, 0);
       }},
      {"nan radius",
       [nan](MeshBuilder& b) {
         b.Circle({0, 0}, nan);
       }},
      {"inverted ring",
       [](MeshBuilder& b) {
         b.Ring({0, 0}, 5, 3);
       }},
      {"zero sweep",
       [](MeshBuilder& b) {
         b.Arc({0, 0}, 1, 2, 0, 0);
       }},
      {"zero-length line",
       [](MeshBuilder& b) {
         b.Line({1, 1}, {1, 1}, 3);
       }},
      {"zero-thickness line",
       [](MeshBuilder& b) {
         b.Line({0, 0}, {1, 1}, 0);
       }},
      {"two-point polygon",
       [](MeshBuilder& b) {
         // Three entries but only two different points, so counting the entries is not enough to
         // find that there is no area.
         const Point two[] = {{0, 0}, {1, 1}, {1, 1}};
         b.ConvexPolygon(two);
       }},
      {"one-tip star",
       [](MeshBuilder& b) {
         b.Star({0, 0}, 1, 5, 2);
       }},
      {"zero-radius capsule",
       [](MeshBuilder& b) {
         b.Capsule({0, 0}, {5, 0}, 0);
       }},
  };
  for (const auto& [name, draw] : cases) {
    MeshBuilder builder;
    draw(builder);
    // Empty must hold without Build, so the shape itself has to refuse the input.
    EXPECT_TRUE(builder.Current().Empty()) << name;
  }
}

TEST(MeshBuilderTest, TransformStackPlacesShapesAndRestores) {
  MeshBuilder builder;
  builder.SetColor(Color::Hex(0xFF0000));
  builder.Push();
  builder.Translate(100, 50);
  // Later calls act on the shape first: it is turned about its own origin and then moved to (100,
  // 50). In the opposite order the offset would be turned as well.
  builder.Rotate(90);
  builder.SetColor(Color::Hex(0x00FF00));
  builder.Rectangle(0, 0, 10, 2);  // turned to stand along +y, left of the origin
  // Brings back the colour along with the transform, as the second rectangle shows.
  EXPECT_TRUE(builder.Pop());
  EXPECT_FALSE(builder.Pop());  // nothing left to restore
  builder.Rectangle(0, 0, 1, 1);

  const Mesh mesh = builder.Build();
  ASSERT_EQ(mesh.Vertices().size(), 8u);
  // Each rectangle adds four vertices, and the third is the corner opposite the first. Here (10,
  // 2) turns to (-2, 10) and moves to (98, 60).
  const MeshVertex& turned_far = mesh.Vertices()[2];  // local (10, 2)
  EXPECT_NEAR(turned_far.x, 98, 1e-4);
  EXPECT_NEAR(turned_far.y, 60, 1e-4);
  EXPECT_EQ(turned_far.color, Color::Hex(0x00FF00));
  const MeshVertex& plain = mesh.Vertices()[6];  // local (1, 1), after Pop
  EXPECT_NEAR(plain.x, 1, 1e-6);
  EXPECT_NEAR(plain.y, 1, 1e-6);
  EXPECT_EQ(plain.color, Color::Hex(0xFF0000));
  // The bounds span both rectangles: the left edge comes from the plain one and the top value of y
  // from the turned one.
  EXPECT_EQ(mesh.Bounds().min_x, 0);
  EXPECT_EQ(mesh.Bounds().max_y, 60);
}

TEST(MeshBuilderTest, BuildStartsAfresh) {
  MeshBuilder builder;
  // Left without a Pop on purpose: Build has to drop saved states too, or the Pop below would
  // succeed.
  builder.Push();
  builder.Translate(5, 5);
  builder.SetColor(Color::Black());
  builder.Rectangle(0, 0, 1, 1);
  EXPECT_FALSE(builder.Build().Empty());
  EXPECT_TRUE(builder.Current().Empty());
  EXPECT_FALSE(builder.Pop());
  EXPECT_EQ(builder.CurrentColor(), Color::White());
  EXPECT_EQ(builder.CurrentTransform().Apply({1, 1}), (Point{1, 1}));
}

TEST(MeshBuilderTest, GradientColoursSitOnTheirCorners) {
  MeshBuilder builder;
  const Color c0 = Color::Hex(0x110000), c1 = Color::Hex(0x002200), c2 = Color::Hex(0x000033),
              c3 = Color::Hex(0x444444);
  builder.RectangleGradient(0, 0, 2, 1, c0, c1, c2, c3);
  // Its vertices follow the four of the rectangle, so the hub is at index 4 and the rim starts at
  // 5.
  builder.CircleGradient({0, 0}, 1, Color::White(), Color::Transparent(), 8);
  const Mesh mesh = builder.Build();
  const auto& v = mesh.Vertices();
  EXPECT_EQ((Point{v[0].x, v[0].y}), (Point{0, 0}));
  EXPECT_EQ(v[0].color, c0);
  EXPECT_EQ((Point{v[2].x, v[2].y}), (Point{2, 1}));
  EXPECT_EQ(v[2].color, c2);
  EXPECT_EQ(v[3].color, c3);
  EXPECT_EQ(v[4].color, Color::White());        // circle hub
  EXPECT_EQ(v[5].color, Color::Transparent());  // circle rim
}

TEST(MeshBuilderTest, SegmentCountFollowsOnScreenSize) {
  MeshBuilder builder;
  const int small = builder.SegmentsFor(4);
  const int large = builder.SegmentsFor(200);
  EXPECT_GE(small, 8);
  EXPECT_GT(large, small);
  // The count is capped, so a huge radius cannot flood the mesh with triangles.
  EXPECT_LE(builder.SegmentsFor(1e6f), 128);

  // The same local radius looks bigger once scaled up, by the transform or the detail scale.
  builder.Scale(20);
  // 10 * 20 = 200, so the scaled builder must choose as a plain one does for radius 200.
  EXPECT_EQ(builder.SegmentsFor(10), MeshBuilder().SegmentsFor(200));
  MeshBuilder world_units;
  world_units.SetDetailScale(20);
  EXPECT_EQ(world_units.SegmentsFor(10), large);

  MeshBuilder explicit_count;
  explicit_count.Circle({0, 0}, 1000, 6);
  // A count given by the caller is used as it is, even below the 8 that the automatic choice keeps
  // to.
  EXPECT_EQ(explicit_count.Current().TriangleCount(), 6u);
}

TEST(MeshTest, RejectsBadIndicesAndAppendsWithOffsets) {
  Mesh mesh;
  const auto a = mesh.AddVertex({0, 0, Color::White()});
  const auto b = mesh.AddVertex({1, 0, Color::White()});
  // Only indices 0 and 1 exist yet. The refused triangle must leave no index behind; the same call
  // succeeds once a third vertex is there.
  EXPECT_FALSE(mesh.AddTriangle(a, b, 2));
  EXPECT_TRUE(mesh.Empty());
  mesh.AddVertex({0, -1, Color::White()});
  EXPECT_TRUE(mesh.AddTriangle(a, b, 2));

  Mesh combined;
  combined.AddVertex({5, 5, Color::Black()});
  combined.Append(mesh);
  ASSERT_EQ(combined.Indices().size(), 3u);
  // One vertex was there before, so appended indices move up by one: 0 becomes 1 and 2 becomes 3.
  EXPECT_EQ(combined.Indices()[0], 1u);
  EXPECT_EQ(combined.Indices()[2], 3u);
  // The bounds take in both the appended vertices and the one at (5, 5), which no triangle uses.
  EXPECT_EQ(combined.Bounds().min_y, -1);
  EXPECT_EQ(combined.Bounds().max_x, 5);
}

}  // namespace
}  // namespace dash
