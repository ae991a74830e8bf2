/*
 * Draws five wooden summons, each by its own function that turns progress u into a mesh. A look is
 * an index shared by kStates, kLengths and the switch in DrawMoment: LookFor finds it from the
 * state name, and DefaultLength and DrawMoment then use it. The meshes of all looks and instances
 * go through one cache. An instance's lift is therefore applied when drawing and never built into
 * a mesh.
 */
#include "game/art/wood_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kBark = Color::Hex(0x6B4423);
constexpr Color kBarkDark = Color::Hex(0x3A2412);
constexpr Color kHeart = Color::Hex(0xC99A5B);
constexpr Color kLeaf = Color::Hex(0x5FB346);
constexpr Color kBlossom = Color::Hex(0xF4A6C6);
constexpr Color kHeal = Color::Hex(0x9CFFB0);
constexpr Color kDust = Color::Hex(0xA08660);

// The order is the look number, so it must match kLengths and the cases in DrawMoment. A look
// added here without its own case there would be drawn as Roots.
constexpr std::array<const char*, 5> kStates = {"WoodSpikes", "WoodPillars", "WoodDome",
                                                "BlossomTree", "HealingRoots"};
constexpr std::array<float, 5> kLengths = {WoodArt::kSpikesLength, WoodArt::kPillarsLength,
                                           WoodArt::kDomeLength, WoodArt::kTreeLength,
                                           WoodArt::kRootsLength};

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// 0 .. 1 as u goes from `from` to `to`.
// Rises fast, holds, sinks over the last fifth: how far out of the street a piece stands.
float Rise(float u, float start) {
  // A piece needs 0.12 of the clip to come up, so one with start 0.25 stands fully at u = 0.37.
  // Sinking does not depend on start: all pieces go down together from 0.8, and at 0.9 they are at
  // half height.
  const float up = EffectPainter::Ramp(u, start, start + 0.12f);
  const float down = EffectPainter::Ramp(u, 0.8f, 1.0f);
  return up * (1 - down);
}

// Broken street flung up where wood bursts out.
void Debris(MeshBuilder& b, float x, float spread, float u, int seed) {
  // Here u is the burst's own progress, not the clip's. The chips are back at street level by 0.45
  // and everything has faded by 0.6, after which nothing is drawn.
  const float a = 1 - EffectPainter::Ramp(u, 0.3f, 0.6f);
  if (a <= 0) return;
  for (int i = 0; i < 4; ++i) {
    // The seed picks the scatter, so each caller passes a different one to keep neighbouring
    // bursts from looking alike.
    const float dx = (EffectPainter::Noise(seed, i) - 0.5f) * spread;
    const float h = 0.5f * std::sin(std::numbers::pi_v<float> * EffectPainter::Ramp(u, 0, 0.45f)) *
                    (0.4f + EffectPainter::Noise(i, seed));
    b.SetColor(kDust.WithAlpha(a));
    b.Rectangle(x + dx - 0.04f, h, 0.08f, 0.07f);
  }
  EffectPainter::Puff(b, {x, 0.1f}, 0.25f, kDust.WithAlpha(0.5f * a),
                      ShapeKit::Tint(kDust, 0.4f).WithAlpha(0.5f * a));
}

// A sharpened stake leaning `lean` degrees toward +x, `h` tall out of the street.
void Stake(MeshBuilder& b, float x, float h, float w, float lean) {
  // Below this height the outline, 0.035 wide, would be larger than the stake itself.
  if (h <= 0.02f) return;
  b.Push();
  b.Translate(x, 0);
  // Turning after the move makes the stake pivot on its foot, which stays at x on the street.
  b.Rotate(-lean);
  const Point body[] = {{-w, 0}, {w, 0}, {w * 0.8f, h * 0.8f}, {0, h}, {-w * 0.8f, h * 0.8f}};
  ShapeKit::OutlinedPolygon(b, body, kBark, kBarkDark, 0.035f);
  b.SetColor(kHeart);
  b.Triangle({-w * 0.35f, h * 0.82f}, {w * 0.35f, h * 0.82f}, {0, h * 0.97f});
  b.SetColor(kBarkDark);
  b.Line({-w * 0.3f, h * 0.2f}, {-w * 0.2f, h * 0.6f}, 0.025f);
  b.Pop();
}

Mesh Spikes(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  for (int i = 0; i < 6; ++i) {
    const float x = 0.45f + 0.42f * static_cast<float>(i);
    // The stakes follow each other by 0.05, so the last starts at 0.25, well before the sinking at
    // 0.8.
    const float start = 0.05f * static_cast<float>(i);
    const float h = (1.3f + 0.7f * EffectPainter::Noise(i, 7)) * Rise(u, start);
    // Each burst is timed from its own stake's start and lasts half the clip.
    Debris(b, x, 0.5f, EffectPainter::Ramp(u, start, start + 0.5f), i);
    Stake(b, x, h, 0.17f, 18 + 10 * EffectPainter::Noise(i, 2));
  }
  return b.Build();
}

Mesh Pillars(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  for (int i = 0; i < 3; ++i) {
    const float x = 1.9f + 1.0f * static_cast<float>(i);
    const float start = 0.12f * static_cast<float>(i);
    const float h = 2.6f * Rise(u, start);
    Debris(b, x, 0.9f, EffectPainter::Ramp(u, start, start + 0.5f), 10 + i);
    // The test comes after Debris so that the chips still fly while the trunk is too short to
    // draw.
    if (h <= 0.02f) continue;
    // A trunk with rings of bark and a splintered crown.
    b.SetColor(kBarkDark);
    b.Rectangle(x - 0.36f, 0, 0.72f, h);
    b.VerticalGradient(x - 0.3f, 0, 0.6f, h, kBark, ShapeKit::Tint(kBark, 0.15f));
    b.SetColor(kBarkDark);
    // The rings stay at fixed heights and appear as the trunk passes them; at the full 2.6 there
    // are five, from 0.35 to 2.15.
    for (float y = 0.35f; y < h - 0.2f; y += 0.45f) b.Line({x - 0.3f, y}, {x + 0.3f, y + 0.08f}, 0.03f);
    b.SetColor(kHeart);
    for (int t = 0; t < 4; ++t) {
      const float tx = x - 0.3f + 0.2f * static_cast<float>(t);
      b.Triangle({tx, h}, {tx + 0.2f, h}, {tx + 0.1f, h + 0.18f + 0.1f * EffectPainter::Noise(t, i)});
    }
  }
  return b.Build();
}

Mesh Dome(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  const float close = EffectPainter::Ramp(u, 0.05f, 0.4f);
  const float wither = EffectPainter::Ramp(u, 0.82f, 1.0f);
  const float a = 1 - wither;
  EffectPainter::Glow(b, {0, 1.0f}, 1.6f, kLeaf.WithAlpha(0.18f * a));
  Debris(b, -1.6f, 1.0f, EffectPainter::Ramp(u, 0, 0.5f), 21);
  Debris(b, 1.6f, 1.0f, EffectPainter::Ramp(u, 0, 0.5f), 22);
  // Roots leave the street far out on each side and bend over the fighter; they grow along their
  // arc as the cage closes.
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 4; ++k) {
      const float r = 1.5f + 0.22f * static_cast<float>(k);
      // The roots begin at 0.35 of their arc and close to 0.95, which is 85.5 degrees, so the two
      // sides stop just short of meeting overhead. Withering pulls them back to half of that.
      const float reach = (0.35f + 0.6f * close) * (1 - 0.5f * wither);
      std::vector<Point> arc;
      for (int s = 0; s <= 14; ++s) {
        const float t = reach * static_cast<float>(s) / 14;
        const float ang = std::numbers::pi_v<float> * 0.5f * t;
        arc.push_back({side * r * std::cos(ang), 0.95f * r * std::sin(ang)});
      }
      b.SetColor(kBarkDark.WithAlpha(a));
      // The dark line is 0.07 wider than the bark line drawn over it, which leaves an even rim on
      // every root although the inner ones are thicker.
      b.Polyline(arc, 0.2f - 0.02f * static_cast<float>(k));
      b.SetColor(ShapeKit::Mix(kBark, kHeart, 0.2f * static_cast<float>(k)).WithAlpha(a));
      b.Polyline(arc, 0.13f - 0.02f * static_cast<float>(k));
      // A few thorns along each root, pointing out.
      for (std::size_t s = 3; s < arc.size(); s += 4) {
        const Point p = arc[s];
        // The length cannot be zero, since the arc never comes nearer the origin than 0.95 * 1.5;
        // dividing by it makes every thorn 0.2 long.
        const float len = std::hypot(p.x, p.y);
        const Point out{p.x / len * 0.2f, p.y / len * 0.2f};
        b.SetColor(kHeart.WithAlpha(a));
        b.Triangle({p.x - 0.05f, p.y}, {p.x + 0.05f, p.y}, {p.x + out.x, p.y + out.y});
      }
    }
  }
  return b.Build();
}

void Leaf(MeshBuilder& b, Point at, float angle, Color c) {
  b.Push();
  b.Translate(at.x, at.y);
  b.Rotate(angle);
  b.SetColor(c);
  b.Ellipse({0, 0}, 0.09f, 0.04f);
  b.Pop();
}

Mesh Tree(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  const float grow = EffectPainter::Ramp(u, 0.02f, 0.3f);
  const float fade = 1 - EffectPainter::Ramp(u, 0.85f, 1.0f);
  const float x = 1.5f;
  // The boughs, the glow and the crown's place all build on h or grow, so the tree keeps its shape
  // while shooting up.
  const float h = 2.2f * grow;
  Debris(b, x, 0.8f, EffectPainter::Ramp(u, 0, 0.5f), 31);
  EffectPainter::Glow(b, {x, 1.2f}, 1.3f * grow, kHeal.WithAlpha(0.3f * fade));
  if (h > 0.05f) {
    // A trunk that forks into two boughs.
    ShapeKit::Limb(b, {x, 0}, {x, h * 0.6f}, 0.2f, 0.13f, kBark.WithAlpha(fade), kBarkDark.WithAlpha(fade),
                   0.03f);
    ShapeKit::Limb(b, {x, h * 0.55f}, {x - 0.55f * grow, h}, 0.11f, 0.05f, kBark.WithAlpha(fade),
                   kBarkDark.WithAlpha(fade), 0.03f);
    ShapeKit::Limb(b, {x, h * 0.55f}, {x + 0.6f * grow, h * 0.95f}, 0.11f, 0.05f,
                   kBark.WithAlpha(fade), kBarkDark.WithAlpha(fade), 0.03f);
    // Crown of leaves and blossom.
    const float crown = EffectPainter::Ramp(u, 0.15f, 0.4f);
    // Twelve tufts stand on a flat ellipse round the top of the trunk, every third one blossom.
    // The crown starts to open at 0.15, when the trunk is already on its way up.
    for (int i = 0; i < 12; ++i) {
      const float ang = kTau * static_cast<float>(i) / 12;
      const Point p{x + 0.75f * crown * std::cos(ang), h + 0.35f * crown * std::sin(ang)};
      b.SetColor((i % 3 == 0 ? kBlossom : kLeaf).WithAlpha(fade));
      b.Circle(p, 0.2f * crown);
    }
    b.SetColor(kBlossom.WithAlpha(fade));
    b.Circle({x, h + 0.05f}, 0.28f * crown);
  }
  // Motes of healing drifting up toward the fighter.
  for (int i = 0; i < 7; ++i) {
    // The motes are spaced a seventh of the path apart. Each fades to nothing as t nears 1, so its
    // jump back to the tree is not seen leaving the far end.
    const float t = EffectPainter::Fract(u * 1.8f + static_cast<float>(i) / 7);
    const Point p{x - 1.4f * t, 0.3f + 1.6f * t + 0.15f * std::sin(kTau * (t + i * 0.2f))};
    b.SetColor(kHeal.WithAlpha(fade * (1 - t)));
    b.Star(p, 4, 0.09f, 0.035f);
  }
  return b.Build();
}

Mesh Roots(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  const float grow = EffectPainter::Ramp(u, 0.0f, 0.35f);
  const float fade = 1 - EffectPainter::Ramp(u, 0.8f, 1.0f);
  // A ring of light spreading on the street, seen from the side.
  b.Push();
  b.Translate(0, 0.05f);
  b.Scale(1, 0.22f);
  // The outer radius is held at 0.3 or more so that it stays outside the inner 0.2 while grow is
  // still near zero.
  EffectPainter::GradientRing(b, {0, 0}, 0.2f, std::max(0.3f, 1.9f * grow), kHeal.WithAlpha(0.05f),
                              kHeal.WithAlpha(0.6f * fade));
  b.Pop();
  EffectPainter::Glow(b, {0, 0.9f}, 1.4f, kHeal.WithAlpha(0.25f * fade));
  for (int i = 0; i < 8; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    // Integer division pairs the roots: 0 and 1 both stand 0.3 out, one on each side, and 6 and 7
    // stand 0.9 out.
    const float out = 0.3f + 0.2f * static_cast<float>(i / 2);
    const float h = (1.1f + 0.5f * EffectPainter::Noise(i, 4)) * grow;
    std::vector<Point> root;
    for (int s = 0; s <= 8; ++s) {
      const float t = static_cast<float>(s) / 8;
      // Adding u to the wave's phase makes the roots sway as the clip runs; scaling only the
      // height by grow lets them rise in place.
      root.push_back({side * (out + 0.5f * t + 0.08f * std::sin(kTau * (t + u))), h * t});
    }
    b.SetColor(kBarkDark.WithAlpha(fade));
    b.Polyline(root, 0.14f);
    b.SetColor(ShapeKit::Mix(kBark, kLeaf, 0.3f).WithAlpha(fade));
    b.Polyline(root, 0.08f);
    Leaf(b, root.back(), 30 * side, kLeaf.WithAlpha(fade));
  }
  for (int i = 0; i < 6; ++i) {
    const float t = EffectPainter::Fract(u * 1.3f + static_cast<float>(i) / 6);
    // Noise gives each leaf a column of its own, down which it falls from 2.2 to 0.2, turning once
    // on the way.
    const Point p{(EffectPainter::Noise(i, 8) - 0.5f) * 3.2f, 2.2f - 2.0f * t};
    Leaf(b, p, 360 * t + 40 * i, (i % 2 ? kLeaf : kBlossom).WithAlpha(fade));
  }
  return b.Build();
}

}  // namespace

WoodArt::WoodArt(float lift) : TechniqueArt(SharedCache()), lift_(lift) {}

int WoodArt::LookFor(std::string_view state) const {
  for (std::size_t i = 0; i < kStates.size(); ++i) {
    if (state == kStates[i]) return static_cast<int>(i);
  }
  return -1;
}

// The look must be a valid index; the -1 that LookFor gives for an unknown name would reach far
// outside the array.
float WoodArt::DefaultLength(int look) const { return kLengths[static_cast<std::size_t>(look)]; }
bool WoodArt::DefaultLoops(int) const { return false; }

bool WoodArt::Bounds(WorldBounds& out) const {
  // One box covers all the looks, so its left side is set by the dome and its right side by the
  // farthest pillar.
  out = LocalBoxToWorld({-2.6f, lift_}, {4.8f, lift_ + 3.4f});
  return true;
}

void WoodArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  // The key holds the look because five looks share the cache, but not lift_, which is why the
  // lift goes in as a translation.
  DrawLocal(ctx, Cached(Key(m.look, m.frames, m.frame), [&] {
    const float u = m.sampledU();
    switch (m.look) {
      case 0:
        return Spikes(u);
      case 1:
        return Pillars(u);
      case 2:
        return Dome(u);
      case 3:
        return Tree(u);
      default:
        return Roots(u);
    }
  }), Affine2D::Translation(0, lift_));
}

void AddWoodState(AnimatorController& c, std::string_view look) {
  for (std::size_t i = 0; i < kStates.size(); ++i) {
    // A name that matches no look adds no state and leaves the default alone.
    if (look != kStates[i]) continue;
    c.State(kStates[i], kLengths[i]);
    if (c.defaultState.empty()) c.Default(kStates[i]);
  }
}

}  // namespace dash::game::art
