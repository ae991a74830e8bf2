#include "game/art/pose_mesh_cache.h"

#include <map>

#include "game/art/reduced_motion.h"

namespace dash::game::art {
namespace {

// Styles are few (a fighter per scene and ten enemy types), so their caches simply stay.
std::map<std::uint64_t, std::shared_ptr<PoseMeshCache>>& Registry() {
  static std::map<std::uint64_t, std::shared_ptr<PoseMeshCache>> registry;
  return registry;
}

}  // namespace

std::shared_ptr<PoseMeshCache> PoseMeshCache::For(const FigureStyle& style) {
  auto& slot = Registry()[style.Hash()];
  if (!slot) slot = std::make_shared<PoseMeshCache>();
  return slot;
}

std::size_t PoseMeshCache::StyleCount() { return Registry().size(); }

const Mesh& PoseMeshCache::Get(std::uint64_t key, const std::function<Mesh()>& build) {
  // Pictures drawn for reduced motion (no flashes) are others than the usual ones of a pose.
  if (ReducedMotion()) key = key * 0x9E3779B97F4A7C15ull + 0x5851F42D4C957F2Dull;
  auto it = meshes_.find(key);
  if (it != meshes_.end()) {
    recent_.splice(recent_.begin(), recent_, it->second.recent);
    return it->second.mesh;
  }
  if (meshes_.size() >= kCapacity && !recent_.empty()) {
    meshes_.erase(recent_.back());
    recent_.pop_back();
  }
  recent_.push_front(key);
  Entry& e = meshes_[key];
  e.mesh = build();
  e.mesh.SetLasting(true);
  auto [revision, first] = revisions_.try_emplace(key, 0);
  if (first) {
    revision->second = e.mesh.Revision();
  } else {
    e.mesh.SetRevision(revision->second);
  }
  e.recent = recent_.begin();
  return e.mesh;
}

}  // namespace dash::game::art
