#pragma once

#include <span>
#include <vector>

#include "engine/render/affine_2d.h"
#include "engine/render/color.h"
#include "engine/render/mesh.h"
#include "engine/render/render_types.h"

namespace dash {

// Builds a Mesh from shapes, canvas style: every shape is placed through the current transform
// and filled with the current colour. Angles are in degrees, turning +x towards +y.
// Degenerate shapes (non-finite numbers, zero or negative sizes) add nothing.
class MeshBuilder {
 public:
  // Curves pick their segment count from their size in pixels. Meshes authored in world units
  // should pass the expected pixels per unit so a 0.2-unit head still gets a smooth outline.
  void SetDetailScale(float pixels_per_unit);

  void SetColor(Color color) { color_ = color; }
  Color CurrentColor() const { return color_; }

  // Push saves the transform and the colour; Pop restores them (false when nothing was pushed).
  void Push();
  bool Pop();
  void Translate(float x, float y);
  void Rotate(float degrees);
  void Scale(float sx, float sy);
  void Scale(float s) { Scale(s, s); }
  // Applies `local` before the current transform, like Translate/Rotate/Scale do.
  void Transform(const Affine2D& local);
  const Affine2D& CurrentTransform() const { return transform_; }

  void Rectangle(float x, float y, float w, float h);
  // Colours for the corners (x, y), (x + w, y), (x + w, y + h), (x, y + h), blended across.
  void RectangleGradient(float x, float y, float w, float h, Color c0, Color c1, Color c2,
                         Color c3);
  // Colour `from_color` along the edge at y, `to_color` along the edge at y + h.
  void VerticalGradient(float x, float y, float w, float h, Color from_color, Color to_color);
  // Corners in order around the outline; must be convex.
  void Quad(Point a, Point b, Point c, Point d);
  void Triangle(Point a, Point b, Point c);
  void Triangle(Point a, Point b, Point c, Color color_a, Color color_b, Color color_c);
  // Points in order around a convex outline (either direction).
  void ConvexPolygon(std::span<const Point> points);

  // segments <= 0 picks a count from the on-screen radius.
  void Circle(Point center, float radius, int segments = 0);
  void CircleGradient(Point center, float radius, Color center_color, Color edge_color,
                      int segments = 0);
  void Ellipse(Point center, float radius_x, float radius_y, int segments = 0);
  void Ring(Point center, float inner_radius, float outer_radius, int segments = 0);
  // A band between two radii; inner_radius 0 gives a pie slice. Sweep is clamped to one turn.
  void Arc(Point center, float inner_radius, float outer_radius, float start_degrees,
           float sweep_degrees, int segments = 0);
  // Radius is clamped to half the shorter side.
  void RoundedRectangle(float x, float y, float w, float h, float corner_radius,
                        int corner_segments = 0);

  void Line(Point from, Point to, float thickness);
  // Mitered joins; corners sharper than about 30 degrees are bevelled instead of spiking out.
  void Polyline(std::span<const Point> points, float thickness, bool closed = false);
  // A limb: two round ends joined by their tangents; ends may differ in size.
  void Capsule(Point from, Point to, float radius, int segments = 0);
  void Capsule(Point from, Point to, float radius_from, float radius_to, int segments = 0);
  // First tip at start_degrees (90 = towards +y).
  void Star(Point center, int tips, float outer_radius, float inner_radius,
            float start_degrees = 90.0f);

  // Segment count a full circle of this local radius gets under the current transform.
  int SegmentsFor(float radius) const;

  const Mesh& Current() const { return mesh_; }
  // Hands over the mesh and starts afresh (identity transform, white, empty stack).
  Mesh Build();

 private:
  struct State {
    Affine2D transform;
    Color color;
  };

  std::uint32_t Emit(Point local, Color color);
  // Fan of triangles from `center` through the outline; closes the loop when `closed`.
  void Fan(Point center, Color center_color, std::span<const Point> outline, Color rim_color,
           bool closed);
  // Strip between two outlines of equal length.
  void Strip(std::span<const Point> inner, std::span<const Point> outer, bool closed);
  void QuadRaw(Point a, Point b, Point c, Point d);
  int ArcSegments(float radius, float sweep_degrees, int requested) const;

  Mesh mesh_;
  Affine2D transform_;
  Color color_ = Color::White();
  float detailScale_ = 1.0f;
  std::vector<State> stack_;
};

}  // namespace dash
