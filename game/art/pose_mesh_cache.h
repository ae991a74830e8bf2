#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/render/mesh.h"
#include "game/art/figure_style.h"

namespace dash::game::art {

// Built pose meshes of one figure style, kept so that a pose is drawn from triangles made once.
// Figures of the same style share one cache (enemies of one type, replays of one scene).
class PoseMeshCache {
 public:
  // The shared cache of a style; made on first use and kept for the program's life.
  static std::shared_ptr<PoseMeshCache> For(const FigureStyle& style);
  // Number of styles with a cache (tests and measurements).
  static std::size_t StyleCount();

  const Mesh& Get(std::uint64_t key, const std::function<Mesh()>& build);
  std::size_t size() const { return meshes_.size(); }

 private:
  std::unordered_map<std::uint64_t, Mesh> meshes_;
};

}  // namespace dash::game::art
