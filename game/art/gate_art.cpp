/*
 * Paints a stone gate in two looks: falling, and cracking apart until nothing is left. Door draws
 * the intact gate from Block, Seal and Roof; FallMesh uses it throughout, CrumbleMesh until the
 * pieces start to move, after which it draws loose rectangles laid out on the same grid.
 * DrawMoment picks one of the two painters by look number and fetches the result through the
 * shared cache. Heights are measured up from the gate's bottom edge at y = 0, and x = 0 is its
 * middle.
 */
#include "game/art/gate_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kW = GateArt::kWidth, kH = GateArt::kHeight;
constexpr Color kInk = Color::Hex(0x15131C);
constexpr Color kStone = Color::Hex(0x8E887E);
constexpr Color kStoneDark = Color::Hex(0x5F5A53);
constexpr Color kIron = Color::Hex(0x3A3D46);
constexpr Color kRune = Color::Hex(0xFFD36B);
constexpr int kCols = 3, kRows = 4;
constexpr float kRoof = 0.55f;  // the tiled roof over the lintel
// 3.2 - 0.55 = 2.65, the height of the lintel's top.
constexpr float kBody = kH - kRoof;

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// One block of the door's face, x0..x1 by y0..y1, with a bevel.
void Block(MeshBuilder& b, float x0, float y0, float x1, float y1, float shade) {
  // The rectangles are stacked from dark to light. The ink stays visible as a joint 0.03 wide, and
  // the lighter face starts 0.05 higher and stops 0.05 short on the right, leaving a shaded strip
  // below and to the right as if lit from the upper left.
  b.SetColor(kInk);
  b.Rectangle(x0, y0, x1 - x0, y1 - y0);
  b.SetColor(ShapeKit::Shade(kStone, 0.8f * shade));
  b.Rectangle(x0 + 0.03f, y0 + 0.03f, x1 - x0 - 0.06f, y1 - y0 - 0.06f);
  b.SetColor(ShapeKit::Shade(kStone, shade));
  b.Rectangle(x0 + 0.03f, y0 + 0.08f, x1 - x0 - 0.11f, y1 - y0 - 0.11f);
  b.SetColor(ShapeKit::Tint(kStone, 0.2f));
  b.Rectangle(x0 + 0.03f, y1 - 0.07f, x1 - x0 - 0.06f, 0.04f);
}

// Depends on the grid cell alone, so a block keeps its shade when CrumbleMesh takes over from
// Door.
float BlockShade(int col, int row) { return 0.9f + 0.14f * EffectPainter::Noise(col, row + 40); }

// The seal carved in the middle, lit by `glow`.
void Seal(MeshBuilder& b, Vec2 c, float glow) {
  b.SetColor(kInk);
  b.Circle(c, 0.52f);
  b.SetColor(kStoneDark);
  b.Circle(c, 0.48f);
  // The glow changes just the ring and the star, between 0.55 and full strength; the dot in the
  // centre stays fully lit.
  b.SetColor(kRune.WithAlpha(0.55f + 0.45f * glow));
  b.Ring(c, 0.36f, 0.42f);
  b.Star(c, 6, 0.3f, 0.12f, 90);
  b.SetColor(kStoneDark);
  b.Circle(c, 0.1f);
  b.SetColor(kRune);
  b.Circle(c, 0.05f);
}

// A small tiled roof with upturned eaves over the lintel.
void Roof(MeshBuilder& b) {
  // Starts 0.06 below the lintel's top so that no gap shows between them.
  const float y0 = kBody - 0.06f, x0 = -kW / 2 - 0.35f, x1 = kW / 2 + 0.35f;
  Point roof[] = {{x0, y0}, {x1, y0}, {kW / 2 - 0.2f, kH - 0.12f}, {-kW / 2 + 0.2f, kH - 0.12f}};
  ShapeKit::OutlinedPolygon(b, roof, Color::Hex(0x3A3346), kInk, 0.04f);
  b.SetColor(Color::Hex(0x4E4660));
  for (int i = 0; i < 9; ++i) {
    const float x = x0 + 0.25f + (x1 - x0 - 0.5f) * static_cast<float>(i) / 8;
    // Scaling the upper x by 0.82 leans the lines with the roof's slope: the outermost goes from
    // 1.4 to 1.148. Their upper ends at kH - 0.16 are covered by the ridge, painted last from kH -
    // 0.2 upward.
    b.Line({x, y0 + 0.06f}, {x * 0.82f, kH - 0.16f}, 0.05f);
  }
  for (float side : {-1.0f, 1.0f}) {
    Point eave[] = {{side * (kW / 2 + 0.35f), y0},
                    {side * (kW / 2 + 0.5f), y0 + 0.2f},
                    {side * (kW / 2 + 0.15f), y0 + 0.08f}};
    ShapeKit::OutlinedPolygon(b, eave, Color::Hex(0x3A3346), kInk, 0.03f);
  }
  b.SetColor(kInk);
  b.RoundedRectangle(-kW / 2 + 0.1f, kH - 0.2f, kW - 0.2f, 0.2f, 0.06f);
  b.SetColor(Color::Hex(0x6B5F80));
  b.RoundedRectangle(-kW / 2 + 0.14f, kH - 0.17f, kW - 0.28f, 0.12f, 0.05f);
}

// The whole door: frame, lintel, blocks, iron bands with rivets, the seal, the roof.
void Door(MeshBuilder& b, float glow) {
  const float x0 = -kW / 2, x1 = kW / 2;
  // Posts and the heavy lintel.
  b.SetColor(kInk);
  // The posts' ink runs to 2.35 while the lintel's begins at 2.23; the overlap keeps the joint
  // closed.
  b.Rectangle(x0, 0, 0.34f, kBody - 0.3f);
  b.Rectangle(x1 - 0.34f, 0, 0.34f, kBody - 0.3f);
  b.Rectangle(x0 - 0.15f, kBody - 0.42f, kW + 0.3f, 0.42f);
  b.SetColor(kStoneDark);
  b.Rectangle(x0 + 0.04f, 0.04f, 0.26f, kBody - 0.42f);
  b.Rectangle(x1 - 0.3f, 0.04f, 0.26f, kBody - 0.42f);
  b.SetColor(ShapeKit::Shade(kStone, 0.85f));
  b.Rectangle(x0 - 0.11f, kBody - 0.38f, kW + 0.22f, 0.34f);
  b.SetColor(ShapeKit::Tint(kStone, 0.2f));
  b.Rectangle(x0 - 0.11f, kBody - 0.12f, kW + 0.22f, 0.08f);
  // The opening is 1.92 wide and 2.23 high, which the grid splits into blocks of 0.64 by about
  // 0.56. CrumbleMesh repeats these sums, so a change here must be made there too, or the blocks
  // jump as the gate breaks.
  const float bx0 = x0 + 0.34f, bx1 = x1 - 0.34f, by0 = 0.0f, by1 = kBody - 0.42f;
  for (int col = 0; col < kCols; ++col) {
    for (int row = 0; row < kRows; ++row) {
      const float fx0 = bx0 + (bx1 - bx0) * static_cast<float>(col) / kCols;
      const float fx1 = bx0 + (bx1 - bx0) * static_cast<float>(col + 1) / kCols;
      const float fy0 = by0 + (by1 - by0) * static_cast<float>(row) / kRows;
      const float fy1 = by0 + (by1 - by0) * static_cast<float>(row + 1) / kRows;
      Block(b, fx0, fy0, fx1, fy1, BlockShade(col, row));
    }
  }
  // Iron bands across, studded.
  for (float y : {by1 * 0.22f, by1 * 0.78f}) {
    b.SetColor(kInk);
    b.Rectangle(x0 + 0.02f, y - 0.09f, kW - 0.04f, 0.18f);
    b.SetColor(kIron);
    b.Rectangle(x0 + 0.05f, y - 0.06f, kW - 0.1f, 0.12f);
    b.SetColor(ShapeKit::Tint(kIron, 0.3f));
    b.Rectangle(x0 + 0.05f, y + 0.02f, kW - 0.1f, 0.03f);
    for (int i = 0; i < 7; ++i) {
      const float x = x0 + 0.2f + (kW - 0.4f) * static_cast<float>(i) / 6;
      b.SetColor(kInk);
      b.Circle({x, y}, 0.045f);
      b.SetColor(Color::Hex(0x9AA0AC));
      b.Circle({x - 0.01f, y + 0.01f}, 0.025f);
    }
  }
  Seal(b, {0, by1 * 0.5f}, glow);
  Roof(b);
}

Mesh FallMesh(int frame, float u) {
  MeshBuilder b;
  b.SetDetailScale(80);
  // Streaks and grit above it (it falls, so they trail upwards).
  for (int i = 0; i < 7; ++i) {
    const float x = -kW / 2 + 0.15f + (kW - 0.3f) * static_cast<float>(i) / 6;
    // Steps of 0.37 scatter the streaks' phases, and a streak has faded out by the time run wraps
    // to 0.
    const float run = EffectPainter::Fract(u + static_cast<float>(i) * 0.37f);
    const float y0 = kH + 0.1f + 0.4f * run;
    const float len = 0.6f + 0.5f * EffectPainter::Noise(i, 2);
    EffectPainter::Streak(b, {x, y0}, {x, y0 + len}, 0.07f,
                          Color::White().WithAlpha(0.55f * (1 - run)), Color::White().WithAlpha(0));
  }
  for (int i = 0; i < 6; ++i) {
    const float run = EffectPainter::Fract(u * 0.7f + static_cast<float>(i) / 6);
    const float x = (EffectPainter::Noise(i, 9) - 0.5f) * kW;
    b.SetColor(kStoneDark.WithAlpha(1 - run));
    b.Circle({x, kH + 0.15f + 0.9f * run}, 0.04f + 0.03f * EffectPainter::Noise(i, 10));
  }
  // A small shake as it drops.
  b.Translate(0.02f * (EffectPainter::Noise(frame, 1) - 0.5f), 0);
  EffectPainter::Glow(b, {0, (kBody - 0.42f) * 0.5f}, 1.0f, kRune.WithAlpha(0.2f));
  Door(b, 0.5f + 0.5f * EffectPainter::Noise(frame, 3));
  return b.Build();
}

Mesh CrumbleMesh(float u, float seconds) {
  MeshBuilder b;
  b.SetDetailScale(80);
  // At the end the mesh is empty, so an animation that holds its last frame shows nothing.
  if (u >= 1) return b.Build();
  const float crack = Clamp01(u / 0.3f);
  // Falling starts at u = 0.25, a little before the cracks reach full length at 0.3.
  const float fall = Clamp01((u - 0.25f) / 0.75f);
  // Falling takes up 75 % of the clip, so t is elapsed time in seconds: with a length of 0.5 it
  // ends at 0.375. The pieces thus drop by time rather than by progress.
  const float t = fall * seconds * 0.75f;
  const float fade = 1 - fall * fall;
  // Dust rolling out along the ground, behind the pieces.
  const float d = Clamp01((u - 0.2f) / 0.8f);
  if (d > 0) {
    for (int i = 0; i < 8; ++i) {
      const float side = i % 2 ? 1.0f : -1.0f;
      const float n = EffectPainter::Noise(i, 21);
      const Vec2 c{side * (0.3f + (0.6f + 0.8f * n) * d) * (kW / 2) * 0.9f,
                   0.25f + 0.5f * n * d + 0.2f * d};
      // Fades in over the first fifth of d and out over the whole of it: d = 0.1 gives 0.5 * 0.9 *
      // 0.9, about 0.41.
      const float a = std::min(1.0f, d / 0.2f) * (1 - d) * 0.9f;
      EffectPainter::Puff(b, c, (0.3f + 0.25f * n) * (0.7f + 0.6f * d),
                          Color::Hex(0x8A8276).WithAlpha(a), Color::Hex(0xC9C0B0).WithAlpha(a));
    }
  }
  if (fall <= 0) {
    Door(b, 1);
  } else {
    // The blocks come apart: each drops and tips on its own, the frame first.
    const float bx0 = -kW / 2 + 0.34f, bx1 = kW / 2 - 0.34f, by1 = kBody - 0.42f;
    // One step wider than the block grid: columns -1 and kCols are the posts and row kRows is the
    // lintel. That makes 12 blocks, 8 post pieces and 3 lintel pieces.
    for (int col = -1; col <= kCols; ++col) {
      for (int row = 0; row < kRows + 1; ++row) {
        float fx0, fx1, fy0, fy1;
        if (col < 0 || col == kCols) {
          // The lintel pieces already span the full width, so the posts get no piece in that row.
          if (row == kRows) continue;
          fx0 = col < 0 ? -kW / 2 : kW / 2 - 0.34f;
          fx1 = fx0 + 0.34f;
          fy0 = by1 * static_cast<float>(row) / kRows;
          fy1 = by1 * static_cast<float>(row + 1) / kRows;
        } else if (row == kRows) {
          fx0 = -kW / 2 - 0.15f + (kW + 0.3f) * static_cast<float>(col) / kCols;
          fx1 = -kW / 2 - 0.15f + (kW + 0.3f) * static_cast<float>(col + 1) / kCols;
          fy0 = by1;
          fy1 = kH - 0.1f;
        } else {
          fx0 = bx0 + (bx1 - bx0) * static_cast<float>(col) / kCols;
          fx1 = bx0 + (bx1 - bx0) * static_cast<float>(col + 1) / kCols;
          fy0 = by1 * static_cast<float>(row) / kRows;
          fy1 = by1 * static_cast<float>(row + 1) / kRows;
        }
        const float n = EffectPainter::Noise(col + 2, row);
        const Vec2 c{(fx0 + fx1) / 2, (fy0 + fy1) / 2};
        // The squared term acts as gravity and the last one gives higher rows extra speed. The cap
        // stops a piece's centre at 0.15 above the ground: with n = 0.5, t = 0.375 and row 2 the
        // sum is about 1.30, but a centre at 1.39 may drop just 1.24.
        const float drop = std::min(c.y - 0.15f, (3 + 4 * n) * t * t + 0.8f * t * row);
        // Pieces spread away from the middle in proportion to their distance from it, with a
        // random nudge on top.
        const float push = c.x * 0.5f * t + (n - 0.5f) * 0.6f * t;
        b.Push();
        // The rectangles below are given relative to c, so turning and shrinking happen about the
        // piece's own centre. Pop then restores the transform; without it the moves would add up
        // from piece to piece.
        b.Translate(c.x + push, c.y - drop);
        b.Rotate((n - 0.5f) * 120 * fall);
        b.Scale(1 - 0.35f * fall);
        b.SetColor(kInk.WithAlpha(fade));
        b.Rectangle(fx0 - c.x, fy0 - c.y, fx1 - fx0, fy1 - fy0);
        b.SetColor(ShapeKit::Shade(kStone, BlockShade(col, row)).WithAlpha(fade));
        b.Rectangle(fx0 - c.x + 0.03f, fy0 - c.y + 0.03f, fx1 - fx0 - 0.06f, fy1 - fy0 - 0.06f);
        b.Pop();
      }
    }
  }
  // Glowing cracks running through it before it breaks.
  if (u < 0.4f) {
    // Full strength until u = 0.3, then gone by 0.4, so the cracks linger briefly over the first
    // falling pieces.
    const float a = u < 0.3f ? 1.0f : 1 - (u - 0.3f) / 0.1f;
    for (int i = 0; i < 5; ++i) {
      const Vec2 from{0, (kBody - 0.42f) * 0.5f};
      const float ang = (72.0f * static_cast<float>(i) + 20) * std::numbers::pi_v<float> / 180;
      const Vec2 to = from + Vec2{std::cos(ang), std::sin(ang)} * (0.4f + 1.2f * crack);
      EffectPainter::Lightning(b, from, to, 0.15f, 5, i, 0.07f, kInk.WithAlpha(a));
      // Repeats the ink stroke's path arguments with a smaller width, so the gold runs inside a
      // dark border.
      EffectPainter::Lightning(b, from, to, 0.15f, 5, i, 0.03f, kRune.WithAlpha(a));
    }
  }
  return b.Build();
}

}  // namespace

GateArt::GateArt() : TechniqueArt(SharedCache()) {}

int GateArt::LookFor(std::string_view state) const {
  if (state == "Fall") return 0;
  // Must stay spelled exactly like the state in AddGateStates; a name that differs gives -1.
  if (state == "GateDissappear") return 1;
  return -1;
}

float GateArt::DefaultLength(int look) const { return look == 1 ? kCrumbleLength : kFallLength; }
bool GateArt::DefaultLoops(int look) const { return look == 0; }

bool GateArt::Bounds(WorldBounds& out) const {
  // The room at the sides is for rolling dust, and the 1.8 above is for the streaks, which start
  // up to 0.5 over the roof.
  out = LocalBoxToWorld({-kWidth / 2 - 1.2f, -0.2f}, {kWidth / 2 + 1.2f, kHeight + 1.8f});
  return true;
}

void GateArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const float u = m.sampledU();
  const Mesh& mesh = Cached(Key(m.look, m.frames, m.frame), [&] {
    return m.look == 1 ? CrumbleMesh(u, m.length) : FallMesh(m.frame, u);
  });
  DrawLocal(ctx, mesh);
}

void AddGateStates(AnimatorController& c) {
  c.State("Fall", GateArt::kFallLength).Loop();
  c.State("GateDissappear", GateArt::kCrumbleLength);
  if (c.defaultState.empty()) c.Default("Fall");
}

}  // namespace dash::game::art
