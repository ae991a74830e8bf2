#pragma once

#include <functional>

#include "engine/render/color.h"
#include "engine/render/mesh_builder.h"

namespace dash::game::art {

// Pieces of background scenery in the builder's units. Continuous layers (sky, ridges, bands)
// span the whole tile and are periodic across it, so tiles laid side by side join seamlessly.
class SceneryKit {
 public:
  static constexpr float kLeft = -9, kRight = 9, kBottom = -5, kTop = 5;

  // Sky from `bottom` colour at y0 to `top` colour at y1, with a middle colour between.
  static void Sky(MeshBuilder& b, float y0, float y1, Color bottom, Color middle, Color top);
  // A silhouette from `base` up to base + height(x); `height` must repeat over the tile's width.
  static void Ridge(MeshBuilder& b, float base, const std::function<float(float)>& height,
                    Color top, Color bottom, float step = 0.25f);
  // A horizontal band across the whole tile.
  static void Band(MeshBuilder& b, float y0, float y1, Color bottom, Color top);
  // A sine that repeats `waves` times across the tile.
  static float Wave(float x, float waves, float phase = 0);

  // Set pieces.
  static void House(MeshBuilder& b, float x, float ground, float w, float h, Color wall, Color roof,
                    Color window);
  static void Pagoda(MeshBuilder& b, float x, float ground, float w, int floors, Color body,
                     Color roof, Color light);
  static void Lantern(MeshBuilder& b, Vec2 at, float r, Color body, Color glow);
  static void Torii(MeshBuilder& b, float x, float ground, float w, float h, Color body);
  static void BlossomTree(MeshBuilder& b, float x, float ground, float h, Color trunk, Color bloom,
                          Color bloomDark);
  static void Pine(MeshBuilder& b, float x, float ground, float h, Color leaf, Color snow);
  static void Bamboo(MeshBuilder& b, float x, float ground, float h, float w, Color stalk,
                     Color node, Color leaf, float lean = 0);
  static void Palm(MeshBuilder& b, float x, float ground, float h, Color trunk, Color leaf);
  static void Tower(MeshBuilder& b, float x, float ground, float w, float h, Color wall,
                    Color shade, Color window);
  static void Skyscraper(MeshBuilder& b, float x, float ground, float w, float h, Color body,
                         Color window, int seed);
  static void NeonSign(MeshBuilder& b, Vec2 at, float w, float h, Color neon);
  static void Boat(MeshBuilder& b, float x, float water, float w, Color hull, Color sail,
                   Color lamp);
  static void Stars(MeshBuilder& b, float y0, float y1, int count, Color c, int seed);
  // A simple repeatable random number in [0, 1) for placing details.
  static float Hash(int i);
};

}  // namespace dash::game::art
