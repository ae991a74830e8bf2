#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/render_types.h"

namespace dash {

struct MeshVertex {
  float x = 0.0f;
  float y = 0.0f;
  Color color;
};

// Smallest box around every vertex, in the mesh's own coordinates.
struct MeshBounds {
  float min_x = 0.0f;
  float min_y = 0.0f;
  float max_x = 0.0f;
  float max_y = 0.0f;
  bool empty = true;

  float Width() const { return empty ? 0.0f : max_x - min_x; }
  float Height() const { return empty ? 0.0f : max_y - min_y; }
};

// Coloured triangles built once and drawn many times (a figure part, a tile, an icon).
class Mesh {
 public:
  // Returns the new vertex's index.
  std::uint32_t AddVertex(const MeshVertex& vertex);
  // Indices must name existing vertices; a triangle that does not is dropped and false returned.
  bool AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Copies another mesh's triangles, keeping its vertex colours.
  void Append(const Mesh& other);
  void Clear();
  void Reserve(std::size_t vertex_count, std::size_t index_count);

  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const MeshBounds& Bounds() const { return bounds_; }
  std::size_t TriangleCount() const { return indices_.size() / 3; }
  bool Empty() const { return indices_.empty(); }
  // A number that names this content: it changes with every change to the mesh, no other mesh
  // of different content ever has it, and a copy shares it. Renderers key what they keep of a
  // mesh by it.
  std::uint64_t Revision() const;
  // For a mesh built again to exactly the content it once had under `revision` (a cache that let
  // it go and rebuilt it), so what was kept of it stays valid.
  void SetRevision(std::uint64_t revision) { revision_ = revision; }
  // Built once to be drawn many times (a sprite, a cached pose): a renderer may keep a picture of
  // it from its first drawing on.
  void SetLasting(bool lasting) { lasting_ = lasting; }
  bool Lasting() const { return lasting_; }
  // No two triangles cover the same pixel (a fan, such as a pie): a renderer may then blend the
  // whole once, which draws what blending each triangle on its own does. Appending another mesh
  // or clearing ends it.
  void SetDisjoint(bool disjoint) { disjoint_ = disjoint; }
  bool Disjoint() const { return disjoint_; }

 private:
  std::vector<MeshVertex> vertices_;
  mutable std::uint64_t revision_ = 0;  // 0: changed since last asked
  bool lasting_ = false;
  bool disjoint_ = false;
  std::vector<std::uint32_t> indices_;
  MeshBounds bounds_;
};

}  // namespace dash
