#pragma once

#include "engine/render/color.h"
#include "engine/render/mesh_builder.h"

namespace dash::game::art {

// The bombs' explosion at progress u (0..1) of a clip of `seconds`: a white flash, a shock ring to
// `radius`, a billowing fireball that burns down into dark smoke, flung embers and, when `debris`
// is not transparent, bits of that colour (feathers, iron) thrown out and falling. Centred on the
// origin; nothing is drawn at u = 1.
class BlastPainter {
 public:
  static void Paint(MeshBuilder& b, float u, float seconds, float radius, Color debris);
};

}  // namespace dash::game::art
