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
  // A bow's string (and a nocked arrow), in the figure's frame: the bow's grip at `grip` turned
  // by `angleDeg` (its aim), the string pulled by `draw` (0..1; negative: at rest) towards
  // `backHand`.
  static void BowString(MeshBuilder& b, const FigureStyle& style, Vec2 grip, float angleDeg,
                        Vec2 backHand, float draw, bool nocked);
};

}  // namespace dash::game::art
