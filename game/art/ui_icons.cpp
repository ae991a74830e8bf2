/*
 * Draws the interface's icons from simple shapes and hands them out as sprites. Each icon function
 * keeps its sprite in a function-local static, so the drawing runs on the first call and later
 * calls return the stored picture. Single-colour icons go through Symbol, which draws the shape
 * twice to give it a shadow; the many-coloured ones go through Picture and set their own colours,
 * several of them stacking coats with OutlinedShape. Sizes are in units about the origin, with y
 * pointing up.
 */
#include "game/art/ui_icons.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr Color kInk = Color::Hex(0x1A1726);
constexpr Color kCream = Color::Hex(0xFFF4DC);
constexpr float kRad = 3.14159265f / 180;

// An icon drawn by `draw` at the detail its largest button needs.
Sprite Picture(const std::function<void(MeshBuilder&)>& draw) {
  MeshBuilder b;
  b.SetDetailScale(200);
  draw(b);
  return MakeSprite(b.Build());
}

// Draws `shape` twice: a dark drop shadow, then the symbol in `color`.
Sprite Symbol(const std::function<void(MeshBuilder&)>& shape, Color color = kCream) {
  // The shape runs once per pass and must draw in whatever colour is current. One that set a fixed
  // colour would show it in the shadow as well.
  return Picture([&](MeshBuilder& b) {
    b.Push();
    // Moves only the shadow, to the right and down; the pop puts the symbol itself back in the
    // middle.
    b.Translate(0.03f, -0.05f);
    b.SetColor(kInk.WithAlpha(0.45f));
    shape(b);
    b.Pop();
    b.SetColor(color);
    shape(b);
  });
}

// One coat of an outlined shape: its colour, the size the shape is drawn at (whatever the shape
// makes of it: a radius, a growth), and a nudge and a shrink for a lit face.
struct Coat {
  Color color;
  float size = 0;
  Point nudge{0, 0};
  float scale = 1;
};

// The coloured badges: `shape` painted coat over coat, an ink outline first, then the body, then
// (when given) its lit face.
void OutlinedShape(MeshBuilder& b, const std::function<void(MeshBuilder&, float size)>& shape,
                   std::initializer_list<Coat> coats) {
  // Coats are painted in list order, so a later one covers the earlier and the outline has to come
  // first.
  for (const Coat& coat : coats) {
    b.SetColor(coat.color);
    const bool nudged = coat.nudge.x != 0 || coat.nudge.y != 0;
    const bool placed = nudged || coat.scale != 1;
    if (placed) b.Push();
    // The nudge comes before the scaling, so it is measured in the icon's own units and does not
    // shrink with the coat.
    if (nudged) b.Translate(coat.nudge.x, coat.nudge.y);
    if (coat.scale != 1) b.Scale(coat.scale);
    shape(b, coat.size);
    if (placed) b.Pop();
  }
}

void RoundTriangle(MeshBuilder& b, Point a, Point c, Point d, float r) {
  Point pts[] = {a, c, d};
  b.ConvexPolygon(pts);
  b.Polyline(pts, 2 * r, true);
  for (Point p : pts) b.Circle(p, r);
}

// Here the size is a plain factor, with 1 giving a heart 0.84 wide. The callers keep it at 1 and
// make the outline larger with the coat's scale instead.
void HeartShape(MeshBuilder& b, float s) {
  b.Circle({-0.2f * s, 0.1f * s}, 0.22f * s);
  b.Circle({0.2f * s, 0.1f * s}, 0.22f * s);
  Point tri[] = {{-0.41f * s, 0.03f * s}, {0.41f * s, 0.03f * s}, {0, -0.46f * s}};
  b.ConvexPolygon(tri);
  // Fills the gap left between the two circles and the top of the triangle.
  b.Rectangle(-0.2f * s, 0, 0.4f * s, 0.12f * s);
}

void Speaker(MeshBuilder& b) {
  b.RoundedRectangle(-0.42f, -0.14f, 0.2f, 0.28f, 0.04f);
  Point cone[] = {{-0.24f, -0.14f}, {0.02f, -0.36f}, {0.02f, 0.36f}, {-0.24f, 0.14f}};
  b.ConvexPolygon(cone);
}

void Note(MeshBuilder& b) {
  b.Push();
  // Moving before turning tilts the note's head about its own centre; the other way round it would
  // swing about the origin, away from its stem.
  b.Translate(-0.22f, -0.26f);
  b.Rotate(-20);
  b.Ellipse({0, 0}, 0.13f, 0.095f);
  b.Pop();
  b.Push();
  b.Translate(0.2f, -0.18f);
  b.Rotate(-20);
  b.Ellipse({0, 0}, 0.13f, 0.095f);
  b.Pop();
  b.Rectangle(-0.13f, -0.26f, 0.07f, 0.62f);
  b.Rectangle(0.29f, -0.18f, 0.07f, 0.56f);
  Point beam[] = {{-0.13f, 0.28f}, {0.36f, 0.4f}, {0.36f, 0.24f}, {-0.13f, 0.12f}};
  b.ConvexPolygon(beam);
}

// The round mark of a tap's verdict: an ink rim round a `body` disc lit by its `face`.
void RoundBadge(MeshBuilder& b, Color body, Color face) {
  auto disc = [](MeshBuilder& m, float radius) { m.Circle({0, 0}, radius); };
  // The rim is 0.05 wide. The face is nudged by about 0.022, so it reaches at most 0.402 from the
  // centre and stays inside the body's 0.43.
  OutlinedShape(b, disc, {{kInk, 0.48f}, {body, 0.43f}, {face, 0.38f, {0.01f, 0.02f}}});
}

void Slash(MeshBuilder& b) { b.Line({-0.42f, -0.42f}, {0.42f, 0.42f}, 0.11f); }

}  // namespace

Sprite PauseIcon() {
  static const Sprite s = Symbol([](MeshBuilder& b) {
    b.RoundedRectangle(-0.3f, -0.38f, 0.2f, 0.76f, 0.07f);
    b.RoundedRectangle(0.1f, -0.38f, 0.2f, 0.76f, 0.07f);
  });
  return s;
}

Sprite PlayIcon() {
  static const Sprite s = Symbol([](MeshBuilder& b) {
    RoundTriangle(b, {-0.27f, -0.34f}, {0.3f, 0}, {-0.27f, 0.34f}, 0.06f);
  });
  return s;
}

Sprite HomeIcon() {
  static const Sprite s = Symbol([](MeshBuilder& b) {
    RoundTriangle(b, {-0.4f, 0.0f}, {0.4f, 0.0f}, {0, 0.36f}, 0.05f);
    b.RoundedRectangle(-0.28f, -0.38f, 0.56f, 0.44f, 0.05f);
    b.Rectangle(0.16f, 0.1f, 0.1f, 0.2f);  // chimney
    // The door is a shade of the current colour with the same alpha, so it works in both of
    // Symbol's passes and stays as faint as the rest in the shadow. The colour is put back
    // afterwards.
    Color door = b.CurrentColor();
    b.SetColor(ShapeKit::Shade(door, 0.35f).WithAlpha(door.a));
    b.RoundedRectangle(-0.08f, -0.38f, 0.16f, 0.26f, 0.04f);
    b.SetColor(door);
  });
  return s;
}

Sprite ReplayIcon() {
  static const Sprite s = Symbol([](MeshBuilder& b) {
    b.Arc({0, 0}, 0.24f, 0.37f, 110, 290);
    // Arrow head at the start of the arc, turning counter-clockwise.
    float a = 110 * kRad;
    // 0.305 is the middle of the band between 0.24 and 0.37. This point is the centre of the arrow
    // head's base, at about (-0.10, 0.29); the sharp end lies 0.2 further along dir.
    Point tip{0.305f * std::cos(a), 0.305f * std::sin(a)};
    Point dir{-std::sin(a), std::cos(a)};
    Point side{std::cos(a), std::sin(a)};
    // The base reaches 0.17 to either side, 0.34 in all, so the head stands out well past the 0.13
    // band.
    Point tri[] = {tip + side * 0.17f, tip - side * 0.17f, tip + dir * 0.2f};
    b.ConvexPolygon(tri);
  });
  return s;
}

Sprite LivesIcon() {
  static const Sprite s = Picture([](MeshBuilder& b) {
    // The outline is the same heart at 1.08, and the lit face is one at 0.86 moved up and to the
    // right, which leaves a darker edge mostly below and to the left.
    OutlinedShape(b, HeartShape,
                  {{kInk, 1, {0, 0}, 1.08f},
                   {Color::Hex(0xB8323A), 1},
                   {Color::Hex(0xE0474C), 1, {0.02f, 0.03f}, 0.86f}});
    b.SetColor(kCream);
    // Both bars are 0.36 long and centred on (0, -0.02), so they make an even cross.
    b.RoundedRectangle(-0.05f, -0.2f, 0.1f, 0.36f, 0.03f);
    b.RoundedRectangle(-0.18f, -0.07f, 0.36f, 0.1f, 0.03f);
  });
  return s;
}

Sprite VideoIcon() {
  static const Sprite s = Picture([](MeshBuilder& b) {
    // The shadow is drawn by hand with Symbol's offset and strength, since the fixed colours below
    // rule out drawing the shape twice.
    b.SetColor(kInk.WithAlpha(0.45f));
    b.RoundedRectangle(-0.42f + 0.03f, -0.3f - 0.05f, 0.84f, 0.6f, 0.1f);
    b.SetColor(kCream);
    b.RoundedRectangle(-0.42f, -0.3f, 0.84f, 0.6f, 0.1f);
    b.SetColor(kInk);
    for (int i = 0; i < 5; ++i) {
      // Five holes centred from -0.33 to 0.33; taking off 0.035, half a hole's width, centres each
      // one on x.
      float x = -0.33f + 0.165f * i;
      b.RoundedRectangle(x - 0.035f, 0.2f, 0.07f, 0.05f, 0.015f);
      b.RoundedRectangle(x - 0.035f, -0.25f, 0.07f, 0.05f, 0.015f);
    }
    b.SetColor(Color::Hex(0xE0474C));
    RoundTriangle(b, {-0.1f, -0.13f}, {0.16f, 0}, {-0.1f, 0.13f}, 0.03f);
  });
  return s;
}

Sprite StarIcon() {
  static const Sprite s = Picture([](MeshBuilder& b) {
    b.SetColor(kInk);
    // The ink star sits slightly lower and the lit one slightly higher, so the rim looks heavier
    // underneath.
    b.Star({0, -0.02f}, 5, 0.5f, 0.23f);
    b.SetColor(Color::Hex(0xD9931C));
    b.Star({0, 0}, 5, 0.44f, 0.2f);
    b.SetColor(Color::Hex(0xF6C343));
    b.Star({0.01f, 0.02f}, 5, 0.36f, 0.165f);
    b.SetColor(Color::White().WithAlpha(0.7f));
    b.Ellipse({-0.08f, 0.12f}, 0.06f, 0.035f);
  });
  return s;
}

Sprite LockIcon() {
  static const Sprite s = Symbol([](MeshBuilder& b) {
    b.Arc({0, 0.08f}, 0.16f, 0.26f, 0, 180);
    // These short legs carry the shackle down from the ends of the arc at y = 0.08 into the body,
    // whose top is at 0.06. Their sides match the arc's radii, 0.16 and 0.26.
    b.Rectangle(-0.26f, 0.02f, 0.1f, 0.07f);
    b.Rectangle(0.16f, 0.02f, 0.1f, 0.07f);
    b.RoundedRectangle(-0.34f, -0.4f, 0.68f, 0.46f, 0.08f);
    // As with the door in HomeIcon, the keyhole is shaded from the current colour so that it suits
    // the shadow pass too.
    Color body = b.CurrentColor();
    b.SetColor(ShapeKit::Shade(body, 0.35f).WithAlpha(body.a));
    b.Circle({0, -0.13f}, 0.07f);
    b.Rectangle(-0.03f, -0.3f, 0.06f, 0.16f);
    b.SetColor(body);
  });
  return s;
}

Sprite ShopIcon() {
  static const Sprite s = Symbol([](MeshBuilder& b) {
    // The ring is centred on the bag's top edge, so its lower half merges into the bag and the
    // upper half is left as the handle.
    b.Ring({0, 0.12f}, 0.13f, 0.2f);
    Point bag[] = {{-0.36f, 0.12f}, {0.36f, 0.12f}, {0.42f, -0.4f}, {-0.42f, -0.4f}};
    b.ConvexPolygon(bag);
  });
  return s;
}

Sprite GearIcon() {
  static const Sprite s = Symbol([](MeshBuilder& b) {
    b.Ring({0, 0}, 0.13f, 0.3f);
    for (int tooth = 0; tooth < 8; ++tooth) {
      b.Push();
      b.Rotate(45.0f * static_cast<float>(tooth));
      // Each tooth starts at 0.24, inside the ring's outer radius of 0.3, so no gap shows where
      // they join. Eight turns of 45 degrees go once round.
      b.RoundedRectangle(-0.075f, 0.24f, 0.15f, 0.17f, 0.03f);
      b.Pop();
    }
  });
  return s;
}

Sprite FollowIcon() {
  static const Sprite s = Symbol([](MeshBuilder& b) {
    b.Circle({-0.1f, 0.16f}, 0.15f);
    // An inner radius of 0 makes the arc a solid half disc, for the shoulders.
    b.Arc({-0.1f, -0.36f}, 0, 0.3f, 0, 180);
    // This bar and the next share the centre (0.32, 0.015) and so form a plus sign.
    b.RoundedRectangle(0.22f, -0.02f, 0.2f, 0.07f, 0.02f);
    b.RoundedRectangle(0.285f, -0.085f, 0.07f, 0.2f, 0.02f);
  });
  return s;
}

Sprite HealthUpgradeIcon() {
  static const Sprite s = Picture([](MeshBuilder& b) {
    OutlinedShape(b, HeartShape, {{kInk, 1, {0, 0}, 1.08f}, {Color::Hex(0xE0474C), 1}});
    b.SetColor(kCream);
    Point head[] = {{-0.2f, 0.02f}, {0.2f, 0.02f}, {0, 0.24f}};
    b.ConvexPolygon(head);
    // The shaft ends at y = 0.04, just above the head's base at 0.02, so the two overlap without a
    // seam.
    b.RoundedRectangle(-0.07f, -0.3f, 0.14f, 0.34f, 0.03f);
  });
  return s;
}

Sprite TapHalvesPicture() {
  static const Sprite s = Picture([](MeshBuilder& b) {
    // The phone held sideways: dark rim, street-blue screen, a dashed line between the halves.
    b.SetColor(kInk);
    // Unlike the button icons this picture is 1.6 wide and 1 high, so it needs a wider space.
    b.RoundedRectangle(-0.8f, -0.5f, 1.6f, 1.0f, 0.12f);
    b.SetColor(Color::Hex(0x3D5A80));
    b.RoundedRectangle(-0.72f, -0.42f, 1.44f, 0.84f, 0.07f);
    b.SetColor(kCream.WithAlpha(0.55f));
    // Draws five dashes, starting at -0.36, -0.2, -0.04, 0.12 and 0.28. The next start would be
    // 0.44, far enough past the limit for rounding not to matter.
    for (float y = -0.36f; y < 0.36f; y += 0.16f) b.Rectangle(-0.015f, y, 0.03f, 0.09f);
    // A tap on each half, and the way it sends the fighter.
    for (float side : {-1.0f, 1.0f}) {
      // Multiplying x by side mirrors the mark and its arrow, so both halves come from one set of
      // numbers.
      const Point at{side * 0.34f, 0.02f};
      b.SetColor(Color::Hex(0xF6B53D));
      b.Ring(at, 0.11f, 0.15f);
      b.Circle(at, 0.06f);
      b.SetColor(kCream);
      b.Line({side * 0.5f, -0.26f}, {side * 0.6f, -0.26f}, 0.05f);
      Point head[] = {{side * 0.66f, -0.26f}, {side * 0.56f, -0.18f}, {side * 0.56f, -0.34f}};
      b.ConvexPolygon(head);
      b.Line({side * 0.16f, -0.26f}, {side * 0.5f, -0.26f}, 0.05f);
    }
  });
  return s;
}

Sprite SoundIcon(bool on) {
  // Both states are built on the first call, whichever is asked for, so switching later draws
  // nothing new.
  static const Sprite sOn = Symbol([](MeshBuilder& b) {
    Speaker(b);
    b.Arc({0.02f, 0}, 0.14f, 0.21f, -50, 100);
    b.Arc({0.02f, 0}, 0.28f, 0.35f, -50, 100);
  });
  static const Sprite sOff = Symbol([](MeshBuilder& b) {
    Speaker(b);
    b.Line({0.14f, -0.15f}, {0.42f, 0.15f}, 0.09f);
    b.Line({0.14f, 0.15f}, {0.42f, -0.15f}, 0.09f);
  });
  return on ? sOn : sOff;
}

Sprite MusicIcon(bool on) {
  static const Sprite sOn = Symbol([](MeshBuilder& b) { Note(b); });
  static const Sprite sOff = Symbol([](MeshBuilder& b) {
    Note(b);
    Slash(b);
  });
  return on ? sOn : sOff;
}

Sprite ArrowIcon(bool pointsRight) {
  static const auto make = [](float sx) {
    return Picture([sx](MeshBuilder& b) {
      // A factor of -1 mirrors the drawing for the left arrow. The lit coat is nudged only
      // upwards, so both arrows are lit alike.
      b.Scale(sx, 1);
      // `grow`: how far the arrow stands out all round.
      auto arrow = [](MeshBuilder& m, float grow) {
        // The points move further than `grow` because pushing a slanted edge out by some distance
        // shifts a sharp corner by more. At 0.05 the tip goes from 0.46 to 0.53.
        Point head[] = {{0.05f - grow, 0.42f + grow * 1.6f},
                        {0.46f + grow * 1.4f, 0},
                        {0.05f - grow, -0.42f - grow * 1.6f}};
        m.ConvexPolygon(head);
        // The width grows by as much as the left end moves, so the right end stays at 0.12, hidden
        // inside the head.
        m.RoundedRectangle(-0.44f - grow, -0.15f - grow, 0.56f + grow, 0.3f + 2 * grow, 0.05f);
      };
      OutlinedShape(b, arrow,
                    {{kInk, 0.05f},
                     {Color::Hex(0xD9931C), 0},
                     {Color::Hex(0xF6C343), 0, {0.0f, 0.03f}, 0.8f}});
    });
  };
  static const Sprite right = make(1), left = make(-1);
  return pointsRight ? right : left;
}

Sprite CorrectIcon() {
  static const Sprite s = Picture([](MeshBuilder& b) {
    RoundBadge(b, Color::Hex(0x3A9A57), Color::Hex(0x4DB36A));
    Point tick[] = {{-0.22f, 0.0f}, {-0.06f, -0.17f}, {0.24f, 0.19f}};
    b.SetColor(kInk.WithAlpha(0.4f));
    // Only the tick gets this shadow; it is shifted inside its own push and pop so that the cream
    // tick lands back in place.
    b.Push();
    b.Translate(0.02f, -0.03f);
    b.Polyline(tick, 0.12f);
    b.Pop();
    b.SetColor(kCream);
    b.Polyline(tick, 0.12f);
    // The radius is half the line's width, which rounds off the open ends of the stroke.
    b.Circle(tick[0], 0.06f);
    b.Circle(tick[2], 0.06f);
  });
  return s;
}

Sprite WrongIcon() {
  static const Sprite s = Picture([](MeshBuilder& b) {
    RoundBadge(b, Color::Hex(0xB8323A), Color::Hex(0xE0474C));
    b.SetColor(kCream);
    b.Line({-0.18f, -0.18f}, {0.18f, 0.18f}, 0.12f);
    b.Line({-0.18f, 0.18f}, {0.18f, -0.18f}, 0.12f);
    // Rounds the four ends of the cross in the same way as the tick in CorrectIcon.
    for (Point p :
         {Point{-0.18f, -0.18f}, Point{0.18f, 0.18f}, Point{-0.18f, 0.18f}, Point{0.18f, -0.18f}}) {
      b.Circle(p, 0.06f);
    }
  });
  return s;
}

}  // namespace dash::game::art
