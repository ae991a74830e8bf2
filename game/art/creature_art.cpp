/*
 * Builds the pictures of a striking snake, the dust round its hole and a running mouse. Each mesh
 * function turns the clip's progress u, from 0 to 1, into a complete mesh and keeps no state
 * between calls. The kLooks table ties a look's name to its length, looping and mesh function; the
 * constructor and AddCreatureState both read it, so drawing and clips agree.
 */
#include "game/art/creature_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kScaleDark = Color::Hex(0x1E4A1A);
constexpr Color kScale = Color::Hex(0x4FA83A);
constexpr Color kBelly = Color::Hex(0xD8E68A);
constexpr Color kEye = Color::Hex(0xFFD21F);
constexpr Color kMouth = Color::Hex(0xB0243A);
constexpr Color kDust = Color::Hex(0xB89A6A);
constexpr Color kStone = Color::Hex(0x6B625A);
constexpr Color kFur = Color::Hex(0x8C8A94);
constexpr Color kFurDark = Color::Hex(0x3C3A44);
constexpr Color kPink = Color::Hex(0xF2A0B0);

Mesh SnakeMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  // Rises over the first third, lunges, holds, sinks back over the last fifth.
  const float rise = EffectPainter::Ramp(u, 0, 0.3f) * (1 - EffectPainter::Ramp(u, 0.8f, 1.0f));
  // The lunge is full from u = 0.45 to 0.7 and gone by 0.85, so its end overlaps the sinking that
  // starts at 0.8.
  const float lunge =
      EffectPainter::Ramp(u, 0.3f, 0.45f) * (1 - EffectPainter::Ramp(u, 0.7f, 0.85f));
  const int n = 16;
  std::vector<Point> spine;
  std::vector<float> rimW, bodyW, bellyW;
  std::vector<Color> rimC, bodyC, bellyC;
  for (int i = 0; i <= n; ++i) {
    const float f = static_cast<float>(i) / n;  // 0 at the hole, 1 at the head
    // The factor 1 - f removes the sway at the head, whose place then depends on rise and lunge
    // alone: with both at 1 it is (1.3, 1.75). The squared f below bends the neck forward while
    // the base gets none of the push.
    const float sway = 0.18f * std::sin(kTau * (f * 1.2f - u * 1.5f)) * (1 - f);
    const float x = sway + 1.3f * lunge * f * f;
    const float y = 2.0f * rise * f - 0.25f * lunge * f * f * f;
    spine.push_back({x, y});
    const float w = 0.26f - 0.1f * f;
    rimW.push_back(w + 0.05f);
    bodyW.push_back(w);
    bellyW.push_back(w * 0.4f);
    rimC.push_back(kScaleDark);
    bodyC.push_back(kScale);
    bellyC.push_back(kBelly);
  }
  // With rise near 0 the spine collapses onto the street line, so the snake is left out at both
  // ends of the clip and only the hole is drawn.
  if (rise > 0.01f) {
    EffectPainter::Strip(b, spine, rimW, rimC);
    EffectPainter::Strip(b, spine, bodyW, bodyC);
    std::vector<Point> belly;
    // The belly strip is shifted towards +x, the side the snake faces, and the diamonds below are
    // shifted the other way, onto its back.
    for (const Point& p : spine) belly.push_back({p.x + 0.06f, p.y});
    EffectPainter::Strip(b, belly, bellyW, bellyC);
    // Diamond markings down the back.
    b.SetColor(kScaleDark);
    for (int i = 2; i < n; i += 3) {
      const Point p = spine[static_cast<std::size_t>(i)];
      // Each diamond has its own push and pop, so one turn and offset does not carry over into the
      // next.
      b.Push();
      b.Translate(p.x - 0.05f, p.y);
      b.Rotate(45);
      b.Rectangle(-0.04f, -0.04f, 0.08f, 0.08f);
      b.Pop();
    }
    // The head with the jaws open wide as it lunges.
    const Point head = spine.back();
    // The jaws open from 10 degrees at rest to 45 at full lunge, half to each jaw. Added to the
    // head's dip of 15, the upper jaw then points 7.5 degrees up and the lower one 37.5 down.
    const float gape = 10 + 35 * lunge;
    b.Push();
    b.Translate(head.x, head.y);
    b.Rotate(-15 * lunge);
    b.Push();
    b.Rotate(gape * 0.5f);
    Point upper[] = {{-0.12f, -0.02f}, {0.38f, 0.0f}, {0.3f, 0.14f}, {-0.1f, 0.16f}};
    ShapeKit::OutlinedPolygon(b, upper, kScale, kScaleDark, 0.04f);
    b.SetColor(Color::White());
    b.Triangle({0.26f, 0.0f}, {0.3f, 0.0f}, {0.28f, -0.07f});
    b.SetColor(kEye);
    b.Circle({0.1f, 0.1f}, 0.04f);
    b.SetColor(kScaleDark);
    b.Ellipse({0.11f, 0.1f}, 0.012f, 0.032f);
    b.Pop();
    b.Push();
    b.Rotate(-gape * 0.5f);
    Point lower[] = {{-0.1f, 0.0f}, {0.32f, 0.0f}, {0.26f, -0.09f}, {-0.08f, -0.1f}};
    ShapeKit::OutlinedPolygon(b, lower, kBelly, kScaleDark, 0.035f);
    b.Pop();
    // The throat fades in with the lunge and its triangle opens with it, so nothing of it shows
    // while the snake only rises.
    b.SetColor(kMouth.WithAlpha(lunge));
    b.Triangle({0.0f, 0.0f}, {0.3f, 0.1f * lunge}, {0.3f, -0.1f * lunge});
    // The forked tongue flicking out.
    if (lunge > 0.5f) {
      b.SetColor(kMouth);
      b.Line({0.3f, 0}, {0.5f, 0}, 0.025f);
      b.Line({0.5f, 0}, {0.56f, 0.04f}, 0.02f);
      b.Line({0.5f, 0}, {0.56f, -0.04f}, 0.02f);
    }
    b.Pop();
  }
  // The hole it comes out of.
  b.SetColor(kScaleDark.WithAlpha(0.8f));
  // The hole is drawn last and for every u, so it covers the foot of the body.
  b.Ellipse({0, 0}, 0.45f, 0.08f);
  return b.Build();
}

Mesh DustMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  const float a = 1 - EffectPainter::Ramp(u, 0.5f, 1.0f);
  const float spread = 0.3f + 0.9f * EffectPainter::Ramp(u, 0, 0.6f);
  for (int i = 0; i < 8; ++i) {
    // The eight puffs spread evenly from -spread to +spread. The height below is greatest in the
    // middle: at u = 0.6 the outermost puff sits at about 0.10 and the fourth at about 0.53.
    const float x = (static_cast<float>(i) / 7 - 0.5f) * 2 * spread;
    const float h =
        0.1f + 0.5f * (1 - std::abs(x) / (spread + 0.01f)) * EffectPainter::Ramp(u, 0, 0.3f);
    EffectPainter::Puff(b, {x, h}, 0.16f + 0.06f * EffectPainter::Noise(i, 3),
                        kDust.WithAlpha(0.8f * a), ShapeKit::Tint(kDust, 0.5f).WithAlpha(a));
  }
  // Stones thrown up in arcs.
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const float v = 0.6f + 0.6f * EffectPainter::Noise(i, 6);
    const float x = side * v * u * 1.2f;
    // The stone follows a parabola and is dropped once it falls below the street. With v = 1 it is
    // back at y = 0 at about u = 0.64 and disappears at about 0.67.
    const float y = 1.4f * v * u - 2.2f * u * u;
    if (y < -0.05f) continue;
    b.SetColor(kStone.WithAlpha(a));
    b.Circle({x, y + 0.05f}, 0.05f);
  }
  return b.Build();
}

Mesh MouseMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(120);
  // A size that reads on a phone screen beside the fighters.
  b.Scale(1.3f);
  // The absolute value gives two hops per stride, both starting from 0. Only the body, head and
  // whiskers are moved by it; the feet, tail and dust stay at street level.
  const float bob = 0.025f * std::abs(std::sin(kTau * u));
  // Dust kicked behind it.
  for (int i = 0; i < 3; ++i) {
    // The three dust puffs are a third of a cycle apart, and each is fully faded when it wraps, so
    // the loop shows no jump.
    const float t = EffectPainter::Fract(u + static_cast<float>(i) / 3);
    b.SetColor(kDust.WithAlpha(0.6f * (1 - t)));
    b.Circle({-0.3f - 0.3f * t, 0.04f + 0.06f * t}, 0.04f + 0.04f * t);
  }
  // The tail whipping behind.
  std::vector<Point> tail;
  for (int i = 0; i <= 8; ++i) {
    const float f = static_cast<float>(i) / 8;
    // u * 2 gives whole cycles per stride, which closes the loop, and subtracting f sends the wave
    // from the body towards the tip.
    tail.push_back({-0.2f - 0.35f * f, 0.12f + 0.08f * std::sin(kTau * (u * 2 - f))});
  }
  b.SetColor(kPink);
  b.Polyline(tail, 0.025f);
  // Feet scurrying.
  for (int i = 0; i < 2; ++i) {
    // The feet run half a cycle apart, so one slides forward as the other slides back.
    const float ph = kTau * (u + 0.5f * static_cast<float>(i));
    b.SetColor(kPink);
    const float x = -0.05f + 0.15f * static_cast<float>(i) + 0.06f * std::cos(ph);
    b.Ellipse({x, 0.03f}, 0.05f, 0.025f);
  }
  // The body, the head with its big ear, the eye and the whiskers.
  b.Push();
  b.Translate(0, bob);
  b.SetColor(kFurDark);
  // The dark ellipse is slightly larger than the fur painted over it, which leaves the outline.
  b.Ellipse({0, 0.15f}, 0.25f, 0.13f);
  b.SetColor(kFur);
  b.Ellipse({0, 0.155f}, 0.22f, 0.11f);
  b.SetColor(ShapeKit::Tint(kFur, 0.4f));
  b.Ellipse({0.02f, 0.2f}, 0.14f, 0.04f);
  Point snout[] = {{0.14f, 0.24f}, {0.36f, 0.14f}, {0.14f, 0.06f}};
  ShapeKit::OutlinedPolygon(b, snout, kFur, kFurDark, 0.025f);
  b.SetColor(kPink);
  b.Circle({0.36f, 0.14f}, 0.025f);
  ShapeKit::Ball(b, {0.12f, 0.29f}, 0.08f, kFur, kFurDark, 0.025f);
  b.SetColor(kPink);
  b.Circle({0.12f, 0.29f}, 0.045f);
  b.SetColor(Color::Hex(0x101014));
  b.Circle({0.24f, 0.19f}, 0.022f);
  b.SetColor(kFurDark);
  b.Line({0.32f, 0.15f}, {0.44f, 0.2f}, 0.008f);
  b.Line({0.32f, 0.14f}, {0.45f, 0.12f}, 0.008f);
  b.Pop();
  return b.Build();
}

// The runner's first stride is a look of its own so that its clip can call the runner's sound once.
constexpr LookTableArt::Look kLooks[] = {
    {"SnakeStrike", CreatureArt::kSnakeLength, false, SnakeMesh},
    {"SnakeDust", CreatureArt::kDustLength, false, DustMesh},
    {"MouseRun", CreatureArt::kMouseLength, true, MouseMesh},
    {"MouseOut", CreatureArt::kMouseLength, false, MouseMesh},
};

}  // namespace

// One box serves all four looks. Its right edge at 2.0 leaves room for the snake's tongue, which
// reaches about x = 1.85 at full lunge.
CreatureArt::CreatureArt()
    : LookTableArt(KindCache<CreatureArt>(), kLooks, {-1.3f, -0.2f}, {2.0f, 2.4f}) {}

// `look` has to match a name in kLooks, which supplies the state's length and looping.
void AddCreatureState(AnimatorController& c, std::string_view look) {
  AddLookState(c, kLooks, look);
}

}  // namespace dash::game::art
