/*
 * Draws flying music notes and a clawed hand that rises from the ground, plus an icon for the
 * flute and one for the hand. The two sketch functions return descriptions: a name, a list of
 * states, a drawing function and the corners of a box round the drawing. The drawing functions
 * work everything out from their arguments and keep nothing between calls.
 */
#include "game/art/flute_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kNote = Color::Hex(0xFFF2FB);
constexpr Color kNoteGlow = Color::Hex(0xFF5FC8);
constexpr Color kHand = Color::Hex(0x7A1420);
constexpr Color kHandDark = Color::Hex(0x2B0509);
constexpr Color kClaw = Color::Hex(0xF2E6C9);
constexpr Color kEmber = Color::Hex(0xFF8A3D);

// Uses whatever colour is set, so the notes and the icon can share it. Push and Pop keep the shift
// and tilt away from the stems drawn next.
void Head(MeshBuilder& b, Vec2 c) {
  b.Push();
  b.Translate(c.x, c.y);
  b.Rotate(-20);
  b.Ellipse({0, 0}, 0.14f, 0.1f, 20);
  b.Pop();
}

void NoteShape(MeshBuilder& b, int look) {
  b.SetColor(kNote);
  switch (look) {
    case 0:
      Head(b, {0, -0.2f});
      b.Line({0.12f, -0.18f}, {0.12f, 0.3f}, 0.05f);
      b.Triangle({0.12f, 0.3f}, {0.3f, 0.12f}, {0.12f, 0.18f});
      break;
    case 1:
      Head(b, {-0.18f, -0.2f});
      Head(b, {0.2f, -0.14f});
      b.Line({-0.06f, -0.18f}, {-0.06f, 0.28f}, 0.05f);
      b.Line({0.32f, -0.12f}, {0.32f, 0.34f}, 0.05f);
      b.Quad({-0.08f, 0.28f}, {0.34f, 0.34f}, {0.34f, 0.24f}, {-0.08f, 0.18f});
      break;
    case 2:
      Head(b, {0, -0.2f});
      b.Line({0.12f, -0.18f}, {0.12f, 0.32f}, 0.05f);
      break;
    default: {
      // The arc covers a full turn, from 200 down to -160 degrees, and the two added points carry
      // the same stroke on into a tall stem.
      std::vector<Point> pts = ShapeKit::ArcPoints({0, -0.05f}, 0.16f, 0.18f, 200, -160, 16);
      pts.push_back({0.05f, 0.42f});
      pts.push_back({0.02f, -0.42f});
      b.Polyline(pts, 0.05f);
      b.Circle({0.02f, -0.42f}, 0.05f);
    }
  }
}

void Note(MeshBuilder& b, int look, float u) {
  const float wave = std::sin(u * 2 * kPi);
  // A wavering trail behind it, then the glow and the note itself.
  std::vector<Point> trail;
  for (int i = 0; i <= 10; ++i) {
    float x = -0.2f - 0.09f * static_cast<float>(i);
    // A step of 0.8 radians per point bends the trail into a wave, and one full cycle over u lets
    // the loop close without a jump.
    trail.push_back({x, 0.08f * std::sin(u * 2 * kPi + 0.8f * static_cast<float>(i))});
  }
  ShapeKit::Ribbon(b, trail, 0.1f, 0.01f, kNoteGlow.WithAlpha(0.7f), kNoteGlow.WithAlpha(0));
  EffectPainter::Glow(b, {0, 0}, 0.5f + 0.05f * wave, kNoteGlow.WithAlpha(0.55f));
  b.Push();
  b.Rotate(8 * wave);
  b.Push();
  b.Translate(0.025f, -0.03f);
  b.Scale(1.12f);
  b.SetColor(kNoteGlow);
  NoteShape(b, look);
  b.Pop();
  NoteShape(b, look);
  b.Pop();
}

void Hand(MeshBuilder& b, float u) {
  // Up out of the ground, a grasp, then down again.
  const float rise = u < 0.3f ? u / 0.3f : (u > 0.75f ? 1 - (u - 0.75f) / 0.25f : 1);
  // The square root makes the arm shoot up early: at u = 0.15 rise is 0.5 but the height is
  // already 1.13 of 1.6. The clamp keeps a negative rise, as from u past 1, out of the root.
  const float h = 1.6f * std::sqrt(std::clamp(rise, 0.0f, 1.0f));
  const float grasp = std::clamp((u - 0.3f) / 0.2f, 0.0f, 1.0f);
  // The crack in the street with embers.
  b.SetColor(kHandDark.WithAlpha(0.9f));
  b.Ellipse({0, 0.02f}, 0.6f, 0.1f, 24);
  EffectPainter::Glow(b, {0, 0.05f}, 0.6f, kEmber.WithAlpha(0.5f * rise));
  // With the arm still below the street only the crack and its glow are drawn.
  if (h <= 0.05f) return;
  ShapeKit::Limb(b, {0, 0}, {0.05f, h * 0.62f}, 0.2f, 0.17f, kHand, kHandDark, 0.05f);
  const Vec2 palm{0.05f, h * 0.7f};
  ShapeKit::Ball(b, palm, 0.24f, kHand, kHandDark, 0.05f);
  for (int i = 0; i < 4; ++i) {
    // The fingers fan out at 110, 85, 60 and 35 degrees.
    float a = (110.0f - 25.0f * static_cast<float>(i)) * kPi / 180;
    float curl = grasp * 0.7f;
    Vec2 d{std::cos(a), std::sin(a)};
    Vec2 knuckle = palm + d * 0.24f;
    // Curling trades the finger's own direction for a push forward and down. At full grasp a
    // finger that pointed straight up gets the offset (0.42, -0.05) * 0.3, so it hooks over
    // towards +x.
    Vec2 tip = knuckle + Vec2{d.x * (1 - curl) + curl * 0.6f, d.y * (1 - curl) - curl * 0.5f} * 0.3f;
    ShapeKit::Limb(b, knuckle, tip, 0.07f, 0.05f, kHand, kHandDark, 0.04f);
    b.SetColor(kClaw);
    b.Triangle(tip + Vec2{-0.04f, 0}, tip + Vec2{0.04f, 0}, tip + (tip - knuckle) * 0.5f);
  }
  for (int i = 0; i < 4; ++i) {
    float f = EffectPainter::Fract(u * 2 + i / 4.0f);
    EffectPainter::Puff(b, {-0.3f + 0.2f * static_cast<float>(i), 0.1f + 0.9f * f}, 0.1f + 0.08f * f,
                        kHandDark.WithAlpha(0.5f * (1 - f)), kHand.WithAlpha(0.4f * (1 - f)));
  }
}

}  // namespace

Sketch SoundNoteSketch() {
  return {"SoundNote",
          {{"Note0", 0.5f, true}, {"Note1", 0.5f, true}, {"Note2", 0.5f, true}, {"Note3", 0.5f, true}},
          Note, {-1.2f, -0.6f}, {0.6f, 0.6f}};
}

Sketch DevilHandSketch() {
  // With a single state there is nothing to choose, so the look number is dropped.
  return {"DevilHand", {{"HandRise", 0.6f, false}}, [](MeshBuilder& b, int, float u) { Hand(b, u); },
          {-0.7f, -0.1f}, {0.9f, 2.3f}};
}

Sprite FluteIcon() {
  return SketchIcon(
      [](MeshBuilder& b, Color main, Color accent) {
        // Only the flute is turned; the note drawn after Pop stays upright.
        b.Push();
        b.Rotate(25);
        b.SetColor(main);
        b.Capsule({-0.45f, -0.1f}, {0.35f, -0.1f}, 0.06f);
        b.SetColor(accent);
        for (float x : {-0.15f, 0.0f, 0.15f}) b.Circle({x, -0.1f}, 0.025f);
        b.Pop();
        b.SetColor(accent);
        Head(b, {0.18f, 0.2f});
        b.Line({0.3f, 0.22f}, {0.3f, 0.48f}, 0.04f);
      },
      kNoteGlow);
}

Sprite DevilHandIcon() {
  return SketchIcon(
      [](MeshBuilder& b, Color main, Color accent) {
        b.SetColor(accent);
        b.Ellipse({0, -0.38f}, 0.42f, 0.08f, 20);
        b.SetColor(main);
        b.Line({0, -0.38f}, {0, 0.0f}, 0.2f);
        b.Circle({0, 0.06f}, 0.16f);
        for (int i = 0; i < 4; ++i) {
          float x = -0.15f + 0.1f * static_cast<float>(i);
          // The tips lie 1.4 times as far from the middle as the roots, so the fingers splay:
          // -0.15 goes to -0.21.
          b.Line({x, 0.12f}, {x * 1.4f, 0.42f}, 0.06f);
        }
      },
      kEmber);
}

}  // namespace dash::game::art
