#include "game/art/puppet_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/mesh_builder.h"
#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kWood = Color::Hex(0xB9783F);
constexpr Color kWoodDark = Color::Hex(0x5E3517);
constexpr Color kLacquer = Color::Hex(0xC8242B);
constexpr Color kMask = Color::Hex(0xF4E9D2);
constexpr Color kFireOuter = Color::Hex(0xFF6A1A);
constexpr Color kFireInner = Color::Hex(0xFFE36B);
constexpr Color kSmoke = Color::Hex(0x8E8A96);
constexpr Color kSmokeLight = Color::Hex(0xE3E0EA);

void Puppet(MeshBuilder& b, float u) {
  const float s = std::sin(u * 2 * kPi);
  const float bob = 0.05f * std::abs(s);
  const Vec2 hip{0, 0.8f + bob}, neck{0.12f, 1.35f + bob};
  // Legs and arms swing in opposite pairs, jointed at knees and elbows.
  for (int side = 0; side < 2; ++side) {
    float k = side ? s : -s;
    Color limb = side ? kWood : ShapeKit::Shade(kWood, 0.75f);
    Vec2 knee{hip.x + 0.25f * k, 0.42f + bob};
    Vec2 foot{hip.x + 0.4f * k, 0.04f};
    ShapeKit::Limb(b, hip, knee, 0.09f, 0.08f, limb, kWoodDark, 0.03f);
    ShapeKit::Limb(b, knee, foot, 0.08f, 0.07f, limb, kWoodDark, 0.03f);
    b.SetColor(kWoodDark);
    b.Circle(knee, 0.05f);
    Vec2 elbow{neck.x - 0.22f * k, 1.1f + bob};
    Vec2 hand{neck.x - 0.05f * k + 0.2f, 0.9f + bob};
    ShapeKit::Limb(b, neck, elbow, 0.07f, 0.06f, limb, kWoodDark, 0.03f);
    ShapeKit::Limb(b, elbow, hand, 0.06f, 0.05f, limb, kWoodDark, 0.03f);
  }
  // Lacquered chest plate and the mask with its painted eye.
  ShapeKit::Limb(b, hip, neck, 0.2f, 0.22f, kLacquer, kWoodDark, 0.035f);
  ShapeKit::Ball(b, {neck.x + 0.06f, neck.y + 0.25f}, 0.21f, kMask, kWoodDark, 0.035f);
  b.SetColor(kLacquer);
  b.Triangle({neck.x + 0.1f, neck.y + 0.3f}, {neck.x + 0.24f, neck.y + 0.27f},
             {neck.x + 0.12f, neck.y + 0.22f});
  b.SetColor(kWoodDark);
  b.Line({neck.x - 0.1f, neck.y + 0.45f}, {neck.x + 0.2f, neck.y + 0.44f}, 0.04f);
  // Cut control strings trailing behind.
  b.SetColor(kMask.WithAlpha(0.5f));
  b.Line({neck.x, neck.y + 0.45f}, {neck.x - 0.5f, neck.y + 0.9f + 0.05f * s}, 0.015f);
  b.Line({hip.x, hip.y + 0.2f}, {hip.x - 0.6f, hip.y + 0.8f - 0.05f * s}, 0.015f);
}

void Fire(MeshBuilder& b, float u) {
  for (int i = 0; i < 5; ++i) {
    float phase = EffectPainter::Fract(u + i / 5.0f);
    float len = 0.6f + 1.0f * phase;
    float y = 0.08f * std::sin((phase + i) * 2 * kPi);
    float w = 0.2f + 0.3f * phase;
    EffectPainter::Flame(b, {0, 0}, {len, y}, w, kFireOuter.WithAlpha(0.9f * (1 - phase * 0.6f)),
                         kFireInner.WithAlpha(1 - phase * 0.8f));
  }
  EffectPainter::Glow(b, {0.1f, 0}, 0.35f, kFireInner.WithAlpha(0.8f));
}

void Smoke(MeshBuilder& b, float u) {
  const float fade = u < 0.6f ? 1 : 1 - (u - 0.6f) / 0.4f;
  for (int i = 0; i < 7; ++i) {
    float a = 2 * kPi * i / 7.0f;
    float r = 0.15f + 0.45f * std::sqrt(u);
    Vec2 c{std::cos(a) * r, 0.9f + std::sin(a) * r * 1.3f + 0.3f * u};
    EffectPainter::Puff(b, c, 0.25f + 0.2f * u, kSmoke.WithAlpha(0.85f * fade),
                        kSmokeLight.WithAlpha(0.9f * fade));
  }
}

void Bomb(MeshBuilder& b, int look, float u) {
  if (look == 0) {
    ShapeKit::Ball(b, {0, 0}, 0.24f, Color::Hex(0x2A2733), Color::Hex(0x0E0D12), 0.04f);
    b.SetColor(kLacquer);
    b.Ring({0, 0}, 0.14f, 0.18f, 24);
    b.SetColor(kWoodDark);
    b.Line({-0.12f, 0.2f}, {-0.24f, 0.34f}, 0.04f);
    float flick = 0.5f + 0.5f * std::sin(u * 6 * kPi);
    EffectPainter::Glow(b, {-0.26f, 0.36f}, 0.12f + 0.06f * flick, kFireInner);
    EffectPainter::Streak(b, {-0.2f, 0}, {-0.9f, 0.05f}, 0.16f, kSmoke.WithAlpha(0.5f),
                          kSmoke.WithAlpha(0));
    return;
  }
  // The blast reaches forward along the ray it kills on.
  const float fade = u < 0.5f ? 1 : 1 - (u - 0.5f) / 0.5f;
  const float r = 0.3f + 0.8f * std::sqrt(u);
  EffectPainter::Glow(b, {0.9f, 0}, 1.6f * r, kFireOuter.WithAlpha(0.6f * fade));
  for (int i = 0; i < 8; ++i) {
    float a = -0.6f + 1.2f * EffectPainter::Noise(i, 4);
    float len = (1.2f + 1.3f * EffectPainter::Noise(i, 5)) * std::min(1.0f, u * 3);
    EffectPainter::Flame(b, {0, 0}, {std::cos(a) * len, std::sin(a) * len * 0.6f}, 0.35f,
                         kFireOuter.WithAlpha(fade), kFireInner.WithAlpha(fade));
  }
  EffectPainter::Puff(b, {0, 0}, r * 0.7f, kSmoke.WithAlpha(0.7f * fade),
                      kFireInner.WithAlpha(0.8f * fade));
}

}  // namespace

Sketch PuppetSketch() {
  return {"Puppet", {{"PupetRun", 0.4f, true}}, [](MeshBuilder& b, int, float u) { Puppet(b, u); },
          {-0.8f, -0.1f}, {0.6f, 2.4f}};
}

Sketch PuppetFireSketch() {
  return {"PuppetFire", {{"FireSpray", 0.3f, true}},
          [](MeshBuilder& b, int, float u) { Fire(b, u); }, {-0.4f, -0.6f}, {1.8f, 0.6f}};
}

Sketch PuppetSmokeSketch() {
  return {"PuppetSmoke", {{"SmokeHide", 0.5f, false}},
          [](MeshBuilder& b, int, float u) { Smoke(b, u); }, {-1.1f, -0.1f}, {1.1f, 2.2f}};
}

Sketch PuppetBombSketch() {
  return {"PuppetBomb", {{"Fly", 0.3f, true}, {"Explosion", 0.45f, false}}, Bomb, {-1.2f, -1.3f},
          {2.8f, 1.3f}};
}

Sprite PuppetIcon() {
  return SketchIcon(
      [](MeshBuilder& b, Color main, Color accent) {
        b.SetColor(main);
        b.Circle({0.05f, 0.28f}, 0.15f);
        b.Line({0, 0.12f}, {-0.05f, -0.15f}, 0.14f);
        b.Line({-0.05f, -0.15f}, {-0.22f, -0.42f}, 0.08f);
        b.Line({-0.05f, -0.15f}, {0.12f, -0.42f}, 0.08f);
        b.Line({0, 0.05f}, {0.22f, -0.02f}, 0.07f);
        b.SetColor(accent);
        b.Triangle({0.2f, 0.3f}, {0.5f, 0.42f}, {0.5f, 0.16f});
        b.Line({0.05f, 0.43f}, {-0.3f, 0.5f}, 0.03f);
      },
      kFireOuter);
}

}  // namespace dash::game::art
