#pragma once

#include "engine/render/mesh_builder.h"
#include "game/art/figure_style.h"

namespace dash::game::art {

// Draws a held weapon with its grip at the builder's origin and its business end along +x.
class WeaponPainter {
 public:
  static void Paint(MeshBuilder& b, const FigureStyle& style);
  // How far past the hand the weapon reaches (slash arcs are sized from it).
  static float Reach(WeaponKind weapon);
  // Fists and claws are worn, so the hand is drawn bigger.
  static bool WornOnHand(WeaponKind weapon);
};

}  // namespace dash::game::art
