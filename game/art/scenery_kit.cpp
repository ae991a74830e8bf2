#include "game/art/scenery_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

}  // namespace

float SceneryKit::Hash(int i) {
  std::uint32_t x = static_cast<std::uint32_t>(i) * 0x9E3779B1u + 0x7F4A7C15u;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  x *= 0x297A2D39u;
  x ^= x >> 15;
  return static_cast<float>(x >> 8) / 16777216.0f;
}

float SceneryKit::Wave(float x, float waves, float phase) {
  return std::sin(kTau * (waves * (x - kLeft) / (kRight - kLeft) + phase));
}

void SceneryKit::Sky(MeshBuilder& b, float y0, float y1, Color bottom, Color middle, Color top) {
  float mid = (y0 + y1) / 2;
  b.VerticalGradient(kLeft, y0, kRight - kLeft, mid - y0, bottom, middle);
  b.VerticalGradient(kLeft, mid, kRight - kLeft, y1 - mid, middle, top);
}

void SceneryKit::Band(MeshBuilder& b, float y0, float y1, Color bottom, Color top) {
  b.VerticalGradient(kLeft, y0, kRight - kLeft, y1 - y0, bottom, top);
}

void SceneryKit::Ridge(MeshBuilder& b, float base, const std::function<float(float)>& height,
                       Color top, Color bottom, float step) {
  const int n = std::max(1, static_cast<int>(std::round((kRight - kLeft) / step)));
  const float dx = (kRight - kLeft) / static_cast<float>(n);
  float maxH = 0.01f;
  for (int i = 0; i <= n; ++i) maxH = std::max(maxH, height(kLeft + dx * i));
  for (int i = 0; i < n; ++i) {
    float x0 = kLeft + dx * i, x1 = x0 + dx;
    float h0 = std::max(0.0f, height(x0)), h1 = std::max(0.0f, height(x1));
    Color c0 = Color::Lerp(bottom, top, h0 / maxH), c1 = Color::Lerp(bottom, top, h1 / maxH);
    b.Triangle({x0, base}, {x1, base}, {x1, base + h1}, bottom, bottom, c1);
    b.Triangle({x0, base}, {x1, base + h1}, {x0, base + h0}, bottom, c1, c0);
  }
}

void SceneryKit::House(MeshBuilder& b, float x, float ground, float w, float h, Color wall,
                       Color roof, Color window) {
  b.SetColor(wall);
  b.Rectangle(x - w / 2, ground, w, h);
  b.SetColor(ShapeKit::Shade(wall, 0.85f));
  b.Rectangle(x + w * 0.25f, ground, w * 0.25f, h);
  // A curved-eave roof: a wide trapezoid with upturned tips.
  Point roofPts[] = {{x - w * 0.68f, ground + h},
                     {x + w * 0.68f, ground + h},
                     {x + w * 0.35f, ground + h + h * 0.45f},
                     {x - w * 0.35f, ground + h + h * 0.45f}};
  b.SetColor(roof);
  b.ConvexPolygon(roofPts);
  b.Triangle({x - w * 0.68f, ground + h}, {x - w * 0.6f, ground + h},
             {x - w * 0.76f, ground + h + 0.14f});
  b.Triangle({x + w * 0.68f, ground + h}, {x + w * 0.6f, ground + h},
             {x + w * 0.76f, ground + h + 0.14f});
  b.SetColor(ShapeKit::Shade(roof, 0.7f));
  b.Rectangle(x - w * 0.66f, ground + h - 0.05f, w * 1.32f, 0.08f);
  // Warm paper windows.
  b.SetColor(window);
  float ww = w * 0.2f, wh = h * 0.32f;
  b.Rectangle(x - w * 0.32f, ground + h * 0.4f, ww, wh);
  b.Rectangle(x + w * 0.08f, ground + h * 0.4f, ww, wh);
  b.SetColor(ShapeKit::Shade(window, 0.6f));
  b.Rectangle(x - w * 0.32f + ww / 2 - 0.015f, ground + h * 0.4f, 0.03f, wh);
  b.Rectangle(x + w * 0.08f + ww / 2 - 0.015f, ground + h * 0.4f, 0.03f, wh);
}

void SceneryKit::Pagoda(MeshBuilder& b, float x, float ground, float w, int floors, Color body,
                        Color roof, Color light) {
  float y = ground, fw = w;
  const float fh = w * 0.38f;
  for (int i = 0; i < floors; ++i) {
    b.SetColor(body);
    b.Rectangle(x - fw * 0.36f, y, fw * 0.72f, fh);
    b.SetColor(light);
    b.Rectangle(x - fw * 0.12f, y + fh * 0.2f, fw * 0.24f, fh * 0.45f);
    y += fh;
    Point r[] = {{x - fw * 0.7f, y},
                 {x + fw * 0.7f, y},
                 {x + fw * 0.38f, y + fh * 0.42f},
                 {x - fw * 0.38f, y + fh * 0.42f}};
    b.SetColor(roof);
    b.ConvexPolygon(r);
    b.Triangle({x - fw * 0.7f, y}, {x - fw * 0.6f, y}, {x - fw * 0.8f, y + fh * 0.28f});
    b.Triangle({x + fw * 0.7f, y}, {x + fw * 0.6f, y}, {x + fw * 0.8f, y + fh * 0.28f});
    y += fh * 0.42f;
    fw *= 0.8f;
  }
  b.SetColor(roof);
  b.Rectangle(x - 0.025f, y, 0.05f, w * 0.5f);
  for (int i = 0; i < 4; ++i) b.Ellipse({x, y + w * 0.12f + i * w * 0.09f}, w * 0.07f, 0.025f);
}

void SceneryKit::Lantern(MeshBuilder& b, Vec2 at, float r, Color body, Color glow) {
  b.CircleGradient(at, r * 3.2f, glow.WithAlpha(0.45f), glow.WithAlpha(0));
  b.SetColor(Color::Hex(0x2A1B1B));
  b.Rectangle(at.x - r * 0.45f, at.y + r * 0.95f, r * 0.9f, r * 0.3f);
  b.Rectangle(at.x - r * 0.45f, at.y - r * 1.25f, r * 0.9f, r * 0.3f);
  b.SetColor(body);
  b.Ellipse(at, r, r * 1.1f);
  b.SetColor(ShapeKit::Tint(body, 0.35f));
  b.Ellipse(at + Vec2{-r * 0.15f, r * 0.1f}, r * 0.55f, r * 0.8f);
  b.SetColor(ShapeKit::Shade(body, 0.7f));
  b.Rectangle(at.x - r, at.y - 0.012f, 2 * r, 0.024f);
}

void SceneryKit::Torii(MeshBuilder& b, float x, float ground, float w, float h, Color body) {
  b.SetColor(body);
  b.Quad({x - w * 0.36f, ground}, {x - w * 0.28f, ground}, {x - w * 0.3f, ground + h},
         {x - w * 0.37f, ground + h});
  b.Quad({x + w * 0.28f, ground}, {x + w * 0.36f, ground}, {x + w * 0.37f, ground + h},
         {x + w * 0.3f, ground + h});
  b.Rectangle(x - w * 0.45f, ground + h * 0.72f, w * 0.9f, h * 0.07f);
  Point top[] = {{x - w * 0.58f, ground + h * 1.0f},
                 {x + w * 0.58f, ground + h * 1.0f},
                 {x + w * 0.52f, ground + h * 1.1f},
                 {x - w * 0.52f, ground + h * 1.1f}};
  b.ConvexPolygon(top);
  b.Triangle({x - w * 0.58f, ground + h}, {x - w * 0.48f, ground + h},
             {x - w * 0.64f, ground + h * 1.14f});
  b.Triangle({x + w * 0.58f, ground + h}, {x + w * 0.48f, ground + h},
             {x + w * 0.64f, ground + h * 1.14f});
  b.SetColor(Color::Hex(0x2A1B1B));
  b.Rectangle(x - w * 0.55f, ground + h * 0.94f, w * 1.1f, h * 0.06f);
  b.Rectangle(x - w * 0.39f, ground, w * 0.13f, h * 0.06f);
  b.Rectangle(x + w * 0.26f, ground, w * 0.13f, h * 0.06f);
}

void SceneryKit::BlossomTree(MeshBuilder& b, float x, float ground, float h, Color trunk,
                             Color bloom, Color bloomDark) {
  b.SetColor(trunk);
  b.Quad({x - 0.12f, ground}, {x + 0.12f, ground}, {x + 0.05f, ground + h * 0.6f},
         {x - 0.05f, ground + h * 0.6f});
  b.Line({x, ground + h * 0.45f}, {x - h * 0.3f, ground + h * 0.75f}, 0.07f);
  b.Line({x, ground + h * 0.5f}, {x + h * 0.32f, ground + h * 0.8f}, 0.06f);
  const Vec2 crown{x, ground + h * 0.8f};
  for (int i = 0; i < 16; ++i) {
    float a = Hash(i * 3 + static_cast<int>(x * 10)) * kTau;
    float d = Hash(i * 7 + 1) * h * 0.38f;
    Vec2 c = crown + Vec2{std::cos(a) * d * 1.3f, std::sin(a) * d * 0.6f};
    b.SetColor(i % 3 == 0 ? bloomDark : bloom);
    b.Circle(c, h * (0.13f + 0.06f * Hash(i + 40)));
  }
  b.SetColor(ShapeKit::Tint(bloom, 0.45f));
  for (int i = 0; i < 6; ++i) {
    float a = Hash(i * 11 + 5) * kTau;
    b.Circle(crown + Vec2{std::cos(a) * h * 0.3f, 0.1f + std::sin(a) * h * 0.15f}, h * 0.06f);
  }
}

void SceneryKit::Pine(MeshBuilder& b, float x, float ground, float h, Color leaf, Color snow) {
  b.SetColor(Color::Hex(0x4A3426));
  b.Rectangle(x - 0.06f, ground, 0.12f, h * 0.2f);
  for (int i = 0; i < 3; ++i) {
    float base = ground + h * (0.15f + 0.25f * i);
    float w = h * (0.42f - 0.1f * i);
    float top = base + h * 0.38f;
    b.SetColor(leaf);
    b.Triangle({x - w, base}, {x + w, base}, {x, top});
    b.SetColor(ShapeKit::Shade(leaf, 0.8f));
    b.Triangle({x, base}, {x + w, base}, {x, top});
    b.SetColor(snow);
    b.Triangle({x - w * 0.45f, top - h * 0.21f}, {x + w * 0.45f, top - h * 0.21f}, {x, top});
  }
}

void SceneryKit::Bamboo(MeshBuilder& b, float x, float ground, float h, float w, Color stalk,
                        Color node, Color leaf, float lean) {
  const int segments = std::max(2, static_cast<int>(h / 0.9f));
  for (int i = 0; i < segments; ++i) {
    float y0 = ground + h * i / segments, y1 = ground + h * (i + 1) / segments;
    float x0 = x + lean * (y0 - ground), x1 = x + lean * (y1 - ground);
    b.SetColor(stalk);
    b.Quad({x0 - w / 2, y0}, {x0 + w / 2, y0}, {x1 + w / 2, y1 - 0.03f}, {x1 - w / 2, y1 - 0.03f});
    b.SetColor(ShapeKit::Tint(stalk, 0.25f));
    b.Quad({x0 - w * 0.3f, y0}, {x0 - w * 0.05f, y0}, {x1 - w * 0.05f, y1 - 0.03f},
           {x1 - w * 0.3f, y1 - 0.03f});
    b.SetColor(node);
    b.Rectangle(x1 - w * 0.6f, y1 - 0.05f, w * 1.2f, 0.05f);
    if (i > 0 && Hash(static_cast<int>(x * 31) + i) > 0.5f) {
      float dir = Hash(i * 13 + static_cast<int>(x * 7)) > 0.5f ? 1.0f : -1.0f;
      b.SetColor(leaf);
      Vec2 at{x1, y1};
      b.Triangle(at, at + Vec2{dir * 0.55f, 0.12f}, at + Vec2{dir * 0.5f, -0.02f});
      b.Triangle(at, at + Vec2{dir * 0.45f, -0.22f}, at + Vec2{dir * 0.38f, -0.28f});
    }
  }
}

void SceneryKit::Palm(MeshBuilder& b, float x, float ground, float h, Color trunk, Color leaf) {
  std::vector<Point> stem;
  for (int i = 0; i <= 8; ++i) {
    float t = static_cast<float>(i) / 8;
    stem.push_back({x + 0.35f * t * t, ground + h * t});
  }
  ShapeKit::Ribbon(b, stem, 0.18f, 0.1f, trunk, ShapeKit::Tint(trunk, 0.2f));
  Vec2 top = stem.back();
  for (int i = 0; i < 7; ++i) {
    float a = (20 + 140.0f * i / 6) * std::numbers::pi_v<float> / 180;
    std::vector<Point> frond;
    for (int j = 0; j <= 6; ++j) {
      float t = static_cast<float>(j) / 6;
      frond.push_back(top + Vec2{std::cos(a) * t * 1.1f, std::sin(a) * t * 0.6f - t * t * 0.5f});
    }
    ShapeKit::Ribbon(b, frond, 0.2f, 0.02f, leaf, ShapeKit::Shade(leaf, 0.75f));
  }
}

void SceneryKit::Tower(MeshBuilder& b, float x, float ground, float w, float h, Color wall,
                       Color shade, Color window) {
  b.SetColor(wall);
  b.Rectangle(x - w / 2, ground, w, h);
  b.SetColor(shade);
  b.Rectangle(x + w * 0.15f, ground, w * 0.35f, h);
  b.SetColor(wall);
  const int teeth = 4;
  for (int i = 0; i < teeth; ++i) {
    float tx = x - w / 2 - 0.08f + (w + 0.16f) * i / (teeth - 0.5f);
    b.Rectangle(tx, ground + h, (w + 0.16f) / (2 * teeth), 0.22f);
  }
  b.Rectangle(x - w / 2 - 0.08f, ground + h - 0.12f, w + 0.16f, 0.14f);
  b.SetColor(window);
  b.RoundedRectangle(x - 0.07f, ground + h * 0.55f, 0.14f, 0.3f, 0.07f);
}

void SceneryKit::Skyscraper(MeshBuilder& b, float x, float ground, float w, float h, Color body,
                            Color window, int seed) {
  b.SetColor(body);
  b.Rectangle(x - w / 2, ground, w, h);
  b.SetColor(ShapeKit::Tint(body, 0.08f));
  b.Rectangle(x - w / 2, ground + h, w, 0.08f);
  const int cols = std::max(2, static_cast<int>(w / 0.28f));
  const int rows = std::max(2, static_cast<int>(h / 0.36f));
  for (int r = 1; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (Hash(seed * 977 + r * 31 + c) < 0.45f) continue;
      float wx = x - w / 2 + (c + 0.25f) * w / cols;
      float wy = ground + r * h / rows;
      b.SetColor(Hash(seed + r * 7 + c * 3) > 0.8f ? ShapeKit::Tint(window, 0.5f) : window);
      b.Rectangle(wx, wy, w / cols * 0.5f, h / rows * 0.45f);
    }
  }
}

void SceneryKit::NeonSign(MeshBuilder& b, Vec2 at, float w, float h, Color neon) {
  b.Push();
  b.Translate(at.x, at.y);
  b.Scale(1, h / w);
  b.CircleGradient({0, 0}, w * 0.9f, neon.WithAlpha(0.4f), neon.WithAlpha(0));
  b.Pop();
  b.SetColor(Color::Hex(0x140B22));
  b.RoundedRectangle(at.x - w / 2, at.y - h / 2, w, h, std::min(w, h) * 0.25f);
  b.SetColor(neon);
  Point frame[] = {{at.x - w / 2 + 0.06f, at.y - h / 2 + 0.06f},
                   {at.x + w / 2 - 0.06f, at.y - h / 2 + 0.06f},
                   {at.x + w / 2 - 0.06f, at.y + h / 2 - 0.06f},
                   {at.x - w / 2 + 0.06f, at.y + h / 2 - 0.06f}};
  b.Polyline(frame, 0.045f, true);
  // Abstract glyph strokes inside.
  b.SetColor(ShapeKit::Tint(neon, 0.5f));
  if (h > w) {
    for (int i = 0; i < 3; ++i) {
      float y = at.y + h * 0.3f - i * h * 0.3f;
      b.Line({at.x - w * 0.22f, y}, {at.x + w * 0.22f, y - 0.04f}, 0.05f);
      b.Line({at.x, y + 0.08f}, {at.x, y - 0.12f}, 0.05f);
    }
  } else {
    b.Circle({at.x - w * 0.25f, at.y}, h * 0.22f);
    b.Line({at.x - w * 0.05f, at.y + h * 0.15f}, {at.x + w * 0.35f, at.y + h * 0.15f}, 0.05f);
    b.Line({at.x - w * 0.05f, at.y - h * 0.12f}, {at.x + w * 0.25f, at.y - h * 0.12f}, 0.05f);
  }
}

void SceneryKit::Boat(MeshBuilder& b, float x, float water, float w, Color hull, Color sail,
                      Color lamp) {
  Point hullPts[] = {{x - w / 2, water + 0.12f},
                     {x + w / 2, water + 0.12f},
                     {x + w * 0.38f, water - 0.05f},
                     {x - w * 0.4f, water - 0.05f}};
  b.SetColor(hull);
  b.ConvexPolygon(hullPts);
  b.Rectangle(x - 0.02f, water + 0.12f, 0.04f, w * 0.7f);
  b.SetColor(sail);
  b.Triangle({x + 0.03f, water + 0.2f}, {x + 0.03f, water + w * 0.68f},
             {x + w * 0.36f, water + 0.22f});
  b.Triangle({x - 0.03f, water + 0.25f}, {x - 0.03f, water + w * 0.55f},
             {x - w * 0.28f, water + 0.25f});
  b.CircleGradient({x + w * 0.42f, water + 0.22f}, 0.22f, lamp.WithAlpha(0.6f), lamp.WithAlpha(0));
  b.SetColor(lamp);
  b.Circle({x + w * 0.42f, water + 0.22f}, 0.04f);
}

void SceneryKit::Stars(MeshBuilder& b, float y0, float y1, int count, Color c, int seed) {
  for (int i = 0; i < count; ++i) {
    float x = kLeft + 0.2f + (kRight - kLeft - 0.4f) * Hash(seed + i * 2);
    float y = y0 + (y1 - y0) * Hash(seed + i * 2 + 1);
    float s = 0.015f + 0.03f * Hash(seed * 3 + i);
    b.SetColor(c.WithAlpha(c.a * (0.5f + 0.5f * Hash(i + seed * 5))));
    if (s > 0.038f) {
      b.Star({x, y}, 4, s * 1.8f, s * 0.4f);
    } else {
      b.Circle({x, y}, s);
    }
  }
}

}  // namespace dash::game::art
