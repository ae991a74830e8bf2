/*
 * Draws each pickup picture as layered vector shapes and turns the mesh into a sprite. Within a
 * picture the order of calls is the order of layers: soft glow, dark ink shape, coloured body,
 * then highlights, so moving a call changes what covers what. The public functions build their
 * sprite once, on the first call, and hand back that same stored sprite afterwards. The heart and
 * the kunai have their own helpers, and the kunai one serves both the pickup and the thrown
 * weapon.
 */
#include "game/art/drop_icons.h"

#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr Color kInk = Color::Hex(0x1A1726);
// Outline thickness in world units. Ink shapes are drawn this much larger than the body that
// covers them, so an even dark rim is left showing.
constexpr float kLine = 0.035f;

MeshBuilder Builder() {
  MeshBuilder b;
  b.SetDetailScale(160);
  return b;
}

// A soft light behind a pickup so it reads against any street.
void Halo(MeshBuilder& b, Color c) {
  b.CircleGradient({0, 0}, 0.42f, c.WithAlpha(0.45f), c.WithAlpha(0));
}

// Builds the heart from two circles, a triangle and a filling rectangle, stacked three times: ink,
// shade, then the lit colour. At s = 1 the circles have radius 0.15 and centres 0.13 either side
// of the middle, so they overlap slightly; the ink pass grows them to 0.185.
void Heart(MeshBuilder& b, float s, Color fill) {
  auto shape = [&](float grow, Color c) {
    b.SetColor(c);
    float r = 0.15f * s + grow;
    b.Circle({-0.13f * s, 0.07f * s}, r);
    b.Circle({0.13f * s, 0.07f * s}, r);
    // The bottom tip moves by 1.4 times the growth because a rim round a sharp corner needs more
    // room than one along an edge: at s = 1 the tip goes from -0.3 to -0.349.
    Point tri[] = {{-0.27f * s - grow, 0.02f * s},
                   {0.27f * s + grow, 0.02f * s},
                   {0, -0.3f * s - grow * 1.4f}};
    b.ConvexPolygon(tri);
    b.Rectangle(-0.13f * s, 0.0f, 0.26f * s, 0.1f * s);
  };
  shape(kLine, kInk);
  shape(0, ShapeKit::Shade(fill, 0.78f));
  // The lit copy is smaller and shifted up and right, which leaves the shade showing mostly at the
  // lower left. Pop restores the transform so the highlight is not scaled too.
  b.Push();
  b.Translate(0.015f * s, 0.025f * s);
  b.Scale(0.86f);
  shape(0, fill);
  b.Pop();
  b.SetColor(Color::White().WithAlpha(0.8f));
  b.Ellipse({-0.14f * s, 0.12f * s}, 0.06f * s, 0.04f * s);
}

void Kunai(MeshBuilder& b, float length) {
  const float k = length / 0.9f;
  b.SetColor(kInk);
  b.Ring({-0.38f * k, 0}, 0.03f * k, 0.085f * k);
  b.RoundedRectangle(-0.34f * k, -0.045f * k, 0.32f * k, 0.09f * k, 0.03f * k);
  Point blade[] = {{-0.04f * k, 0}, {0.1f * k, -0.1f * k}, {0.47f * k, 0}, {0.1f * k, 0.1f * k}};
  // The line is centred on the blade's edge, so at twice kLine one half shows outside and the
  // blade fill covers the other.
  b.Polyline(blade, kLine * 2, true);
  b.SetColor(Color::Hex(0x8A96A6));
  b.Ring({-0.38f * k, 0}, 0.045f * k, 0.07f * k);
  b.SetColor(Color::Hex(0x2B2330));
  b.RoundedRectangle(-0.32f * k, -0.03f * k, 0.28f * k, 0.06f * k, 0.02f * k);
  b.SetColor(Color::Hex(0xC7353C));
  // Gives four slanted wraps, starting at -0.3, -0.23, -0.16 and -0.09; the last one's upper
  // corner ends at -0.04, just where the grip ends.
  for (float x = -0.3f; x < -0.06f; x += 0.07f) {
    b.Quad({x * k, -0.03f * k}, {(x + 0.03f) * k, -0.03f * k}, {(x + 0.05f) * k, 0.03f * k},
           {(x + 0.02f) * k, 0.03f * k});
  }
  b.SetColor(Color::Hex(0xD5DEE8));
  b.ConvexPolygon(blade);
  b.SetColor(Color::Hex(0x8A96A6));
  b.Triangle(blade[0], blade[1], blade[2]);
  b.SetColor(Color::White());
  b.Line({0.02f * k, 0.02f * k}, {0.36f * k, 0.01f * k}, 0.018f * k);
}

}  // namespace

Sprite CoinIcon() {
  static const Sprite s = [] {
    MeshBuilder b = Builder();
    Halo(b, Color::Hex(0xFFE08A));
    b.SetColor(kInk);
    b.Circle({0, 0}, 0.27f + kLine);
    b.SetColor(Color::Hex(0xC98A1B));
    b.Circle({0, 0}, 0.27f);
    b.SetColor(Color::Hex(0xF6B53D));
    b.Circle({0.012f, 0.018f}, 0.235f);
    b.SetColor(Color::Hex(0xE09B22));
    b.Ring({0, 0}, 0.16f, 0.19f);
    // A square hole, as on old coins.
    b.SetColor(Color::Hex(0x9A6410));
    // Turns the square hole onto its corner. Pop must come before the shine, or its arc would turn
    // by 45 degrees as well.
    b.Push();
    b.Rotate(45);
    b.RoundedRectangle(-0.065f, -0.065f, 0.13f, 0.13f, 0.02f);
    b.Pop();
    b.SetColor(Color::White().WithAlpha(0.85f));
    b.Arc({0, 0}, 0.19f, 0.22f, 100, 60);
    return MakeSprite(b.Build());
  }();
  return s;
}

Sprite KunaiIcon() {
  static const Sprite s = [] {
    MeshBuilder b = Builder();
    Halo(b, Color::Hex(0xCFE8FF));
    // Everything added after this is tilted, so it has to precede the kunai.
    b.Rotate(45);
    Kunai(b, 0.72f);
    return MakeSprite(b.Build());
  }();
  return s;
}

Sprite HeartIcon() {
  static const Sprite s = [] {
    MeshBuilder b = Builder();
    Halo(b, Color::Hex(0xFF9AA2));
    Heart(b, 1, Color::Hex(0xE0474C));
    return MakeSprite(b.Build());
  }();
  return s;
}

Sprite ManaPotionIcon() {
  static const Sprite s = [] {
    MeshBuilder b = Builder();
    Halo(b, Color::Hex(0xA9C8FF));
    // Round flask, neck and cork.
    b.SetColor(kInk);
    b.Circle({0, -0.07f}, 0.2f + kLine);
    b.RoundedRectangle(-0.07f - kLine, 0.05f, 0.14f + 2 * kLine, 0.16f + kLine, 0.03f);
    b.SetColor(Color::Hex(0xDDE8F5));
    b.Circle({0, -0.07f}, 0.2f);
    b.Rectangle(-0.07f, 0.06f, 0.14f, 0.12f);
    b.SetColor(Color::Hex(0x4F6BE8));
    b.Arc({0, -0.07f}, 0, 0.18f, 200, 140);
    b.SetColor(Color::Hex(0x7F5CE0));
    b.Arc({0, -0.07f}, 0, 0.18f, 230, 80);
    b.SetColor(Color::Hex(0x4F6BE8));
    // The lower corners meet the ends of the liquid's arc: 0.18 * cos 200° is about -0.17, and
    // -0.07 + 0.18 * sin 200° is about -0.13.
    Point surface[] = {{-0.17f, -0.13f}, {0.17f, -0.13f}, {0.12f, -0.02f}, {-0.12f, -0.02f}};
    b.ConvexPolygon(surface);
    b.SetColor(Color::Hex(0x8A5A2B));
    b.RoundedRectangle(-0.06f, 0.16f, 0.12f, 0.07f, 0.02f);
    b.SetColor(Color::White().WithAlpha(0.85f));
    b.Ellipse({-0.08f, -0.02f}, 0.035f, 0.06f);
    b.Circle({0.06f, -0.15f}, 0.02f);
    return MakeSprite(b.Build());
  }();
  return s;
}

// Unlike the pickup, it is not tilted and has no halo. The trail goes in first, so the weapon
// covers its wide end; it runs back to -0.75, well past the handle ring.
Sprite ThrownKunai() {
  static const Sprite s = [] {
    MeshBuilder b = Builder();
    // A short trail behind the flight.
    Point trail[] = {{-0.05f, 0}, {-0.75f, 0}};
    ShapeKit::Ribbon(b, trail, 0.12f, 0.0f, Color::White().WithAlpha(0.55f),
                     Color::White().WithAlpha(0));
    Kunai(b, 0.9f);
    return MakeSprite(b.Build());
  }();
  return s;
}

}  // namespace dash::game::art
