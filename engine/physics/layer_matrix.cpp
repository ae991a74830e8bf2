/*
 * Edits a table of layer pairs, one bit mask per layer.
 */
#include "engine/physics/layer_matrix.h"

namespace dash {

LayerMatrix::LayerMatrix() { rows_.fill(kAllPhysicsLayers); }

void LayerMatrix::Set(std::uint32_t a, std::uint32_t b, bool collide) {
  if (collide) {
    // Both rows change, so Collide(a, b) equals Collide(b, a).
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

}  // namespace dash
