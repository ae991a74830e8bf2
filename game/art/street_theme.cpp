/*
 * Paints seven street backgrounds as code-built meshes, each one a tile that repeats sideways. A
 * scene is painted from back to front, sky first and street late, because later shapes cover
 * earlier ones; moving a call changes what hides what. Heights hang on the ground line and the
 * curb, so scenery and street stay together if the ground moves. Asking for a theme wraps the
 * number into range, runs its painter the first time, fits the mesh to the tile and keeps the
 * sprite for later calls. Scattered details take their places from a hash of the loop index, with
 * a different offset for each use.
 */
#include "game/art/street_theme.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/scenery_kit.h"
#include "game/art/shape_kit.h"
#include "game/art/tile_wrap.h"

namespace dash::game::art {
namespace {

using K = SceneryKit;
constexpr float G = kStreetGroundY;
constexpr float kCurb = G + 0.15f;  // the street's far edge, just behind the feet

// The street: a surface band up to the curb with a lit edge, and a darker foreground below.
void Street(MeshBuilder& b, Color surface, Color edge, Color front) {
  // The bands overlap on purpose. The lit edge reaches from 0.05 below the curb to 0.04 above it
  // and must follow the surface, and the thin dark line comes last to mark the step between
  // surface and foreground.
  K::Band(b, K::kBottom, G - 0.55f, ShapeKit::Shade(front, 0.8f), front);
  K::Band(b, G - 0.55f, kCurb, ShapeKit::Shade(surface, 0.9f), surface);
  K::Band(b, kCurb - 0.05f, kCurb + 0.04f, edge, edge);
  K::Band(b, G - 0.6f, G - 0.55f, ShapeKit::Shade(front, 0.6f), ShapeKit::Shade(front, 0.6f));
}

// Rows of paving stones between two heights, staggered row to row; the pattern repeats across
// the tile so the joints line up at the edges.
void Paving(MeshBuilder& b, float y0, float y1, int rows, int perRow, Color joint) {
  const float h = (y1 - y0) / rows, w = (K::kRight - K::kLeft) / perRow;
  b.SetColor(joint);
  for (int r = 0; r < rows; ++r) {
    float y = y0 + r * h;
    b.Rectangle(K::kLeft, y, K::kRight - K::kLeft, 0.03f);
    // Odd rows move by half a stone, so their upright joints fall in the middle of the stones in
    // the rows next to them.
    float shift = (r % 2) * w * 0.5f;
    for (int c = 0; c < perRow; ++c) {
      float x = K::kLeft + shift + c * w;
      // A joint exactly on the tile's edge is left out, as half its width would stick out past the
      // tile. In the unshifted rows this drops the one at c = 0.
      if (x > K::kLeft + 0.01f && x < K::kRight - 0.01f) b.Rectangle(x - 0.015f, y, 0.03f, h);
    }
  }
}

// Lanterns hanging on ropes between poles 6 units apart: every span is the same curve, and the
// spans that cross the tile's edges meet their halves on the next tile.
void LanternLine(MeshBuilder& b, float top, Color rope, Color body, Color glow) {
  // fmod keeps the sign of its argument, so 600, a whole number of spans, is added to keep it
  // positive without moving the curve. The dip is a parabola, zero at the poles and 0.5 at
  // mid-span: x = -3 gives 603, a remainder of 3, local 0.5 and a height of top - 0.5.
  auto sag = [&](float x) {
    float local = std::fmod(x + 6 + 600, 6.0f) / 6.0f;  // 0..1 along a span starting at a pole
    return top - 0.5f * 4 * local * (1 - local);
  };
  std::vector<Point> line;
  // The small allowance lets the point on the right edge through even if the sum lands slightly
  // above it, so the rope reaches the seam.
  for (float x = K::kLeft; x <= K::kRight + 1e-3f; x += 0.25f) line.push_back({x, sag(x)});
  b.SetColor(rope);
  b.Polyline(line, 0.025f);
  for (float pole : {-6.0f, 0.0f, 6.0f}) {
    b.SetColor(ShapeKit::Shade(rope, 0.8f));
    b.Rectangle(pole - 0.06f, kCurb, 0.12f, top - kCurb + 0.1f);
  }
  // Starting at -8.25 with steps of 1.5 hangs four lanterns on a full span, the outer ones 0.75
  // from the poles.
  for (float x = -8.25f; x <= 8.3f; x += 1.5f) {
    if (std::fmod(std::abs(x) + 0.01f, 6.0f) < 0.1f) continue;  // no lantern on a pole
    float y = sag(x) - 0.32f;
    b.SetColor(rope);
    b.Rectangle(x - 0.01f, y, 0.02f, sag(x) - y);
    K::Lantern(b, {x, y - 0.12f}, 0.17f, body, glow);
  }
}

// Two ridges, the nearer one lower and darker, give the depth behind the houses. The lantern rope
// comes after the houses so that it hangs in front of them, and the paving must follow the street,
// whose surface would cover it.
Mesh DuskVillage() {
  MeshBuilder b;
  b.SetDetailScale(60);
  K::Sky(b, G, K::kTop, Color::Hex(0xFFB36B), Color::Hex(0xF07C6C), Color::Hex(0x4F3A86));
  b.CircleGradient({2.5f, 0.2f}, 2.6f, Color::Hex(0xFFE7B0).WithAlpha(0.7f),
                   Color::Hex(0xFFC27A).WithAlpha(0));
  b.SetColor(Color::Hex(0xFFE3A3));
  b.Circle({2.5f, 0.2f}, 1.1f);
  K::Stars(b, 2.8f, 4.8f, 18, Color::Hex(0xFFF4DC).WithAlpha(0.8f), 3);
  K::Ridge(
      b, G, [](float x) { return 3.4f + 0.7f * K::Wave(x, 2) + 0.35f * K::Wave(x, 5, 0.3f); },
      Color::Hex(0xB7698E), Color::Hex(0xD0849A));
  K::Ridge(
      b, G, [](float x) { return 2.1f + 0.4f * K::Wave(x, 3, 0.6f) + 0.2f * K::Wave(x, 7); },
      Color::Hex(0x84507F), Color::Hex(0x9A5C86));
  const float xs[] = {-7.1f, -4.3f, -1.5f, 1.5f, 4.4f, 7.2f};
  for (int i = 0; i < 6; ++i) {
    // Width and height read the hash at different offsets, so a wide house is not always a tall
    // one.
    float w = 2.1f + 0.4f * K::Hash(i), h = 1.35f + 0.5f * K::Hash(i + 9);
    K::House(b, xs[i], kCurb, w, h, Color::Hex(0x4A2E4F), Color::Hex(0x2E1C36),
             Color::Hex(0xFFC86B));
  }
  LanternLine(b, kCurb + 2.85f, Color::Hex(0x2A1B24), Color::Hex(0xE8453C), Color::Hex(0xFFB347));
  Street(b, Color::Hex(0x7A6468), Color::Hex(0xA08288), Color::Hex(0x4E3E46));
  Paving(b, G - 0.55f, kCurb - 0.05f, 3, 12, Color::Hex(0x5E4A50));
  return b.Build();
}

// Depth comes from three rows of stems: 26 thin pale ones, 14 thicker ones and 7 dark ones of
// width 0.3. The low ridge is painted between the first two rows and hides the feet of the
// farthest stems.
Mesh BambooForest() {
  MeshBuilder b;
  b.SetDetailScale(60);
  K::Sky(b, G, K::kTop, Color::Hex(0xF3F4D6), Color::Hex(0xD4EBB5), Color::Hex(0xA6D49A));
  b.CircleGradient({-3, 2.5f}, 3.0f, Color::White().WithAlpha(0.5f), Color::White().WithAlpha(0));
  for (int i = 0; i < 26; ++i) {
    // The tile is cut into 26 slots and the jitter is added to the index before dividing, so it
    // moves a stem by a share of a slot and the row stays even. Without jitter, i = 13 would land
    // at x = 0.
    float x = -8.7f + 17.4f * (i + 0.5f * K::Hash(i)) / 26;
    K::Bamboo(b, x, kCurb, 8.4f, 0.12f, Color::Hex(0xB9DBA6), Color::Hex(0xA3C992),
              Color::Hex(0xAFD59C), 0.01f * (K::Hash(i + 3) - 0.5f));
  }
  K::Ridge(
      b, kCurb, [](float x) { return 0.6f + 0.25f * K::Wave(x, 4) + 0.15f * K::Wave(x, 9); },
      Color::Hex(0x8FBF7A), Color::Hex(0x7DAE6C));
  for (int i = 0; i < 14; ++i) {
    float x = -8.5f + 17.0f * (i + 0.6f * K::Hash(i + 50)) / 14;
    K::Bamboo(b, x, kCurb, 8.3f - 0.3f * K::Hash(i), 0.2f, Color::Hex(0x6FA85C),
              Color::Hex(0x55894A), Color::Hex(0x5E9A4E), 0.015f * (K::Hash(i + 7) - 0.5f));
  }
  for (int i = 0; i < 7; ++i) {
    float x = -8.2f + 16.4f * (i + 0.5f * K::Hash(i + 90)) / 7;
    // The front stems start 0.1 below the curb. The street is painted afterwards and covers their
    // feet, so no gap shows at the edge.
    K::Bamboo(b, x, kCurb - 0.1f, 8.35f, 0.3f, Color::Hex(0x3F7A3A), Color::Hex(0x2C5A2A),
              Color::Hex(0x3A7035), 0.01f * (K::Hash(i + 11) - 0.5f));
  }
  Street(b, Color::Hex(0x9C7B52), Color::Hex(0xB89466), Color::Hex(0x6B5238));
  b.SetColor(Color::Hex(0x4E8A3E));
  for (int i = 0; i < 30; ++i) {
    float x = -8.7f + 17.4f * i / 30 + 0.3f * K::Hash(i + 200);
    float h = 0.12f + 0.12f * K::Hash(i + 300);
    // Each tuft is two blades, the second leaning right and four fifths as tall. They come after
    // the street so that they stand in front of its lit edge.
    b.Triangle({x - 0.08f, kCurb}, {x + 0.06f, kCurb}, {x - 0.02f, kCurb + h});
    b.Triangle({x, kCurb}, {x + 0.12f, kCurb}, {x + 0.1f, kCurb + h * 0.8f});
  }
  b.SetColor(Color::Hex(0x86683F));
  for (int i = 0; i < 18; ++i) {
    float x = -8.6f + 17.2f * K::Hash(i + 400), y = G - 0.5f + 0.55f * K::Hash(i + 500);
    b.Ellipse({x, y}, 0.09f + 0.06f * K::Hash(i), 0.04f);
  }
  return b.Build();
}

Mesh HarbourNight() {
  MeshBuilder b;
  b.SetDetailScale(60);
  K::Sky(b, G, K::kTop, Color::Hex(0x2F4F82), Color::Hex(0x1B2A55), Color::Hex(0x0B1026));
  K::Stars(b, 0.5f, 4.8f, 60, Color::Hex(0xEAF2FF), 7);
  b.CircleGradient({-4, 2.8f}, 2.0f, Color::Hex(0xDCE8FF).WithAlpha(0.45f),
                   Color::Hex(0xDCE8FF).WithAlpha(0));
  b.SetColor(Color::Hex(0xF4F1DE));
  b.Circle({-4, 2.8f}, 0.75f);
  b.SetColor(Color::Hex(0xDAD6C0));
  b.Circle({-4.25f, 2.95f}, 0.14f);
  b.Circle({-3.8f, 2.55f}, 0.1f);
  // The waterline ties the far shore, its lights, the boats and the reflections together; move it
  // here and they all follow. The water fills the 1.15 units between it and the curb.
  const float water = G + 1.3f;
  K::Ridge(
      b, water, [](float x) { return 0.8f + 0.35f * K::Wave(x, 2, 0.2f) + 0.2f * K::Wave(x, 6); },
      Color::Hex(0x14204A), Color::Hex(0x18285A));
  b.SetColor(Color::Hex(0xFFD27A));
  for (int i = 0; i < 16; ++i) {
    b.Circle({-8.5f + 17.0f * K::Hash(i + 60), water + 0.15f + 0.3f * K::Hash(i + 61)}, 0.025f);
  }
  K::Band(b, kCurb, water, Color::Hex(0x1E3B6E), Color::Hex(0x2A4E85));
  // Moonlight on the water.
  for (int i = 0; i < 9; ++i) {
    // Nine strokes run down from the waterline below the moon at x = -4. Each lies 0.13 lower and
    // is 0.04 fainter than the last, from alpha 0.55 down to 0.23.
    float y = water - 0.12f - i * 0.13f, w = 0.5f + 0.3f * K::Hash(i);
    b.SetColor(Color::Hex(0xDCE8FF).WithAlpha(0.55f - i * 0.04f));
    b.RoundedRectangle(-4 - w / 2 + 0.2f * (K::Hash(i + 5) - 0.5f), y, w, 0.04f, 0.02f);
  }
  b.SetColor(Color::Hex(0x6C8CC4).WithAlpha(0.4f));
  for (int i = 0; i < 22; ++i) {
    float x = -8.5f + 17.0f * K::Hash(i + 80),
          y = kCurb + 0.1f + (water - kCurb - 0.2f) * K::Hash(i + 81);
    b.RoundedRectangle(x, y, 0.3f + 0.3f * K::Hash(i), 0.03f, 0.015f);
  }
  K::Boat(b, -6.4f, water - 0.25f, 1.7f, Color::Hex(0x0C1128), Color::Hex(0x1A2548),
          Color::Hex(0xFFC86B));
  K::Boat(b, 2.6f, water - 0.2f, 2.2f, Color::Hex(0x0C1128), Color::Hex(0x1A2548),
          Color::Hex(0xFFC86B));
  K::Boat(b, 6.9f, water - 0.3f, 1.3f, Color::Hex(0x0C1128), Color::Hex(0x1A2548),
          Color::Hex(0xFF8F5A));
  // Dock posts, lamps and planks.
  for (float x : {-7.5f, -4.5f, -1.5f, 1.5f, 4.5f, 7.5f}) {
    b.SetColor(Color::Hex(0x3A2E2A));
    // The posts begin 0.1 below the curb, and the street painted later hides that part, so they
    // seem to rise from the dock's edge.
    b.Rectangle(x - 0.1f, kCurb - 0.1f, 0.2f, 0.55f);
    b.SetColor(Color::Hex(0x4F3F38));
    b.Ellipse({x, kCurb + 0.45f}, 0.1f, 0.04f);
  }
  for (float x : {-3.0f, 6.0f}) {
    b.SetColor(Color::Hex(0x1C1A26));
    b.Rectangle(x - 0.05f, kCurb, 0.1f, 2.4f);
    b.Rectangle(x - 0.25f, kCurb + 2.35f, 0.5f, 0.08f);
    K::Lantern(b, {x + 0.18f, kCurb + 2.15f}, 0.13f, Color::Hex(0xFFB347), Color::Hex(0xFFD27A));
  }
  Street(b, Color::Hex(0x6A5240), Color::Hex(0x8C6E55), Color::Hex(0x3E3028));
  b.SetColor(Color::Hex(0x4C3A2E));
  for (int i = 0; i <= 24; ++i) {
    float x = K::kLeft + i * 18.0f / 24;
    // The 25 positions bound 24 planks of 0.75 units. The first and last are the tile's own edges
    // and get no joint, which would be cut in half there. A joint runs from G - 0.55 to 0.05 below
    // the curb, the lower side of the lit edge.
    if (i > 0 && i < 24) b.Rectangle(x - 0.02f, G - 0.55f, 0.04f, kCurb - G + 0.5f);
  }
  b.SetColor(Color::Hex(0x2F241E));
  for (int i = 0; i < 24; ++i) {
    // The half step finds the middle of a plank, and both nails sit 0.2 to the left of it, clear
    // of the joints.
    float x = K::kLeft + (i + 0.5f) * 18.0f / 24;
    b.Circle({x - 0.2f, G - 0.4f}, 0.03f);
    b.Circle({x - 0.2f, kCurb - 0.15f}, 0.03f);
  }
  return b.Build();
}

// The wall is painted after the pagoda and before the gate and the trees, so the pagoda rises
// behind it and the others stand in front.
Mesh BlossomTemple() {
  MeshBuilder b;
  b.SetDetailScale(60);
  K::Sky(b, G, K::kTop, Color::Hex(0xFFE6EE), Color::Hex(0xFBC8DA), Color::Hex(0xB9B1EE));
  K::Ridge(
      b, G, [](float x) { return 2.6f + 0.6f * K::Wave(x, 1, 0.1f) + 0.3f * K::Wave(x, 4); },
      Color::Hex(0xC3A9DD), Color::Hex(0xD8B8E2));
  K::Ridge(
      b, G, [](float x) { return 1.4f + 0.3f * K::Wave(x, 3, 0.5f); }, Color::Hex(0xA98AC9),
      Color::Hex(0xB99AD0));
  K::Pagoda(b, 3.2f, kCurb, 2.6f, 3, Color::Hex(0x7A3B4A), Color::Hex(0x3A2638),
            Color::Hex(0xFFD89B));
  // A low temple wall along the street.
  b.SetColor(Color::Hex(0xF0E4DA));
  b.Rectangle(K::kLeft, kCurb, K::kRight - K::kLeft, 0.55f);
  b.SetColor(Color::Hex(0x5A3A4A));
  b.Rectangle(K::kLeft, kCurb + 0.55f, K::kRight - K::kLeft, 0.14f);
  b.SetColor(Color::Hex(0xD8C6BA));
  // Eleven posts stand 1.5 apart, the outermost 1.5 in from the tile's edges.
  for (int i = 1; i < 12; ++i) b.Rectangle(K::kLeft + i * 1.5f - 0.04f, kCurb, 0.08f, 0.55f);
  K::Torii(b, -3.6f, kCurb, 3.0f, 2.9f, Color::Hex(0xD7263D));
  K::BlossomTree(b, -7.4f, kCurb, 3.1f, Color::Hex(0x5A3A3A), Color::Hex(0xF7A8C4),
                 Color::Hex(0xE987AC));
  K::BlossomTree(b, -0.4f, kCurb, 2.6f, Color::Hex(0x5A3A3A), Color::Hex(0xFBB9CF),
                 Color::Hex(0xEE95B6));
  K::BlossomTree(b, 7.2f, kCurb, 3.3f, Color::Hex(0x5A3A3A), Color::Hex(0xF7A8C4),
                 Color::Hex(0xE987AC));
  for (int i = 0; i < 40; ++i) {
    float x = -8.7f + 17.4f * K::Hash(i + 700), y = G - 0.4f + 7.5f * K::Hash(i + 800);
    // Each petal gets its own transform: it is moved first and then turned, so it spins about its
    // own centre. Without the matching Pop the moves would add up from petal to petal.
    b.Push();
    b.Translate(x, y);
    b.Rotate(360 * K::Hash(i + 900));
    b.SetColor(Color::Hex(0xFFC4D8).WithAlpha(0.9f));
    b.Ellipse({0, 0}, 0.06f, 0.03f);
    b.Pop();
  }
  Street(b, Color::Hex(0xE6D3C6), Color::Hex(0xFFF1E6), Color::Hex(0xB69A8E));
  Paving(b, G - 0.55f, kCurb - 0.05f, 2, 9, Color::Hex(0xC9B2A4));
  return b.Build();
}

Mesh DesertFort() {
  MeshBuilder b;
  b.SetDetailScale(60);
  K::Sky(b, G, K::kTop, Color::Hex(0xFFD08A), Color::Hex(0xF6E3B4), Color::Hex(0x7EB9E4));
  b.CircleGradient({6, 3.4f}, 1.6f, Color::White().WithAlpha(0.7f), Color::White().WithAlpha(0));
  b.SetColor(Color::Hex(0xFFFBEA));
  b.Circle({6, 3.4f}, 0.45f);
  K::Ridge(
      b, G, [](float x) { return 1.8f + 0.5f * K::Wave(x, 2, 0.7f) + 0.25f * K::Wave(x, 5); },
      Color::Hex(0xF0C27E), Color::Hex(0xE8B470));
  // Fort walls with crenellations and towers.
  const Color wall = Color::Hex(0xD99A5B), shade = Color::Hex(0xBE7F45);
  // The wall is painted before the towers and palms, which stand in front of it. The darker strip
  // goes over its foot, so it must follow the wall.
  b.SetColor(wall);
  b.Rectangle(K::kLeft, kCurb, K::kRight - K::kLeft, 1.5f);
  b.SetColor(shade);
  b.Rectangle(K::kLeft, kCurb, K::kRight - K::kLeft, 0.2f);
  b.SetColor(wall);
  for (int i = 0; i < 24; ++i) {
    // 24 steps of 0.75 make 18 units, so the rhythm of 0.4 wide blocks and 0.35 gaps carries on
    // across the seam. Changing the step means changing the count with it.
    b.Rectangle(K::kLeft + 0.1875f + i * 0.75f - 0.2f, kCurb + 1.5f, 0.4f, 0.28f);
  }
  b.SetColor(shade);
  for (int i = 0; i < 12; ++i)
    b.Rectangle(K::kLeft + 0.75f + i * 1.5f - 0.08f, kCurb + 0.6f, 0.16f, 0.4f);
  for (float x : {-5.2f, 1.0f, 6.4f}) {
    K::Tower(b, x, kCurb, 1.3f, 3.1f, Color::Hex(0xE3A868), shade, Color::Hex(0x4A2A1A));
  }
  K::Palm(b, -7.6f, kCurb, 2.6f, Color::Hex(0x8A5A32), Color::Hex(0x4E8A3E));
  K::Palm(b, 3.4f, kCurb, 2.2f, Color::Hex(0x8A5A32), Color::Hex(0x5E9A4A));
  Street(b, Color::Hex(0xE8C182), Color::Hex(0xF6D9A0), Color::Hex(0xC99A5C));
  b.SetColor(Color::Hex(0xD4A96B));
  for (int i = 0; i < 16; ++i) {
    // These streaks are laid on the road, so they come after the street; painted earlier, its
    // surface would cover them.
    float x = -8.5f + 17.0f * K::Hash(i + 1000), y = G - 0.5f + 0.55f * K::Hash(i + 1100);
    b.RoundedRectangle(x, y, 0.5f + 0.4f * K::Hash(i), 0.035f, 0.017f);
  }
  return b.Build();
}

Mesh SnowyPass() {
  MeshBuilder b;
  b.SetDetailScale(60);
  K::Sky(b, G, K::kTop, Color::Hex(0xEEF5FA), Color::Hex(0xCFE3F2), Color::Hex(0x86AEDB));
  // Squaring the wave makes its troughs rise like its crests, which doubles the number of summits
  // and keeps that term from going below zero. With the wave at 0 it adds nothing; at 1 or -1 it
  // adds 2.2 to the base of 2.6.
  auto peaks = [](float x) {
    float a = std::abs(K::Wave(x, 1.5f, 0.25f));
    return 2.6f + 2.2f * a * a + 0.3f * K::Wave(x, 6);
  };
  K::Ridge(b, G, peaks, Color::Hex(0xFFFFFF), Color::Hex(0xA9C3DC), 0.2f);
  K::Ridge(
      b, G, [](float x) { return 1.6f + 0.6f * K::Wave(x, 3, 0.15f) + 0.2f * K::Wave(x, 8); },
      Color::Hex(0xE6F0F8), Color::Hex(0x8DA9C6));
  for (int i = 0; i < 9; ++i) {
    float x = -8.3f + 16.6f * (i + 0.5f * K::Hash(i + 1200)) / 9;
    K::Pine(b, x, kCurb, 1.8f + 0.9f * K::Hash(i + 1300), Color::Hex(0x2F5A4E),
            Color::Hex(0xF4F8FC));
  }
  // Fence along the road.
  b.SetColor(Color::Hex(0x6B4B36));
  // The rails run the full width and so meet at the seam. The posts stand half a step in from both
  // edges, which keeps their spacing of 1.5 over the seam as well, and the snow caps use the same
  // positions.
  b.Rectangle(K::kLeft, kCurb + 0.42f, K::kRight - K::kLeft, 0.07f);
  b.Rectangle(K::kLeft, kCurb + 0.22f, K::kRight - K::kLeft, 0.06f);
  for (int i = 0; i < 12; ++i) b.Rectangle(K::kLeft + 0.75f + i * 1.5f - 0.05f, kCurb, 0.1f, 0.6f);
  b.SetColor(Color::White());
  for (int i = 0; i < 12; ++i)
    b.Ellipse({K::kLeft + 0.75f + i * 1.5f, kCurb + 0.62f}, 0.09f, 0.04f);
  // The flakes fall in front of the pines and the fence. The street is painted after them and
  // covers those at its edge.
  for (int i = 0; i < 70; ++i) {
    float x = -8.8f + 17.6f * K::Hash(i + 1400), y = G + 7.9f * K::Hash(i + 1500);
    b.SetColor(Color::White().WithAlpha(0.85f));
    b.Circle({x, y}, 0.025f + 0.03f * K::Hash(i + 1600));
  }
  Street(b, Color::Hex(0xF2F7FB), Color::Hex(0xFFFFFF), Color::Hex(0xC9D8E6));
  b.SetColor(Color::Hex(0xB9CBDC));
  // These two bands cross the whole tile at a constant height, so they join without a break.
  b.Rectangle(K::kLeft, G - 0.35f, K::kRight - K::kLeft, 0.07f);
  b.Rectangle(K::kLeft, G - 0.1f, K::kRight - K::kLeft, 0.05f);
  return b.Build();
}

Mesh NeonCity() {
  MeshBuilder b;
  b.SetDetailScale(60);
  K::Sky(b, G, K::kTop, Color::Hex(0x8A2A74), Color::Hex(0x3A1450), Color::Hex(0x120A26));
  K::Stars(b, 2.5f, 4.8f, 20, Color::Hex(0xFFD6F5).WithAlpha(0.6f), 11);
  // Far skyline.
  b.SetColor(Color::Hex(0x2A1540));
  for (int i = 0; i < 18; ++i) {
    // Eighteen blocks, one per unit, are 0.9 wide and leave narrow gaps of sky between them.
    float x = K::kLeft + i + 0.5f, h = 2.2f + 2.4f * K::Hash(i + 1700);
    b.Rectangle(x - 0.45f, kCurb, 0.9f, h);
  }
  b.SetColor(Color::Hex(0x5B2A6E));
  for (int i = 0; i < 40; ++i) {
    float x = -8.6f + 17.2f * K::Hash(i + 1800), y = kCurb + 0.4f + 3.4f * K::Hash(i + 1900);
    b.Rectangle(x, y, 0.08f, 0.1f);
  }
  // Three of the signs below repeat x values from this list (-5.2, 0.2 and 5.6) to sit on those
  // buildings, so move both together.
  const float xs[] = {-7.6f, -5.2f, -2.6f, 0.2f, 2.9f, 5.6f, 7.9f};
  for (int i = 0; i < 7; ++i) {
    float w = 1.6f + 0.5f * K::Hash(i + 2000), h = 2.6f + 2.6f * K::Hash(i + 2100);
    // Keeps the whole building inside the tile whatever its width: one 2 units wide may have its
    // centre no closer than 1 unit to an edge.
    float x = std::clamp(xs[i], K::kLeft + w / 2, K::kRight - w / 2);
    K::Skyscraper(b, x, kCurb, w, h, Color::Hex(0x231232),
                  i % 2 ? Color::Hex(0x6FE3FF) : Color::Hex(0xFFD36B), i);
  }
  K::NeonSign(b, {-5.2f, kCurb + 1.7f}, 0.8f, 1.5f, Color::Hex(0xFF4FA3));
  K::NeonSign(b, {0.2f, kCurb + 2.3f}, 1.4f, 0.6f, Color::Hex(0x3DE0FF));
  K::NeonSign(b, {5.6f, kCurb + 1.5f}, 0.7f, 1.3f, Color::Hex(0xFFD84A));
  K::NeonSign(b, {-1.9f, kCurb + 0.9f}, 1.1f, 0.45f, Color::Hex(0x9CFF6B));
  Street(b, Color::Hex(0x3A3248), Color::Hex(0x6A5A86), Color::Hex(0x1E1828));
  b.SetColor(Color::Hex(0xF2E36B));
  // Nine dashes of 1 unit with gaps of 1 fill 18 units. Starting half a unit in leaves half a gap
  // at each edge, and the two halves make a full gap at the seam.
  for (int i = 0; i < 9; ++i) b.Rectangle(K::kLeft + 0.5f + i * 2.0f, G - 0.32f, 1.0f, 0.06f);
  for (int i = 0; i < 5; ++i) {
    float x = -7.5f + 3.6f * i + 0.8f * K::Hash(i + 2200);
    // Faint ovals in two of the sign colours, laid over the finished road like reflections.
    b.SetColor((i % 2 ? Color::Hex(0x3DE0FF) : Color::Hex(0xFF4FA3)).WithAlpha(0.35f));
    b.Ellipse({x, G - 0.12f}, 0.5f, 0.06f);
  }
  return b.Build();
}

// The order is the theme number. It must match the painters in StreetTheme and the cases in
// StreetLight::EnemyRimOn, so a new or moved theme has to be changed in all three places.
const std::array<std::string_view, kStreetThemeCount> kNames{
    "dusk village", "bamboo forest", "harbour at night", "blossom temple",
    "desert fort",  "snowy pass",    "neon city"};

// The remainder of a negative number is negative in C++, so the count is added before a second
// remainder. With seven themes, -1 becomes 6 and 9 becomes 2.
int Wrap(int index) {
  return ((index % kStreetThemeCount) + kStreetThemeCount) % kStreetThemeCount;
}

}  // namespace

// An empty slot marks a theme not painted yet, so each painter's cost is paid at the first request
// for its theme. The slots are filled without a lock.
Sprite StreetTheme(int index) {
  static std::array<Sprite, kStreetThemeCount> built;
  int i = Wrap(index);
  if (!built[i]) {
    using Maker = Mesh (*)();
    // A theme without an entry here would read past the end of this table, as its size comes from
    // the list and not from kStreetThemeCount.
    static constexpr Maker makers[] = {DuskVillage, BambooForest, HarbourNight, BlossomTemple,
                                       DesertFort,  SnowyPass,    NeonCity};
    built[i] = MakeSprite(TileWrap::Wrap(makers[i](), kStreetTileWidth / 2, kStreetTileHeight / 2));
  }
  return built[i];
}

// Paints every theme not asked for before, so the first call can cost far more than later ones.
std::vector<Sprite> StreetThemes() {
  std::vector<Sprite> all;
  for (int i = 0; i < kStreetThemeCount; ++i) all.push_back(StreetTheme(i));
  return all;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view StreetThemeName(int index) { return kNames[Wrap(index)]; }

}  // namespace dash::game::art
