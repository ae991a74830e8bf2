/*
 * Turns shapes into coloured triangles in one mesh. A shape method checks its input, computes
 * outline points in local coordinates and hands them to a fan, a strip or single triangles, whose
 * vertices pass through Emit. Emit applies the current transform, so changing the transform later
 * does not move what is already drawn. Curves pick their segment count from their size on screen,
 * which depends on the transform and the detail scale at the time of the call. Build hands over
 * the mesh and resets the drawing state.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace dash {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegreesToRadians = kPi / 180.0f;
// A chord may stray this far (in pixels) from the true curve before another segment is added.
constexpr float kCurveTolerancePixels = 0.3f;
constexpr int kMinCircleSegments = 8;
constexpr int kMaxCircleSegments = 128;
// Miter length (in half-thicknesses) past which a join is bevelled.
constexpr float kMiterLimit = 4.0f;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Point p) { return Finite(p.x) && Finite(p.y); }
bool Positive(float v) { return Finite(v) && v > 0.0f; }

float Length(Point v) { return std::hypot(v.x, v.y); }
float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
float Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
// A quarter turn from +x towards +y: (1, 0) becomes (0, 1).
Point LeftNormal(Point unit_direction) { return {-unit_direction.y, unit_direction.x}; }
Point OnCircle(Point center, float rx, float ry, float radians) {
  return {center.x + rx * std::cos(radians), center.y + ry * std::sin(radians)};
}

// Drops points that repeat their predecessor, which would give zero-length segments.
std::vector<Point> WithoutRepeats(std::span<const Point> points, bool closed) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (Point p : points) {
    // Points that are not finite are dropped as well, so the result can be shorter than the input
    // and callers check its size afterwards.
    if (!Finite(p)) continue;
    if (out.empty() || Length(p - out.back()) > 1e-6f) out.push_back(p);
  }
  // A closed outline that repeats its first point at the end would otherwise get a zero-length
  // closing edge.
  if (closed && out.size() > 1 && Length(out.front() - out.back()) <= 1e-6f) out.pop_back();
  return out;
}

}  // namespace

void MeshBuilder::SetDetailScale(float pixels_per_unit) {
  // Zero, negative and non-finite scales are ignored, leaving the previous one in force.
  if (Positive(pixels_per_unit)) detailScale_ = pixels_per_unit;
}

void MeshBuilder::Push() { stack_.push_back({transform_, color_}); }

// Restores both the transform and the colour saved by the matching Push. With nothing saved it
// changes nothing and returns false.
bool MeshBuilder::Pop() {
  if (stack_.empty()) return false;
  transform_ = stack_.back().transform;
  color_ = stack_.back().color;
  stack_.pop_back();
  return true;
}

void MeshBuilder::Translate(float x, float y) { Transform(Affine2D::Translation(x, y)); }
void MeshBuilder::Rotate(float degrees) { Transform(Affine2D::Rotation(degrees)); }
void MeshBuilder::Scale(float sx, float sy) { Transform(Affine2D::Scaling(sx, sy)); }
// The new step goes on the right, so it acts on points first. After Translate(10, 0) and
// Rotate(90), the point (1, 0) turns to (0, 1) and then moves to (10, 1).
void MeshBuilder::Transform(const Affine2D& local) { transform_ = transform_ * local; }

int MeshBuilder::SegmentsFor(float radius) const {
  // The square root of the determinant is the mean scale of the transform: scaling by 4 and 1
  // counts as 2.
  const float pixels =
      std::fabs(radius) * std::sqrt(std::fabs(transform_.Determinant())) * detailScale_;
  // Tiny radii would push the acos argument below towards or past -1, giving NaN, so they take the
  // minimum count.
  if (!Finite(pixels) || pixels <= kCurveTolerancePixels * 2.0f) return kMinCircleSegments;
  // A chord spanning twice this angle strays radius * (1 - cos(half_angle)) from the curve;
  // solving for the tolerance gives the angle. A radius of 100 pixels gives about 0.0775 radians,
  // and pi divided by that rounds up to 41 segments.
  const float half_angle = std::acos(1.0f - kCurveTolerancePixels / pixels);
  const int segments = static_cast<int>(std::ceil(kPi / half_angle));
  return std::clamp(segments, kMinCircleSegments, kMaxCircleSegments);
}

int MeshBuilder::ArcSegments(float radius, float sweep_degrees, int requested) const {
  // An explicit count skips the size estimate but is capped at 512, which bounds the vertices a
  // caller can ask for.
  if (requested > 0) return std::min(requested, 4 * kMaxCircleSegments);
  const float share = std::fabs(sweep_degrees) / 360.0f;
  // An arc gets its share of the full circle: a 90 degree sweep of a 41-segment circle needs
  // 10.25, so 11.
  return std::max(2, static_cast<int>(std::ceil(SegmentsFor(radius) * share)));
}

std::uint32_t MeshBuilder::Emit(Point local, Color color) {
  const Point p = transform_.Apply(local);
  return mesh_.AddVertex({p.x, p.y, color});
}

// The corners must run around the quad, since it is split along the a-c diagonal. Coordinates are
// not checked here; callers do that.
void MeshBuilder::QuadRaw(Point a, Point b, Point c, Point d) {
  const std::uint32_t ia = Emit(a, color_);
  const std::uint32_t ib = Emit(b, color_);
  const std::uint32_t ic = Emit(c, color_);
  const std::uint32_t id = Emit(d, color_);
  mesh_.AddTriangle(ia, ib, ic);
  mesh_.AddTriangle(ia, ic, id);
}

// Joins the centre to each outline edge, so the whole outline must be visible from the centre or
// triangles overlap. With n points an open fan has n - 1 triangles, and a closed one adds the edge
// from last to first.
void MeshBuilder::Fan(Point center, Color center_color, std::span<const Point> outline,
                      Color rim_color, bool closed) {
  if (outline.size() < 2) return;
  const std::uint32_t hub = Emit(center, center_color);
  const std::uint32_t first = Emit(outline[0], rim_color);
  std::uint32_t previous = first;
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const std::uint32_t current = Emit(outline[i], rim_color);
    mesh_.AddTriangle(hub, previous, current);
    previous = current;
  }
  if (closed) mesh_.AddTriangle(hub, previous, first);
}

void MeshBuilder::Strip(std::span<const Point> inner, std::span<const Point> outer, bool closed) {
  const std::size_t count = std::min(inner.size(), outer.size());
  if (count < 2) return;
  // Vertices alternate inner, outer, so pair i sits at base + 2 * i and base + 2 * i + 1. The
  // index arithmetic below relies on this order and on nothing else being emitted in between.
  const std::uint32_t base = Emit(inner[0], color_);
  Emit(outer[0], color_);
  for (std::size_t i = 1; i < count; ++i) {
    Emit(inner[i], color_);
    Emit(outer[i], color_);
  }
  const std::size_t edges = closed ? count : count - 1;
  for (std::size_t i = 0; i < edges; ++i) {
    // The remainder only matters for a closed strip, where the last pair connects back to pair 0.
    const std::size_t next = (i + 1) % count;
    const auto in0 = static_cast<std::uint32_t>(base + 2 * i);
    const auto in1 = static_cast<std::uint32_t>(base + 2 * next);
    mesh_.AddTriangle(in0, in0 + 1, in1 + 1);
    mesh_.AddTriangle(in0, in1 + 1, in1);
  }
}

void MeshBuilder::Rectangle(float x, float y, float w, float h) {
  RectangleGradient(x, y, w, h, color_, color_, color_, color_);
}

void MeshBuilder::RectangleGradient(float x, float y, float w, float h, Color c0, Color c1,
                                    Color c2, Color c3) {
  if (!Finite(x) || !Finite(y) || !Positive(w) || !Positive(h)) return;
  // The colours follow the corners around from (x, y): c1 is at x + w, c2 is diagonally opposite
  // and c3 is at y + h.
  const std::uint32_t i0 = Emit({x, y}, c0);
  const std::uint32_t i1 = Emit({x + w, y}, c1);
  const std::uint32_t i2 = Emit({x + w, y + h}, c2);
  const std::uint32_t i3 = Emit({x, y + h}, c3);
  mesh_.AddTriangle(i0, i1, i2);
  mesh_.AddTriangle(i0, i2, i3);
}

void MeshBuilder::VerticalGradient(float x, float y, float w, float h, Color from_color,
                                   Color to_color) {
  RectangleGradient(x, y, w, h, from_color, from_color, to_color, to_color);
}

void MeshBuilder::Quad(Point a, Point b, Point c, Point d) {
  if (!Finite(a) || !Finite(b) || !Finite(c) || !Finite(d)) return;
  QuadRaw(a, b, c, d);
}

void MeshBuilder::Triangle(Point a, Point b, Point c) { Triangle(a, b, c, color_, color_, color_); }

void MeshBuilder::Triangle(Point a, Point b, Point c, Color color_a, Color color_b, Color color_c) {
  if (!Finite(a) || !Finite(b) || !Finite(c)) return;
  const std::uint32_t ia = Emit(a, color_a);
  const std::uint32_t ib = Emit(b, color_b);
  const std::uint32_t ic = Emit(c, color_c);
  mesh_.AddTriangle(ia, ib, ic);
}

void MeshBuilder::ConvexPolygon(std::span<const Point> points) {
  const std::vector<Point> outline = WithoutRepeats(points, true);
  if (outline.size() < 3) return;
  // The first corner doubles as the hub, so the fan stays open: five corners give three triangles.
  // A concave outline would be filled wrongly.
  Fan(outline[0], color_, std::span(outline).subspan(1), color_, false);
}

void MeshBuilder::Circle(Point center, float radius, int segments) {
  CircleGradient(center, radius, color_, color_, segments);
}

void MeshBuilder::CircleGradient(Point center, float radius, Color center_color, Color edge_color,
                                 int segments) {
  if (!Finite(center) || !Positive(radius)) return;
  // A requested count below 3 is raised to 3, the fewest that enclose an area.
  const int count = segments > 0 ? std::max(segments, 3) : SegmentsFor(radius);
  std::vector<Point> outline;
  outline.reserve(static_cast<std::size_t>(count));
  // Stops one step short of the full turn; the closed fan supplies the last edge.
  for (int i = 0; i < count; ++i) {
    outline.push_back(OnCircle(center, radius, radius, 2.0f * kPi * i / count));
  }
  Fan(center, center_color, outline, edge_color, true);
}

void MeshBuilder::Ellipse(Point center, float radius_x, float radius_y, int segments) {
  if (!Finite(center) || !Positive(radius_x) || !Positive(radius_y)) return;
  const int count =
      segments > 0 ? std::max(segments, 3) : SegmentsFor(std::max(radius_x, radius_y));
  std::vector<Point> outline;
  outline.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    outline.push_back(OnCircle(center, radius_x, radius_y, 2.0f * kPi * i / count));
  }
  Fan(center, color_, outline, color_, true);
}

void MeshBuilder::Ring(Point center, float inner_radius, float outer_radius, int segments) {
  Arc(center, inner_radius, outer_radius, 0.0f, 360.0f, segments);
}

void MeshBuilder::Arc(Point center, float inner_radius, float outer_radius, float start_degrees,
                      float sweep_degrees, int segments) {
  if (!Finite(center) || !Positive(outer_radius) || !Finite(start_degrees) ||
      !Finite(sweep_degrees) || sweep_degrees == 0.0f) {
    return;
  }
  // An invalid inner radius means no hole, which makes the shape a pie.
  if (!Finite(inner_radius) || inner_radius < 0.0f) inner_radius = 0.0f;
  if (inner_radius >= outer_radius) return;
  // More than one turn would cover the same area twice and blend translucent colours double. The
  // sign is kept and sets the direction of the sweep.
  sweep_degrees = std::clamp(sweep_degrees, -360.0f, 360.0f);
  const bool full_turn = std::fabs(sweep_degrees) >= 360.0f;
  const int count = ArcSegments(outer_radius, sweep_degrees, segments);
  // A full turn reuses its first spoke instead of repeating it.
  const int spokes = full_turn ? count : count + 1;
  std::vector<Point> outer;
  std::vector<Point> inner;
  outer.reserve(static_cast<std::size_t>(spokes));
  inner.reserve(static_cast<std::size_t>(spokes));
  for (int i = 0; i < spokes; ++i) {
    const float radians = (start_degrees + sweep_degrees * i / count) * kDegreesToRadians;
    outer.push_back(OnCircle(center, outer_radius, outer_radius, radians));
    inner.push_back(OnCircle(center, inner_radius, inner_radius, radians));
  }
  // Without a hole the inner points would all fall on the centre and half of the strip's triangles
  // would have no area.
  if (inner_radius == 0.0f) {
    Fan(center, color_, outer, color_, full_turn);
  } else {
    Strip(inner, outer, full_turn);
  }
}

void MeshBuilder::RoundedRectangle(float x, float y, float w, float h, float corner_radius,
                                   int corner_segments) {
  if (!Finite(x) || !Finite(y) || !Positive(w) || !Positive(h)) return;
  // Two corners must fit along each side: a 100 by 20 rectangle asked for radius 50 gets 10, which
  // rounds its short ends completely.
  const float radius =
      Finite(corner_radius) ? std::clamp(corner_radius, 0.0f, std::min(w, h) / 2) : 0.0f;
  if (radius <= 0.0f) {
    Rectangle(x, y, w, h);
    return;
  }
  const int steps = ArcSegments(radius, 90.0f, corner_segments);
  // Corner centres and start angles run in the same rotational order, so each arc ends where the
  // straight edge to the next one begins. Changing one list without the other would make the
  // outline cross itself.
  const Point corners[4] = {{x + w - radius, y + radius},
                            {x + w - radius, y + h - radius},
                            {x + radius, y + h - radius},
                            {x + radius, y + radius}};
  const float corner_start[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
  std::vector<Point> outline;
  outline.reserve(static_cast<std::size_t>(4 * (steps + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      const float radians = (corner_start[corner] + 90.0f * i / steps) * kDegreesToRadians;
      outline.push_back(OnCircle(corners[corner], radius, radius, radians));
    }
  }
  // When the radius is half a side, neighbouring arcs meet in one point, which would appear twice.
  const std::vector<Point> clean = WithoutRepeats(outline, true);
  Fan({x + w / 2, y + h / 2}, color_, clean, color_, true);
}

void MeshBuilder::Line(Point from, Point to, float thickness) {
  const Point points[2] = {from, to};
  Polyline(points, thickness, false);
}

// Draws each segment as a quad and settles the corners first, as miters or bevels. Open ends are
// cut flat at the end points, without caps.
void MeshBuilder::Polyline(std::span<const Point> input, float thickness, bool closed) {
  if (!Positive(thickness)) return;
  // Removing repeats also guarantees that the division by segment length below is not by zero.
  const std::vector<Point> points = WithoutRepeats(input, closed);
  const std::size_t count = points.size();
  if (count < 2) return;
  // Closing two points would only draw the same segment again on the way back.
  if (closed && count < 3) closed = false;
  const float half = thickness / 2;
  const std::size_t segments = closed ? count : count - 1;

  std::vector<Point> normals(segments);
  std::vector<float> lengths(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    const Point direction = points[(i + 1) % count] - points[i];
    lengths[i] = Length(direction);
    normals[i] = LeftNormal(direction * (1.0f / lengths[i]));
  }

  // Each vertex has the offset pair where the incoming segment ends and where the outgoing one
  // starts; they match at a mitered join and differ at a bevel.
  struct Join {
    Point in_left, in_right, out_left, out_right;
  };
  std::vector<Join> joins(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Point p = points[i];
    const bool has_in = closed || i > 0;
    const bool has_out = closed || i + 1 < count;
    // Segment i leaves point i, so the incoming one is i - 1; for point 0 of a closed line this
    // wraps to the last segment.
    const std::size_t in_segment = (i + segments - 1) % segments;
    const std::size_t out_segment = i % segments;
    // An end point has only one segment, whose normal then serves both sides.
    const Point n_in = has_in ? normals[in_segment] : normals[i];
    const Point n_out = has_out ? normals[out_segment] : n_in;
    Join& join = joins[i];
    join.in_left = p + n_in * half;
    join.in_right = p - n_in * half;
    join.out_left = p + n_out * half;
    join.out_right = p - n_out * half;
    if (!has_in || !has_out) continue;
    // Turning the unit normal back by a quarter gives the segment direction again.
    const Point d_in = {n_in.y, -n_in.x};
    const Point d_out = {n_out.y, -n_out.x};
    const Point sum = n_in + n_out;
    const float sum_length = Length(sum);
    // Miter points: p +/- miter * reach; the left one is outside a right turn and vice versa.
    Point miter;
    float reach = 0.0f;
    // The normals cancel when the line doubles back on itself, which leaves no miter direction;
    // reach then stays 0 and the bevel branch takes over.
    if (sum_length > 1e-4f) {
      miter = sum * (1.0f / sum_length);
      // The dot product is the cosine of half the turn. A right-angle turn gives 0.707 and a reach
      // of 1.41 half-thicknesses; past roughly 151 degrees the reach would exceed four and the
      // corner is bevelled.
      reach = half / Dot(miter, n_in);
      if (Dot(miter, n_in) > 1.0f / kMiterLimit) {
        join.in_left = join.out_left = p + miter * reach;
        join.in_right = join.out_right = p - miter * reach;
        continue;
      }
    }
    // Bevel: the outside gets a wedge. The inside meets at its miter point when that lies within
    // both segments, so nothing is drawn twice; otherwise the two ends overlap there.
    const bool left_turn = Cross(d_in, d_out) > 0.0f;
    // Measures how far the inner miter point reaches back along each segment. Half the length is
    // the limit because the join at the other end may need the other half.
    const bool inner_fits = reach > 0.0f &&
                            reach * std::fabs(Dot(miter, d_in)) <= lengths[in_segment] / 2 &&
                            reach * std::fabs(Dot(miter, d_out)) <= lengths[out_segment] / 2;
    Point wedge_tip = p;
    if (inner_fits) {
      wedge_tip = left_turn ? p + miter * reach : p - miter * reach;
      if (left_turn) {
        join.in_left = join.out_left = wedge_tip;
      } else {
        join.in_right = join.out_right = wedge_tip;
      }
    }
    // In a left turn the gap opens on the right side, and the reverse. The triangle spans the two
    // outer ends and the inner meeting point, or the path point itself when that does not fit.
    if (left_turn) {
      Triangle(wedge_tip, join.in_right, join.out_right);
    } else {
      Triangle(wedge_tip, join.in_left, join.out_left);
    }
  }
  for (std::size_t i = 0; i < segments; ++i) {
    const Join& start = joins[i];
    const Join& end = joins[(i + 1) % count];
    // Runs from the outgoing side of one join to the incoming side of the next, so it shares its
    // edges with miters and wedges. Closed lines wrap to join 0.
    QuadRaw(start.out_left, start.out_right, end.in_right, end.in_left);
  }
}

void MeshBuilder::Capsule(Point from, Point to, float radius, int segments) {
  Capsule(from, to, radius, radius, segments);
}

void MeshBuilder::Capsule(Point from, Point to, float radius_from, float radius_to, int segments) {
  if (!Finite(from) || !Finite(to) || !Finite(radius_from) || !Finite(radius_to)) return;
  radius_from = std::max(radius_from, 0.0f);
  radius_to = std::max(radius_to, 0.0f);
  if (radius_from <= 0.0f && radius_to <= 0.0f) return;
  const float distance = Length(to - from);
  // Besides the shape itself, this protects the division and the acos below: past this point the
  // distance is positive and the ratio lies between -1 and 1.
  if (distance <= std::fabs(radius_from - radius_to) + 1e-6f) {
    // One end swallows the other.
    if (radius_from >= radius_to) {
      Circle(from, radius_from, segments);
    } else {
      Circle(to, radius_to, segments);
    }
    return;
  }
  const Point axis = to - from;
  const float heading = std::atan2(axis.y, axis.x);
  // Both tangent points sit at heading +/- reach on their circles.
  const float reach = std::acos((radius_from - radius_to) / distance);
  const int full =
      segments > 0 ? std::max(segments, 8) : SegmentsFor(std::max(radius_from, radius_to));
  std::vector<Point> outline;
  const auto add_arc = [&](Point center, float radius, float start, float sweep) {
    // A zero radius makes a sharp tip, which needs one point rather than an arc of identical ones.
    if (radius <= 0.0f) {
      outline.push_back(center);
      return;
    }
    // Each arc takes its share of the full-circle count, with at least two steps.
    const int steps = std::max(2, static_cast<int>(std::ceil(full * sweep / (2.0f * kPi))));
    for (int i = 0; i <= steps; ++i) {
      outline.push_back(OnCircle(center, radius, radius, start + sweep * i / steps));
    }
  };
  // The two sweeps add up to a full turn, and the straight sides arise between the end of one arc
  // and the start of the other. Equal radii give two half circles; radii 3 and 1 at distance 4
  // give a reach of 60 degrees, so 120 degrees at the small end and 240 at the large one.
  add_arc(to, radius_to, heading - reach, 2.0f * reach);
  add_arc(from, radius_from, heading + reach, 2.0f * kPi - 2.0f * reach);
  const std::vector<Point> clean = WithoutRepeats(outline, true);
  // The midpoint between the centres lies inside this convex shape, so it can serve as the fan's
  // hub.
  const Point middle = (from + to) * 0.5f;
  Fan(middle, color_, clean, color_, true);
}

void MeshBuilder::Star(Point center, int tips, float outer_radius, float inner_radius,
                       float start_degrees) {
  if (!Finite(center) || tips < 2 || !Positive(outer_radius) || !Positive(inner_radius) ||
      !Finite(start_degrees)) {
    return;
  }
  std::vector<Point> outline;
  outline.reserve(static_cast<std::size_t>(2 * tips));
  // Outer and inner points alternate, 180 / tips degrees apart: five tips give ten points, 36
  // degrees from one to the next, with the first tip at start_degrees.
  for (int i = 0; i < 2 * tips; ++i) {
    const float radius = i % 2 == 0 ? outer_radius : inner_radius;
    const float radians = (start_degrees + 180.0f * i / tips) * kDegreesToRadians;
    outline.push_back(OnCircle(center, radius, radius, radians));
  }
  // The outline is concave, yet each point is visible from the centre, so a fan around it fills
  // the star without overlap.
  Fan(center, color_, outline, color_, true);
}

Mesh MeshBuilder::Build() {
  Mesh built = std::move(mesh_);
  // Moving empties the vectors but leaves plain members such as bounds flags and the revision
  // behind, so a fresh mesh replaces the old one.
  mesh_ = Mesh();
  transform_ = Affine2D::Identity();
  color_ = Color::White();
  // Saved states without a matching Pop are discarded. The detail scale is not reset and carries
  // over to the next mesh.
  stack_.clear();
  return built;
}

}  // namespace dash
