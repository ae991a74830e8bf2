/*
 * Draws the paper technique's pictures from plain shapes: a whirl of ten sheets round a seal, a
 * spinning blade, and an icon. The two sketch functions pair clip names and lengths with a painter
 * that is handed clip progress u and, for the whirl, a look number. The painters keep no state, so
 * a frame depends only on those arguments. Turns are pushed and popped round the parts they belong
 * to, which keeps trail and arrow still.
 */
#include "game/art/paper_art.h"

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
constexpr Color kPaper = Color::Hex(0xFBF6E8);
constexpr Color kFold = Color::Hex(0xC9BFA6);
constexpr Color kInk = Color::Hex(0x2C2A3A);
constexpr Color kSeal = Color::Hex(0x4FC3FF);

void Sheet(MeshBuilder& b, Vec2 c, float angle, float size, float alpha) {
  b.Push();
  b.Translate(c.x, c.y);
  b.Rotate(angle);
  std::vector<Point> pts = {{-size, -size * 0.7f}, {size, -size * 0.7f}, {size, size * 0.7f},
                            {-size, size * 0.7f}};
  ShapeKit::OutlinedPolygon(b, pts, kPaper.WithAlpha(alpha), kInk.WithAlpha(alpha), 0.025f);
  b.SetColor(kFold.WithAlpha(alpha));
  b.Triangle({-size, size * 0.7f}, {-size * 0.2f, size * 0.7f}, {-size, 0});
  b.Pop();
}

// How far the whirl has opened: 0 shut, 1 full.
void Centre(MeshBuilder& b, int look, float u) {
  // The look numbers follow the clip order in PaperCentreSketch: 0 opens, 1 stays fully open, 2
  // closes. Reordering that list would swap these cases.
  const float open = look == 0 ? u : (look == 2 ? 1 - u : 1);
  // The loop makes one whole turn, so its last frame meets its first, and the end clip starts from
  // the same angle.
  const float spin = (look == 1 ? u : 0) * 360 + (look == 2 ? u * 200 : 0);
  const float scatter = look == 2 ? u : 0;
  const Vec2 core{0, 1.1f};
  EffectPainter::Glow(b, core, 1.2f * open, kSeal.WithAlpha(0.45f * open));
  b.SetColor(kSeal.WithAlpha(0.9f * open));
  b.Ring(core, 0.28f * open, 0.34f * open, 32);
  b.SetColor(kInk.WithAlpha(0.8f * open));
  b.Star(core, 5, 0.22f * open, 0.09f * open);
  for (int i = 0; i < 10; ++i) {
    float a = spin + 36.0f * static_cast<float>(i);
    // Closing shrinks the first term while scatter pushes outwards: at u 0.5 the ring is at half
    // size, but 0.6 is added.
    float r = (0.55f + 0.35f * EffectPainter::Noise(i, 2)) * open + 1.2f * scatter;
    Vec2 c = core + Vec2{std::cos(a * kPi / 180) * r, std::sin(a * kPi / 180) * r * 0.85f};
    Sheet(b, c, a + 90, 0.14f, open * (1 - scatter));
  }
  // The arrow of folded paper: which way the blades go.
  b.SetColor(kPaper.WithAlpha(open));
  b.Triangle({0.9f, 1.25f}, {1.25f, 1.1f}, {0.9f, 0.95f});
  b.SetColor(kInk.WithAlpha(open));
  b.Line({0.9f, 1.1f}, {1.22f, 1.1f}, 0.02f);
}

void Blade(MeshBuilder& b, float u) {
  EffectPainter::Streak(b, {-0.1f, 0}, {-1.0f, 0}, 0.18f, kPaper.WithAlpha(0.6f),
                        kPaper.WithAlpha(0));
  b.Push();
  // Two whole turns per clip, so the loop closes without a jump. The streak is drawn before the
  // push and stays behind the blade.
  b.Rotate(-u * 720);
  for (int i = 0; i < 4; ++i) {
    b.Push();
    b.Rotate(90.0f * static_cast<float>(i));
    std::vector<Point> pts = {{0, 0}, {0.32f, 0.06f}, {0.1f, 0.12f}};
    ShapeKit::OutlinedPolygon(b, pts, i % 2 ? kPaper : kFold, kInk, 0.02f);
    b.Pop();
  }
  b.SetColor(kSeal);
  b.Circle({0, 0}, 0.05f);
  b.Pop();
}

}  // namespace

Sketch PaperCentreSketch() {
  return {"PaperCentre",
          {{"PaperAppear", 0.3f, false}, {"PaperLoop", 0.5f, true}, {"PaperEnd", 0.3f, false}},
          Centre, {-1.6f, -0.5f}, {1.6f, 2.6f}};
}

Sketch PaperBladeSketch() {
  return {"PaperBlade", {{"Blade", 0.25f, true}}, [](MeshBuilder& b, int, float u) { Blade(b, u); },
          {-1.1f, -0.4f}, {0.4f, 0.4f}};
}

Sprite PaperCentreIcon() {
  return SketchIcon(
      [](MeshBuilder& b, Color main, Color accent) {
        b.SetColor(accent);
        b.Ring({0, 0}, 0.3f, 0.36f, 32);
        b.SetColor(main);
        for (int i = 0; i < 6; ++i) {
          float a = kPi / 3 * static_cast<float>(i);
          // The radius 0.33 is the middle of the ring's band, 0.3 to 0.36.
          Vec2 c{std::cos(a) * 0.33f, std::sin(a) * 0.33f};
          b.Push();
          b.Translate(c.x, c.y);
          b.Rotate(a * 180 / kPi + 90);
          b.Rectangle(-0.09f, -0.06f, 0.18f, 0.12f);
          b.Pop();
        }
        b.Star({0, 0}, 5, 0.15f, 0.06f);
      },
      kSeal);
}

}  // namespace dash::game::art
