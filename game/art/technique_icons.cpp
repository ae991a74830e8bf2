/*
 * Draws the technique button symbols and supplies the shared glyph style of cream shapes, two
 * tints and a dark drop shadow. A shape is a function of a mesh builder and a set of inks; Glyph
 * runs it twice, first as the shadow and then in colour, and bakes both into one sprite.
 * MakeTechniqueGlyph opens the same process to shapes defined elsewhere. TechniqueIcon builds its
 * table on first use and reads from it afterwards.
 */
#include "game/art/technique_icons.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/effect_painter.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kRad = std::numbers::pi_v<float> / 180;
constexpr Color kInk = Color::Hex(0x1A1726);
constexpr Color kCream = Color::Hex(0xFFF4DC);

// The colours a glyph is drawn with; the shadow pass draws every one of them as the shadow.
struct Inks {
  Color main = kCream;
  Color accent = kCream;  // a pale tint of the technique's colour
  Color spark = kCream;   // a second, warmer tint
  Color shade = kCream;   // a darker cream for volume
};

using Shape = std::function<void(MeshBuilder&, const Inks&)>;

// The shadow is the same shape in one translucent ink, moved right and down, and drawn first so
// that the coloured pass covers it. Pop takes the offset away again before that second pass.
Sprite Glyph(const Shape& shape, Color accent, Color spark) {
  MeshBuilder b;
  b.SetDetailScale(200);
  const Color shadow = kInk.WithAlpha(0.45f);
  b.Push();
  b.Translate(0.03f, -0.05f);
  shape(b, {shadow, shadow, shadow, shadow});
  b.Pop();
  // The inks are filled by position: main, accent, spark, shade. Reordering the fields of Inks
  // would silently swap colours here.
  shape(b, {kCream, accent, spark, ShapeKit::Shade(kCream, 0.86f)});
  return MakeSprite(b.Build());
}

// The discs round off the ends and add half of w beyond each point, so the stroke is w longer than
// the distance given.
void RoundLine(MeshBuilder& b, Point from, Point to, float w) {
  b.Line(from, to, w);
  b.Circle(from, w / 2);
  b.Circle(to, w / 2);
}

Vec2 Dir(float degrees) { return {std::cos(degrees * kRad), std::sin(degrees * kRad)}; }

// A solid crescent along an arc, pointed at both ends and `thickness` thick in the middle.
void Moon(MeshBuilder& b, Vec2 c, float r, float fromDeg, float toDeg, float thickness) {
  const int n = 24;
  Point prevOuter{}, prevInner{};
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / n;
    Vec2 d = Dir(fromDeg + (toDeg - fromDeg) * t);
    // The sine is 0 at both ends and 1 in the middle, which gives the pointed tips. The thickness
    // is taken off the inner side only, so the outer edge stays a true arc of radius r.
    float w = thickness * std::sin(std::numbers::pi_v<float> * t);
    Point outer = c + d * r, inner = c + d * (r - w);
    // The first step only records its points; each later one fills the gap to the step before with
    // two triangles.
    if (i > 0) {
      b.Triangle(prevOuter, outer, inner);
      b.Triangle(prevOuter, inner, prevInner);
    }
    prevOuter = outer;
    prevInner = inner;
  }
}

void FlyingBlade(MeshBuilder& b, const Inks& k) {
  const Vec2 hub{0.1f, 0.02f};
  b.SetColor(k.accent);
  RoundLine(b, {-0.46f, 0.2f}, {-0.24f, 0.2f}, 0.06f);
  RoundLine(b, {-0.5f, 0.0f}, {-0.26f, 0.0f}, 0.07f);
  RoundLine(b, {-0.46f, -0.2f}, {-0.24f, -0.2f}, 0.06f);
  b.SetColor(k.main);
  // Two blades half a turn apart, each an arc of 150 degrees: 210 back to 60 and 390 back to 240.
  // That leaves a gap of 30 degrees between them.
  for (float lead : {60.0f, 240.0f}) Moon(b, hub, 0.36f, lead + 150, lead, 0.16f);
  b.SetColor(k.accent);
  b.Ring(hub, 0.12f, 0.16f);
  b.SetColor(k.main);
  b.Circle(hub, 0.07f);
}

void Blast(MeshBuilder& b, const Inks& k) {
  const Vec2 body{-0.07f, -0.1f};
  const float r = 0.31f;
  // Fuse from the cap to a burning spark.
  std::vector<Point> fuse;
  for (int i = 0; i <= 8; ++i) {
    float f = static_cast<float>(i) / 8;
    // The sine goes through almost half a wave, so the fuse bulges upwards on its way from (0.16,
    // 0.2) to about (0.33, 0.3).
    fuse.push_back({0.16f + 0.17f * f, 0.2f + 0.08f * std::sin(f * 3.1f) + 0.1f * f});
  }
  b.SetColor(k.shade);
  b.Polyline(fuse, 0.05f);
  b.SetColor(k.main);
  b.Circle(body, r);
  b.SetColor(k.shade);
  b.Arc(body, r * 0.62f, r * 0.86f, 200, 110);  // shaded underside
  b.Push();
  // 0.72 r on both axes is about 1.02 r from the centre, so the cap sits on the bomb's rim at the
  // upper right. Being drawn after the fuse, it hides where the fuse begins.
  b.Translate(body.x + r * 0.72f, body.y + r * 0.72f);
  b.Rotate(-45);
  b.SetColor(k.main);
  b.RoundedRectangle(-0.09f, -0.05f, 0.18f, 0.12f, 0.025f);
  b.Pop();
  b.SetColor(k.accent.WithAlpha(k.accent.a));
  b.Ellipse(body + Vec2{-0.13f, 0.12f}, 0.07f, 0.045f);
  // Taken from the fuse's last point, so the spark stays on its end if the curve is changed.
  const Vec2 spark = fuse.back();
  b.SetColor(k.spark);
  b.Star(spark, 8, 0.17f, 0.07f, 10);
  b.SetColor(k.accent);
  b.Star(spark, 4, 0.1f, 0.04f, 45);
}

void Beam(MeshBuilder& b, const Inks& k) {
  Point band[] = {{-0.5f, 0}, {-0.3f, 0.07f}, {0, 0.12f},  {0.3f, 0.07f},
                  {0.5f, 0},  {0.3f, -0.07f}, {0, -0.12f}, {-0.3f, -0.07f}};
  b.SetColor(k.accent);
  b.ConvexPolygon(band);
  Point core[] = {{-0.44f, 0}, {0, 0.045f}, {0.44f, 0}, {0, -0.045f}};
  b.SetColor(k.main);
  b.ConvexPolygon(core);
  // Crackle above and below.
  for (float side : {1.0f, -1.0f}) {
    for (float x0 : {-0.38f, 0.16f}) {
      Point zig[] = {{x0, side * 0.14f},
                     {x0 + 0.06f, side * 0.22f},
                     {x0 + 0.12f, side * 0.15f},
                     {x0 + 0.19f, side * 0.24f}};
      b.SetColor(k.accent);
      b.Polyline(zig, 0.035f);
    }
  }
  b.SetColor(k.main);
  // The disc comes after the beam and the crackle and covers them in the middle, leaving a clear
  // ground for the star.
  b.Circle({0, 0}, 0.19f);
  b.SetColor(k.accent);
  b.Ring({0, 0}, 0.2f, 0.25f);
  b.SetColor(k.spark);
  b.Star({0, 0}, 4, 0.14f, 0.05f, 45);
}

void DashStrike(MeshBuilder& b, const Inks& k) {
  const Vec2 c{-0.06f, -0.02f};
  std::vector<Point> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  const int n = 40;
  for (int i = 0; i <= n; ++i) {
    float f = static_cast<float>(i) / n;
    float a = (90 + 540 * f) * kRad;  // one and a half turns, clockwise, opening outwards
    float r = 0.04f + 0.3f * f;
    // The negated angle makes the turn clockwise. It ends at -630 degrees, which is straight up,
    // so the last point is (-0.06, 0.32) and the line is heading right there.
    pts.push_back(c + Vec2{r * std::cos(-a), r * std::sin(-a)});
    widths.push_back(0.03f + 0.09f * f);
    colors.push_back(k.main);
  }
  // Out of the spiral into a straight cut.
  const Point exit = pts.back();
  const Point tip{0.47f, 0.22f};
  EffectPainter::Strip(b, pts, widths, colors);
  // The base is 0.12 high, the width the spiral has reached at its last point, so the cut carries
  // on without a step.
  Point cut[] = {exit + Vec2{0, 0.06f}, tip, exit + Vec2{0, -0.06f}};
  b.SetColor(k.main);
  b.ConvexPolygon(cut);
  b.SetColor(k.accent);
  RoundLine(b, {-0.5f, 0.3f}, {-0.36f, 0.3f}, 0.05f);
  RoundLine(b, {-0.52f, -0.34f}, {-0.34f, -0.34f}, 0.05f);
  b.SetColor(k.spark);
  b.Star(tip, 4, 0.13f, 0.035f, 30);
}

void VanishKick(MeshBuilder& b, const Inks& k) {
  // A leg driving up and forward out of a cloud, heel first, the foot turned up.
  const Vec2 thighDir = Dir(12), shinDir = Dir(48), toes = Dir(138);
  // Each joint is built from the one before, so moving the hip moves the whole leg. The knee comes
  // to about (-0.05, -0.15) and the ankle to (0.11, 0.03).
  const Point hip{-0.3f, -0.2f}, knee = hip + thighDir * 0.26f, ankle = knee + shinDir * 0.24f;
  b.SetColor(k.accent);
  RoundLine(b, knee + Vec2{-0.06f, -0.14f}, knee + Vec2{0.12f, -0.06f}, 0.035f);
  RoundLine(b, knee + Vec2{0.02f, -0.22f}, knee + Vec2{0.2f, -0.14f}, 0.035f);
  b.SetColor(k.main);
  b.Capsule(hip, knee, 0.12f, 0.095f);
  b.Capsule(knee, ankle, 0.095f, 0.07f);
  // The foot: a rounded sole across the shin's end, heel towards the target, toes up.
  b.Push();
  b.Translate(ankle.x + toes.x * 0.07f + shinDir.x * 0.04f,
              ankle.y + toes.y * 0.07f + shinDir.y * 0.04f);
  // The same angle as toes, a right angle to the shin's 48 degrees. The two must change together,
  // or the foot turns away from the direction it was shifted in.
  b.Rotate(138);
  b.RoundedRectangle(-0.15f, -0.075f, 0.32f, 0.15f, 0.07f);
  b.SetColor(k.shade);
  b.RoundedRectangle(-0.15f, 0.025f, 0.3f, 0.05f, 0.025f);  // the sole's edge
  b.Pop();
  b.SetColor(k.shade);
  b.Capsule(ankle - shinDir * 0.1f, ankle - shinDir * 0.05f, 0.078f, 0.075f);  // ankle wrap
  // Hit lines off the heel.
  b.SetColor(k.spark);
  const Point heel = ankle + shinDir * 0.1f;
  for (float a : {0.0f, 40.0f, 80.0f}) {
    Vec2 dir = Dir(a);
    RoundLine(b, heel + dir * 0.12f, heel + dir * 0.22f, 0.045f);
  }
  // The smoke it comes out of, over the leg's root.
  b.SetColor(k.accent);
  const std::array<std::array<float, 3>, 5> puffs = {{{-0.34f, -0.27f, 0.16f},
                                                      {-0.15f, -0.33f, 0.13f},
                                                      {-0.4f, -0.08f, 0.12f},
                                                      {-0.22f, -0.14f, 0.12f},
                                                      {0.0f, -0.37f, 0.08f}}};
  // Each puff is x, y and radius. They are drawn after the leg so that they hide the hip, where
  // the limb would otherwise end in the open.
  for (const auto& p : puffs) b.Circle({p[0], p[1]}, p[2]);
  b.SetColor(k.main);
  b.Circle({-0.39f, -0.22f}, 0.065f);
  b.Circle({-0.2f, -0.29f}, 0.045f);
}

void Teleport(MeshBuilder& b, const Inks& k) {
  b.Push();
  // Tilts the trail and the kunai as one, so both can be laid out along the x axis. The stars are
  // placed after Pop and are not tilted.
  b.Rotate(14);
  // The blink trail: streaks and a fading after-image behind the kunai.
  b.SetColor(k.accent);
  RoundLine(b, {-0.52f, 0.12f}, {-0.28f, 0.12f}, 0.045f);
  RoundLine(b, {-0.56f, -0.12f}, {-0.3f, -0.12f}, 0.045f);
  RoundLine(b, {-0.44f, 0.0f}, {-0.34f, 0.0f}, 0.05f);
  // Scales the ink's own alpha instead of setting a fixed one, so the after-image's shadow is
  // fainter too: 0.45 * 0.55 is about 0.25.
  b.SetColor(k.accent.WithAlpha(k.accent.a * 0.55f));
  b.Ring({-0.22f, 0}, 0.04f, 0.07f);
  // The kunai: ring, wrapped grip, guard and a diamond blade.
  b.SetColor(k.main);
  b.Ring({-0.12f, 0}, 0.045f, 0.08f);
  // The grip spans x = -0.06 to 0.16. It overlaps the ring behind it and the blade's rear corner
  // at 0.15, so no gap shows at either joint.
  b.RoundedRectangle(-0.06f, -0.035f, 0.22f, 0.07f, 0.02f);
  b.SetColor(k.shade);
  for (float x : {-0.02f, 0.04f, 0.1f}) b.Rectangle(x, -0.035f, 0.02f, 0.07f);
  Point blade[] = {{0.52f, 0}, {0.24f, 0.11f}, {0.15f, 0}, {0.24f, -0.11f}};
  b.SetColor(k.main);
  b.ConvexPolygon(blade);
  Point ridge[] = {{0.48f, 0}, {0.24f, 0.02f}, {0.2f, 0}, {0.24f, -0.02f}};
  b.SetColor(k.shade);
  b.ConvexPolygon(ridge);
  b.Pop();
  b.SetColor(k.spark);
  b.Star({0.36f, 0.32f}, 4, 0.1f, 0.025f, 0);
  b.Star({-0.42f, -0.3f}, 4, 0.07f, 0.02f, 0);
}

void SlowTime(MeshBuilder& b, const Inks& k) {
  // Frame: top and bottom plates joined by two posts.
  b.SetColor(k.main);
  b.RoundedRectangle(-0.32f, 0.36f, 0.64f, 0.1f, 0.04f);
  b.RoundedRectangle(-0.32f, -0.46f, 0.64f, 0.1f, 0.04f);
  b.Rectangle(-0.3f, -0.38f, 0.05f, 0.76f);
  b.Rectangle(0.25f, -0.38f, 0.05f, 0.76f);
  // Glass outline.
  Point glass[] = {{-0.2f, 0.35f},  {0.2f, 0.35f},    {0.2f, 0.3f},    {0.04f, 0.04f},
                   {0.04f, -0.04f}, {0.2f, -0.3f},    {0.2f, -0.35f},  {-0.2f, -0.35f},
                   {-0.2f, -0.3f},  {-0.04f, -0.04f}, {-0.04f, 0.04f}, {-0.2f, 0.3f}};
  // The glass narrows at the neck, so it is not convex; it is drawn as a closed line, which also
  // leaves the inside open for the sand.
  b.Polyline(glass, 0.045f, true);
  // Sand: a little left above, a pile below and the falling stream.
  b.SetColor(k.spark);
  b.Triangle({-0.1f, 0.17f}, {0.1f, 0.17f}, {0, 0.05f});
  b.Triangle({-0.17f, -0.32f}, {0.17f, -0.32f}, {0, -0.14f});
  // The stream is 0.024 wide, well inside the neck's 0.08, and runs down into the pile, whose top
  // is at -0.14.
  b.Rectangle(-0.012f, -0.2f, 0.024f, 0.22f);
  b.SetColor(k.accent);
  b.Star({0.3f, 0.18f}, 4, 0.09f, 0.025f, 0);
}

}  // namespace

Sprite MakeTechniqueGlyph(const std::function<void(MeshBuilder&, const GlyphInks&)>& shape,
                          Color accent, Color spark) {
  // Wraps the caller's shape so that it receives GlyphInks instead of the private Inks. Capturing
  // it by reference is enough, because Glyph makes both calls to it before it returns.
  return Glyph(
      [&](MeshBuilder& b, const Inks& k) {
        // Copied by position, so GlyphInks must keep the order main, accent, spark, shade.
        shape(b, {k.main, k.accent, k.spark, k.shade});
      },
      accent, spark);
}

Sprite TechniqueIcon(TechniqueGlyph glyph) {
  // Built on the first call and shared by later ones. The position in the list is the glyph's enum
  // value, so the two orders must agree.
  static const std::array<Sprite, static_cast<size_t>(TechniqueGlyph::kCount)> icons = {
      Glyph(FlyingBlade, Color::Hex(0xBDF5EA), Color::Hex(0xE8FFFA)),
      Glyph(Blast, Color::Hex(0xFFE58A), Color::Hex(0xFFB35C)),
      Glyph(Beam, Color::Hex(0xB5EEFF), Color::Hex(0xFFFFFF)),
      Glyph(DashStrike, Color::Hex(0xBDF5EA), Color::Hex(0xFFF8C8)),
      Glyph(VanishKick, Color::Hex(0xD6D0E4), Color::Hex(0xFFD27A)),
      Glyph(Teleport, Color::Hex(0xCDB8FF), Color::Hex(0xE6DCFF)),
      Glyph(SlowTime, Color::Hex(0xD9C6FF), Color::Hex(0xF6D58A)),
  };
  auto i = static_cast<size_t>(glyph);
  // An out-of-range value falls back to the first icon.
  return i < icons.size() ? icons[i] : icons[0];
}

}  // namespace dash::game::art
