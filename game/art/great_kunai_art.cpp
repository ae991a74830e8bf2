/*
 * Draws a kunai in flight as a single looping look. KunaiMesh builds one frame from u, the
 * position within the loop, and the look table pairs it with its state name and length. The
 * constructor and AddGreatKunaiStates read that same table, so the drawing and the animator agree.
 */
#include "game/art/great_kunai_art.h"

#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr Color kViolet = Color::Hex(0x8F4DFF);
constexpr Color kLilac = Color::Hex(0xD7B8FF);
constexpr Color kSteelDark = Color::Hex(0x2B2F3A);
constexpr Color kSteel = Color::Hex(0x8E97A8);
constexpr Color kEdge = Color::Hex(0x10131A);
constexpr Color kWrap = Color::Hex(0x6B2D8F);

Mesh KunaiMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(150);
  for (int i = 0; i < 4; ++i) {
    // The four streaks run a quarter loop apart, and Fract wraps each one: u = 0.5 with i = 3
    // gives 1.25, so t = 0.25. Alpha reaches 0 as t nears 1, which hides the jump back.
    const float t = EffectPainter::Fract(u + static_cast<float>(i) * 0.25f);
    const float y = (static_cast<float>(i) - 1.5f) * 0.1f;
    EffectPainter::Streak(b, {0.0f - 0.3f * t, y}, {-0.95f - 0.3f * t, y}, 0.045f,
                          kViolet.WithAlpha(0.8f * (1 - t)), kViolet.WithAlpha(0));
  }
  EffectPainter::Glow(b, {0.2f, 0}, 0.6f, kViolet.WithAlpha(0.3f));
  // Leaf blade, point at +x, with a lit ridge.
  std::vector<Point> blade{{-0.05f, 0.0f}, {0.2f, 0.2f}, {0.75f, 0}, {0.2f, -0.2f}};
  ShapeKit::OutlinedPolygon(b, blade, kSteelDark, kViolet, 0.045f);
  b.SetColor(kSteel);
  b.Triangle({0.0f, 0.0f}, {0.2f, 0.12f}, {0.7f, 0});
  b.SetColor(Color::White().WithAlpha(0.9f));
  // The glint slides from 0.05 to 0.65, so its tip stops at 0.73, just short of the blade point at
  // 0.75.
  const float s = 0.05f + 0.6f * u;
  b.Triangle({s, 0.02f}, {s + 0.08f, 0.0f}, {s, -0.02f});
  // Grip and ring.
  std::vector<Point> grip{{-0.5f, 0.05f}, {-0.05f, 0.05f}, {-0.05f, -0.05f}, {-0.5f, -0.05f}};
  ShapeKit::OutlinedPolygon(b, grip, kWrap, kEdge, 0.03f);
  b.SetColor(kLilac);
  for (int i = 0; i < 4; ++i) {
    const float x = -0.46f + 0.1f * static_cast<float>(i);
    b.Quad({x, 0.05f}, {x + 0.03f, 0.05f}, {x + 0.05f, -0.05f}, {x + 0.02f, -0.05f});
  }
  b.SetColor(kEdge);
  b.Arc({-0.62f, 0}, 0.07f, 0.12f, 0, 360);
  b.SetColor(kSteel);
  b.Arc({-0.62f, 0}, 0.08f, 0.11f, 0, 360);
  return b.Build();
}

constexpr LookTableArt::Look kLooks[] = {{"Fly", GreatKunaiArt::kFlyLength, true, KunaiMesh}};

}  // namespace

// The box reaches 0.6 further back than the kunai, to -1.35, because the streaks trail as far as
// -1.25.
GreatKunaiArt::GreatKunaiArt()
    : LookTableArt(KindCache<GreatKunaiArt>(), kLooks, {-kHalfLength - 0.6f, -kHalfHeight},
                   {kHalfLength, kHalfHeight}) {}

void AddGreatKunaiStates(AnimatorController& c) { AddLookState(c, kLooks, "Fly"); }

}  // namespace dash::game::art
