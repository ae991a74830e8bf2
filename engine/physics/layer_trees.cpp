/*
 * Keeps each slot's box in the tree of its layer, with counts_ tracking how many boxes each tree
 * holds.
 */
#include "engine/physics/layer_trees.h"

namespace dash {

void LayerTrees::Place(std::uint32_t slot, std::uint32_t layer, const b2AABB& box) {
  if (slot >= entries_.size()) entries_.resize(slot + 1);
  Entry& e = entries_[slot];
  // A proxy belongs to one tree, so a layer change destroys it and a new one is created below.
  if (e.proxy != b2_nullNode && e.layer != layer) Remove(slot);
  if (e.proxy == b2_nullNode) {
    e.proxy = trees_[layer].CreateProxy(box, reinterpret_cast<void*>(static_cast<std::uintptr_t>(slot)));
    e.layer = layer;
    ++counts_[layer];
    return;
  }
  trees_[layer].MoveProxy(e.proxy, box, b2Vec2(0.0f, 0.0f));
}

void LayerTrees::Remove(std::uint32_t slot) {
  if (slot >= entries_.size() || entries_[slot].proxy == b2_nullNode) return;
  Entry& e = entries_[slot];
  trees_[e.layer].DestroyProxy(e.proxy);
  --counts_[e.layer];
  // Marks the slot as absent, so a second Remove does nothing.
  e.proxy = b2_nullNode;
}

}  // namespace dash
