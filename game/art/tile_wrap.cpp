/*
 * Cuts a mesh to a tile's box and brings what sticks out at one side back in at the other. Wrap
 * takes one triangle at a time, tries it in three places a tile width apart, clips each copy with
 * ClipToBox and adds what is left as a fan of triangles. ClipToBox runs ClipEdge once for each
 * side of the box, feeding the result of one cut into the next.
 */
#include "game/art/tile_wrap.h"

#include <algorithm>
#include <vector>

namespace dash::game::art {
namespace {

// Keeps the part of a convex polygon on the inside of one edge (Sutherland-Hodgman), blending
// colours where edges are cut.
template <class Inside, class Cut>
std::vector<MeshVertex> ClipEdge(const std::vector<MeshVertex>& poly, Inside inside, Cut cut) {
  std::vector<MeshVertex> out;
  if (poly.empty()) return out;
  for (size_t i = 0; i < poly.size(); ++i) {
    const MeshVertex& a = poly[i];
    const MeshVertex& b = poly[(i + 1) % poly.size()];
    // Points exactly on the edge count as inside. A cut is worked out only when the two ends lie
    // on different sides, so their coordinates differ and the division in `cut` cannot be by zero.
    bool ina = inside(a), inb = inside(b);
    if (ina) out.push_back(a);
    if (ina != inb) {
      // The share of the way from a to b: from x = 0 to x = 2 with the edge at 1 it is 0.5, and
      // the colour is mixed half and half too.
      float t = cut(a, b);
      out.push_back(
          {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, Color::Lerp(a.color, b.color, t)});
    }
  }
  return out;
}

std::vector<MeshVertex> ClipToBox(std::vector<MeshVertex> poly, float x0, float x1, float y0,
                                  float y1) {
  poly = ClipEdge(
      poly, [&](const MeshVertex& v) { return v.x >= x0; },
      [&](const MeshVertex& a, const MeshVertex& b) { return (x0 - a.x) / (b.x - a.x); });
  poly = ClipEdge(
      poly, [&](const MeshVertex& v) { return v.x <= x1; },
      [&](const MeshVertex& a, const MeshVertex& b) { return (x1 - a.x) / (b.x - a.x); });
  poly = ClipEdge(
      poly, [&](const MeshVertex& v) { return v.y >= y0; },
      [&](const MeshVertex& a, const MeshVertex& b) { return (y0 - a.y) / (b.y - a.y); });
  poly = ClipEdge(
      poly, [&](const MeshVertex& v) { return v.y <= y1; },
      [&](const MeshVertex& a, const MeshVertex& b) { return (y1 - a.y) / (b.y - a.y); });
  return poly;
}

}  // namespace

Mesh TileWrap::Wrap(const Mesh& mesh, float hw, float hh) {
  Mesh out;
  out.Reserve(mesh.Vertices().size() + mesh.Vertices().size() / 4, mesh.Indices().size());
  const auto& v = mesh.Vertices();
  const auto& idx = mesh.Indices();
  // Testing t + 2 ignores one or two leftover indices and copes with an empty list, where size() -
  // 2 would wrap round.
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const MeshVertex& a = v[idx[t]];
    const MeshVertex& b = v[idx[t + 1]];
    const MeshVertex& c = v[idx[t + 2]];
    float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    // With hw = 1, a triangle from 0.9 to 1.2 is kept up to 1.05 in place, and its copy at -1.1 to
    // -0.8 is kept from -1.05. Art may stick out by up to one tile width; beyond that these shifts
    // do not bring it in. Doing all the copies before the next triangle keeps the mesh's paint
    // order.
    for (float shift : {-2 * hw, 0.0f, 2 * hw}) {
      const float x0 = -hw - kBleed, x1 = hw + kBleed;
      if (maxX + shift < x0 || minX + shift > x1) continue;
      std::vector<MeshVertex> poly = {a, b, c};
      for (MeshVertex& p : poly) p.x += shift;
      poly = ClipToBox(std::move(poly), x0, x1, -hh, hh);
      // A triangle can pass the test on x and still lie above or below the box, leaving no polygon
      // to fan.
      if (poly.size() < 3) continue;
      std::uint32_t first = out.AddVertex(poly[0]);
      std::uint32_t prev = out.AddVertex(poly[1]);
      // Clipping keeps the polygon convex, so a fan from its first point fills it: five points
      // give three triangles.
      for (size_t i = 2; i < poly.size(); ++i) {
        std::uint32_t next = out.AddVertex(poly[i]);
        out.AddTriangle(first, prev, next);
        prev = next;
      }
    }
  }
  return out;
}

}  // namespace dash::game::art
