#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/render/mesh.h"
#include "game/art/figure_style.h"

namespace dash::game::art {

// Built pose meshes of one figure style, kept so that a pose is drawn from triangles made once.
// Figures of the same style share one cache (enemies of one type, replays of one scene). The
// least recently drawn poses are let go beyond kCapacity (a pose is about 40 KB and takes about
// 0.05 ms to build again), which bounds the memory of a long run that meets every enemy type.
class PoseMeshCache {
 public:
  static constexpr std::size_t kCapacity = 72;

  // The shared cache of a style; made on first use and kept for the program's life.
  static std::shared_ptr<PoseMeshCache> For(const FigureStyle& style);
  // Number of styles with a cache (tests and measurements).
  static std::size_t StyleCount();

  // The mesh stays valid until the next Get on this cache.
  const Mesh& Get(std::uint64_t key, const std::function<Mesh()>& build);
  std::size_t size() const { return meshes_.size(); }

 private:
  struct Entry {
    Mesh mesh;
    std::list<std::uint64_t>::iterator recent;
  };
  std::unordered_map<std::uint64_t, Entry> meshes_;
  // A pose built again is the same content, so it keeps its first revision: the renderer's
  // picture of it stays good after the mesh was let go.
  std::unordered_map<std::uint64_t, std::uint64_t> revisions_;
  std::list<std::uint64_t> recent_;  // most recently used first
};

}  // namespace dash::game::art
