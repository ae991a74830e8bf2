/*
 * Collects vertices and index triples while keeping the bounding box and content number in step
 * with them. Each change resets the number to 0, and the next request for it draws a fresh one
 * from a shared counter.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>

namespace dash {

std::uint64_t Mesh::Revision() const {
  static std::atomic<std::uint64_t> next{1};
  // Drawn only when asked for, so building a mesh vertex by vertex uses up no numbers. Relaxed
  // order suffices because only uniqueness matters.
  if (revision_ == 0) revision_ = next.fetch_add(1, std::memory_order_relaxed);
  return revision_;
}

std::uint32_t Mesh::AddVertex(const MeshVertex& vertex) {
  revision_ = 0;
  // The first vertex sets the box outright; merging it with the default zeros would wrongly pull
  // the origin in.
  if (bounds_.empty) {
    bounds_ = {vertex.x, vertex.y, vertex.x, vertex.y, false};
  } else {
    bounds_.min_x = std::min(bounds_.min_x, vertex.x);
    bounds_.min_y = std::min(bounds_.min_y, vertex.y);
    bounds_.max_x = std::max(bounds_.max_x, vertex.x);
    bounds_.max_y = std::max(bounds_.max_y, vertex.y);
  }
  vertices_.push_back(vertex);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

bool Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto count = vertices_.size();
  if (a >= count || b >= count || c >= count) return false;
  revision_ = 0;
  indices_.insert(indices_.end(), {a, b, c});
  return true;
}

void Mesh::Append(const Mesh& other) {
  // Taken before any vertex is added: the other mesh's index 2 becomes base + 2 here.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  Reserve(vertices_.size() + other.vertices_.size(), indices_.size() + other.indices_.size());
  for (const MeshVertex& vertex : other.vertices_) AddVertex(vertex);
  for (std::uint32_t index : other.indices_) indices_.push_back(base + index);
  revision_ = 0;
  disjoint_ = false;
}

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
  bounds_ = {};
  revision_ = 0;
  disjoint_ = false;
}

void Mesh::Reserve(std::size_t vertex_count, std::size_t index_count) {
  vertices_.reserve(vertex_count);
  indices_.reserve(index_count);
}

}  // namespace dash
