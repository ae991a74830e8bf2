/*
 * Paints a character's head in profile, facing +x, centred on the origin with radius r. Paint is
 * the entry point and works like a painter, back to front, so later shapes hide the roots and
 * edges of earlier ones. A hood or desert wrap takes a separate route through Hood; other styles
 * pass through hair at the back, skin, face, mask, front hair and headgear. The style picks the
 * shapes and colours, while the pose's phase and scarfWave move the loose parts. Most shapes are
 * drawn twice, first larger in the outline colour and then in their own.
 */
#include "game/art/head_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

// A fixed thickness that does not scale with r, so a larger head keeps the same line weight.
constexpr float kOutline = 0.026f;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The front part of a disc between two heights, cut off at x0.
void FrontSlab(MeshBuilder& b, float r, float y0, float y1, float x0) {
  // The arcsine turns a height on the circle into its angle: half of r gives 30 degrees. The clamp
  // keeps heights beyond r from producing NaN.
  float a0 = std::asin(std::clamp(y0 / r, -1.0f, 1.0f));
  float a1 = std::asin(std::clamp(y1 / r, -1.0f, 1.0f));
  std::vector<Point> pts;
  // Nine points climb the front arc from y0 to y1, and the two at x0 close the shape behind them.
  // x0 has to lie behind the arc for the polygon to stay convex.
  for (int i = 0; i <= 8; ++i) {
    float a = a0 + (a1 - a0) * static_cast<float>(i) / 8;
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  pts.push_back({x0, y1});
  pts.push_back({x0, y0});
  b.ConvexPolygon(pts);
}

// Paints the single eye seen in profile, half a radius forward of the centre. Position scales with
// r but the eye's size does not. `angry` tilts the glowing eye, or steepens the brow of an
// ordinary one.
void Eye(MeshBuilder& b, const FigureStyle& s, float r, bool angry) {
  const Vec2 c{r * 0.5f, r * 0.1f};
  // A glowing eye is a soft halo with a bright slit over it; it returns early, so it gets no
  // white, pupil or brow.
  if (s.glowingEyes) {
    b.SetColor(s.eyeColor.WithAlpha(0.35f));
    b.Ellipse(c, 0.085f, 0.045f);
    b.SetColor(s.eyeColor);
    b.Push();
    b.Translate(c.x, c.y);
    b.Rotate(angry ? -12.0f : 0.0f);
    b.Ellipse({0, 0}, 0.06f, 0.02f);
    b.Pop();
    return;
  }
  b.SetColor(Color::White());
  b.Ellipse(c, 0.05f, 0.042f);
  b.SetColor(s.eyeColor);
  // The iris sits slightly forward in the white so the figure looks ahead, and the highlight goes
  // on last to stay visible.
  b.Circle(c + Vec2{0.014f, -0.002f}, 0.028f);
  b.SetColor(Color::White());
  b.Circle(c + Vec2{0.022f, 0.012f}, 0.009f);
  // Brow: slanted down towards the nose on enemies.
  b.SetColor(s.outline);
  if (angry) {
    // The angry brow drops 0.04 towards the front, the calm one below only 0.008.
    b.Line({c.x - 0.06f, c.y + 0.075f}, {c.x + 0.07f, c.y + 0.035f}, 0.026f);
  } else {
    b.Line({c.x - 0.06f, c.y + 0.066f}, {c.x + 0.06f, c.y + 0.058f}, 0.024f);
  }
}

}  // namespace

void HeadPainter::Paint(MeshBuilder& b, const FigureStyle& s, float r, const FigurePose& pose) {
  // Hood paints its own face opening, eye and mask, so the rest of this method must not run as
  // well.
  if (s.headgear == HeadgearKind::kHood || s.headgear == HeadgearKind::kDesertWrap) {
    Hood(b, s, r, pose);
    return;
  }
  // The feathers go first so that the head covers their lower ends; Headgear later adds the band
  // across them.
  if (s.headgear == HeadgearKind::kFeatherCrown) Feathers(b, s, r, pose);
  // Long hair hangs behind the head.
  if (s.showHair && s.hairStyle == HairStyle::kLong) {
    // A stronger scarfWave carries the lower end further back, by up to 0.08 at a wave of 1.
    ShapeKit::Limb(b, {-r * 0.45f, r * 0.1f}, {-r * 0.7f - 0.08f * pose.scarfWave, -r * 1.55f},
                   r * 0.62f, r * 0.36f, s.hair, s.outline, kOutline);
  }
  if (s.showHair && s.hairStyle == HairStyle::kPonytail) {
    // Sway lifts the tail and stretches it back. Leaving out the small ripple, its end lies at
    // (-1.7r, -1.05r) with no sway and at (-2.12r, -0.69r) with a sway of 0.3.
    float sway = 0.3f * pose.scarfWave + 0.05f * std::sin(kTau * pose.phase);
    std::vector<Point> tail;
    for (int i = 0; i <= 6; ++i) {
      float t = static_cast<float>(i) / 6;
      tail.push_back(
          {-r * 0.8f - t * r * (0.9f + 1.4f * sway),
           r * 0.55f - t * r * (1.6f - 1.2f * sway) + 0.04f * std::sin(3 * t + kTau * pose.phase)});
    }
    b.SetColor(s.outline);
    ShapeKit::Ribbon(b, tail, 0.2f, 0.06f, s.outline, s.outline);
    ShapeKit::Ribbon(b, tail, 0.15f, 0.025f, s.hair, ShapeKit::Shade(s.hair, 0.8f));
    b.SetColor(s.hair);
    // This disc covers the blunt start of the ribbon where the tail is tied.
    b.Circle({-r * 0.8f, r * 0.55f}, 0.07f);
  }
  // Ear, then the head.
  ShapeKit::Ball(b, {0, 0}, r, s.skin, s.outline, kOutline);
  // The ear is two shaded discs set slightly behind the centre, and it has to follow the skin
  // ball, which would otherwise cover it.
  b.SetColor(ShapeKit::Shade(s.skin, 0.8f));
  b.Circle({-r * 0.12f, -r * 0.05f}, r * 0.2f);
  b.SetColor(ShapeKit::Shade(s.skin, 0.9f));
  b.Circle({-r * 0.1f, -r * 0.04f}, r * 0.12f);
  // The order of these four calls is what layers the head: the mask lies over the face, hair falls
  // over the mask's upper part, and headgear sits on the hair.
  Face(b, s, r);
  Mask(b, s, r);
  if (s.showHair) Hair(b, s, r);
  Headgear(b, s, r, pose);
}

void HeadPainter::Face(MeshBuilder& b, const FigureStyle& s, float r) {
  // The style has no separate flag for enemies: covered forearms are what selects the angry look
  // here.
  const bool enemy = !s.bareForearms;
  // These masks cover the eye area and Mask paints an eye on top of them, so painting one here
  // would be wasted.
  if (s.mask == MaskKind::kFullFace || s.mask == MaskKind::kDemon || s.mask == MaskKind::kBeak) {
    return;
  }
  Eye(b, s, r, enemy);
  if (s.mask == MaskKind::kNone) {
    // Mouth and a touch of cheek colour.
    b.SetColor(ShapeKit::Shade(s.skin, 0.55f));
    b.Line({r * 0.55f, -r * 0.42f}, {r * 0.8f, -r * 0.4f}, 0.02f);
    b.SetColor(Color::Hex(0xE07A7A).WithAlpha(0.35f));
    b.Circle({r * 0.4f, -r * 0.2f}, r * 0.14f);
  }
}

// Paints the mask chosen by the style over the finished face. The full-face, demon and beak masks
// hide the eye and so end by painting it again, in its angry form. Hood also calls this method for
// the full-face and demon masks.
void HeadPainter::Mask(MeshBuilder& b, const FigureStyle& s, float r) {
  switch (s.mask) {
    case MaskKind::kNone:
      return;
    case MaskKind::kLowerFace:
      b.SetColor(s.outline);
      // The last two numbers are a start angle and a sweep, so the wedge runs from -115 degrees to
      // straight ahead. The fill starts 3 degrees later, which leaves a dark edge at the back.
      b.Arc({0, 0}, 0, r + kOutline, -115, 115);
      b.SetColor(s.maskColor);
      b.Arc({0.004f, 0.008f}, 0, r - 0.004f, -112, 112);
      b.SetColor(ShapeKit::Tint(s.maskColor, 0.15f));
      b.Line({r * 0.05f, -r * 0.02f}, {r * 0.98f, -r * 0.02f}, 0.018f);
      return;
    case MaskKind::kFullFace:
    case MaskKind::kDemon: {
      const bool demon = s.mask == MaskKind::kDemon;
      b.SetColor(s.outline);
      // The mask is pushed forward by 0.32r, so its front edge lies at 1.04r, slightly proud of
      // the face.
      b.Ellipse({r * 0.32f, -r * 0.06f}, r * 0.72f + kOutline, r * 0.9f + kOutline);
      b.SetColor(ShapeKit::Shade(s.maskColor, 0.85f));
      b.Ellipse({r * 0.32f, -r * 0.06f}, r * 0.72f, r * 0.9f);
      b.SetColor(s.maskColor);
      // The lighter ellipse is smaller and further forward, so the shaded one beneath remains
      // visible as a rim towards the back.
      b.Ellipse({r * 0.38f, -r * 0.0f}, r * 0.6f, r * 0.8f);
      // Painted markings.
      b.SetColor(demon ? Color::Hex(0x2A0E0E) : Color::Hex(0xB02E5E));
      if (demon) {
        b.Line({r * 0.08f, r * 0.5f}, {r * 0.62f, r * 0.28f}, 0.035f);
        b.SetColor(Color::Hex(0xFFF4DC));
        b.Triangle({r * 0.52f, -r * 0.5f}, {r * 0.64f, -r * 0.5f}, {r * 0.58f, -r * 0.75f});
        b.Triangle({r * 0.76f, -r * 0.46f}, {r * 0.86f, -r * 0.44f}, {r * 0.82f, -r * 0.68f});
        // The mouth line follows the fangs so that it crosses their upper ends and they seem to
        // grow out of it.
        b.SetColor(Color::Hex(0x2A0E0E));
        b.Line({r * 0.46f, -r * 0.48f}, {r * 0.92f, -r * 0.42f}, 0.03f);
      } else {
        b.Line({r * 0.5f, -r * 0.15f}, {r * 0.52f, -r * 0.55f}, 0.03f);
      }
      Eye(b, s, r, true);
      return;
    }
    case MaskKind::kBeak: {
      // A bird mask over the upper face: a hooked beak out front, dark eye holes, a crest line.
      const Color m = s.maskColor;
      const Color beak = Color::Hex(0xE8B23A);
      Point upper[] = {{r * 0.55f, r * 0.32f},
                       {r * 1.55f, r * 0.1f},
                       {r * 2.0f, -r * 0.25f},
                       {r * 1.75f, -r * 0.42f},
                       {r * 0.7f, -r * 0.25f}};
      // The beak goes on before the face slabs, which then cover its root and make it look fixed
      // behind the mask.
      ShapeKit::OutlinedPolygon(b, upper, beak, s.outline, kOutline);
      Point lower[] = {{r * 0.7f, -r * 0.25f}, {r * 1.55f, -r * 0.36f}, {r * 0.8f, -r * 0.55f}};
      ShapeKit::OutlinedPolygon(b, lower, ShapeKit::Shade(beak, 0.75f), s.outline, kOutline);
      b.SetColor(ShapeKit::Shade(beak, 0.6f));
      b.Line({r * 0.75f, -r * 0.26f}, {r * 1.7f, -r * 0.36f}, 0.014f);
      b.SetColor(s.outline);
      ShapeKit::CircleSlab(b, {0, 0}, r + kOutline, -r * 0.3f, r * 0.62f);
      b.SetColor(ShapeKit::Shade(m, 0.85f));
      // This slab ends 0.06r inside the outline slab at top and bottom, leaving a dark line along
      // both cut edges.
      ShapeKit::CircleSlab(b, {0, 0}, r, -r * 0.24f, r * 0.56f);
      b.SetColor(m);
      ShapeKit::CircleSlab(b, {r * 0.05f, 0}, r * 0.92f, -r * 0.1f, r * 0.5f);
      b.SetColor(Color::Hex(0x15131C));
      // The dark hole must lie under the eye, which has nearly the same centre.
      b.Ellipse({r * 0.5f, r * 0.14f}, 0.075f, 0.055f);
      Eye(b, s, r, true);
      return;
    }
    case MaskKind::kMenpo: {
      // A lacquered iron face guard over mouth and chin: a snarl of teeth and a moustache.
      const Color m = s.maskColor;
      b.SetColor(s.outline);
      b.Arc({0, 0}, 0, r + kOutline, -100, 100);
      b.SetColor(ShapeKit::Shade(m, 0.8f));
      b.Arc({0.004f, 0.004f}, 0, r - 0.004f, -97, 97);
      b.SetColor(m);
      b.Arc({0.02f, 0.0f}, 0, r * 0.86f, -80, 75);
      b.SetColor(Color::Hex(0xF2EEE6));
      b.Rectangle(r * 0.45f, -r * 0.5f, r * 0.45f, r * 0.14f);
      b.SetColor(s.outline);
      // Three thin lines at 0.56r, 0.68r and 0.8r divide the pale strip into four teeth.
      for (int i = 0; i < 3; ++i) {
        b.Rectangle(r * (0.56f + 0.12f * static_cast<float>(i)), -r * 0.5f, 0.008f, r * 0.14f);
      }
      b.SetColor(Color::Hex(0xEDE6D6));
      b.Triangle({r * 0.45f, -r * 0.22f}, {r * 0.98f, -r * 0.2f}, {r * 0.6f, -r * 0.4f});
      return;
    }
  }
}

// Paints the hair over the skull: spikes if the style has them, then the cap, fringe and shine,
// and lastly a topknot. The spikes come before the cap so that it buries their roots. Long hair
// and ponytails hang behind the head and are painted earlier, by Paint.
void HeadPainter::Hair(MeshBuilder& b, const FigureStyle& s, float r) {
  const float hr = r + 0.026f;
  const Color hair = s.hair;
  const Color dark = ShapeKit::Shade(hair, 0.75f);
  if (s.hairStyle == HairStyle::kSpiky) {
    // Spikes swept back, outlined as one mass.
    const float angles[] = {150, 122, 96, 70, 44};
    for (int pass = 0; pass < 2; ++pass) {
      // Growing the spikes in both width and length gives an outline around the whole group, with
      // no lines where they overlap.
      float grow = pass == 0 ? kOutline * 1.6f : 0;
      b.SetColor(pass == 0 ? s.outline : hair);
      for (float a : angles) {
        float rad = a * std::numbers::pi_v<float> / 180;
        Vec2 dir{std::cos(rad), std::sin(rad)};
        Vec2 side{-dir.y, dir.x};
        // Moving the tips back by a fixed 0.1 bends the otherwise radial spikes away from the
        // face.
        Vec2 tip = dir * (r * 1.55f + grow) + Vec2{-0.1f, 0.0f};
        b.Triangle(dir * r * 0.5f + side * (0.1f + grow), dir * r * 0.5f - side * (0.1f + grow),
                   tip);
      }
    }
  }
  b.SetColor(s.outline);
  // The hair is a slab across the top plus a wedge from 92 to 242 degrees down the back of the
  // head. The outline slab reaches 0.02r lower than the fill, which draws the hairline.
  ShapeKit::CircleSlab(b, {0, 0}, hr + kOutline, r * 0.18f, hr + kOutline);
  b.Arc({0, 0}, 0, hr + kOutline, 92, 150);
  b.SetColor(dark);
  b.Arc({0, 0}, 0, hr, 92, 150);
  b.SetColor(hair);
  ShapeKit::CircleSlab(b, {0, 0}, hr, r * 0.2f, hr);
  // Fringe over the brow.
  b.Triangle({r * 0.05f, r * 0.9f}, {r * 0.98f, r * 0.3f}, {r * 0.6f, r * 0.8f});
  b.Triangle({r * 0.1f, r * 0.75f}, {r * 0.55f, r * 0.18f}, {r * 0.5f, r * 0.7f});
  b.SetColor(ShapeKit::Tint(hair, 0.25f));
  b.Arc({0, 0}, r * 0.7f, r * 0.82f, 70, 50);
  if (s.hairStyle == HairStyle::kTopknot) {
    ShapeKit::Ball(b, {-r * 0.38f, r * 1.08f}, 0.09f, hair, s.outline, kOutline);
    b.SetColor(s.outfitAccent);
    b.Push();
    b.Translate(-r * 0.3f, r * 0.93f);
    b.Rotate(-25);
    b.Rectangle(-0.05f, -0.02f, 0.1f, 0.04f);
    b.Pop();
  }
}

// Paints the two loose ends of a knot, streaming back from `knot`. A scarfWave of 1 stretches them
// out behind; lower values let them hang. Callers paint the knot or cloth afterwards to cover the
// point where they start.
void HeadPainter::Tails(MeshBuilder& b, Vec2 knot, Color color, float length,
                        const FigurePose& pose) {
  for (int t = 0; t < 2; ++t) {
    std::vector<Point> pts;
    // The second tail droops more, which keeps the pair apart. With scarfWave 0 the first has
    // droop 0.9 and ends 0.55 of the length back and 0.69 down, apart from the ripple; with
    // scarfWave 1 that becomes 1.0 back and 0.15 down.
    float droop = (1 - pose.scarfWave) * (t == 0 ? 0.9f : 1.2f);
    for (int i = 0; i <= 6; ++i) {
      float f = static_cast<float>(i) / 6;
      // Phase counts double, so the ripple runs two whole waves while phase goes from 0 to 1 and
      // joins up at the wrap. It is multiplied by f below, which holds the knot end still.
      float wave = 0.035f * std::sin(kTau * (pose.phase * 2 + f * 0.8f + t * 0.3f));
      pts.push_back(knot + Vec2{-length * f * (1 - 0.5f * droop),
                                -length * f * (0.15f + 0.6f * droop) + wave * f - t * 0.05f * f});
    }
    ShapeKit::Ribbon(b, pts, 0.08f, 0.03f, color, ShapeKit::Shade(color, 0.8f));
  }
}

// Paints what is worn on top of the head, after hair and mask. Within each case the parts that
// stick out, such as horns, plumes and tails, come before the bowl or band that hides their roots.
void HeadPainter::Headgear(MeshBuilder& b, const FigureStyle& s, float r, const FigurePose& pose) {
  const Color c = s.headgearColor;
  switch (s.headgear) {
    // These kinds add nothing at this stage; hoods and wraps are painted whole by Hood, and a
    // topknot comes from the hair style.
    case HeadgearKind::kNone:
    case HeadgearKind::kTopknot:
    case HeadgearKind::kHood:
    case HeadgearKind::kDesertWrap:
      return;
    case HeadgearKind::kFeatherCrown: {
      // The band the feathers are tied into.
      b.SetColor(s.outline);
      // The band spans 0.36r to 0.68r, which covers the feather roots that Feathers places at
      // 0.6r.
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.03f, r * 0.36f, r * 0.68f);
      b.SetColor(s.outfitAccent);
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.014f, r * 0.4f, r * 0.64f);
      b.SetColor(ShapeKit::Tint(s.outfitAccent, 0.4f));
      b.Circle({r * 0.55f, r * 0.52f}, 0.035f);
      return;
    }
    case HeadgearKind::kTallCap: {
      // A tall lacquered cap leaning back, tied under the chin.
      Point cap[] = {{-r * 0.95f, r * 0.2f},
                     {r * 0.9f, r * 0.3f},
                     {r * 0.6f, r * 1.5f},
                     {-r * 0.2f, r * 2.4f},
                     {-r * 0.9f, r * 1.9f}};
      ShapeKit::OutlinedPolygon(b, cap, c, s.outline, kOutline);
      b.SetColor(ShapeKit::Tint(c, 0.18f));
      b.Quad({r * 0.1f, r * 0.4f}, {r * 0.6f, r * 0.45f}, {r * 0.35f, r * 1.5f},
             {-r * 0.1f, r * 1.9f});
      b.SetColor(s.outfitAccent);
      // The trim reuses the cap's two bottom corners, so changing the cap's outline means changing
      // these points too.
      b.Quad({-r * 0.95f, r * 0.2f}, {r * 0.9f, r * 0.3f}, {r * 0.86f, r * 0.5f},
             {-r * 0.92f, r * 0.42f});
      b.SetColor(s.outline);
      b.Line({-r * 0.2f, r * 0.2f}, {r * 0.3f, -r * 0.95f}, 0.014f);
      return;
    }
    case HeadgearKind::kKabuto: {
      // Neck guard of lacing rows, the bowl, then a golden crescent rising from the brow.
      for (int i = 2; i >= 0; --i) {
        // The loop counts down so that the lowest row, at -0.3r, goes first and each higher row
        // overlaps the one below it like plates.
        const float y = -r * 0.15f * static_cast<float>(i);
        Point guard[] = {{-r * 1.25f - 0.04f * i, y - r * 0.35f},
                         {r * 0.05f, y - r * 0.05f},
                         {r * 0.05f, y + r * 0.35f},
                         {-r * 1.1f, y + r * 0.25f}};
        ShapeKit::OutlinedPolygon(b, guard, i % 2 ? ShapeKit::Shade(c, 0.8f) : c, s.outline,
                                  kOutline);
        b.SetColor(s.outfitAccent);
        b.Line({-r * 1.15f - 0.04f * i, y - r * 0.2f}, {-r * 0.05f, y + r * 0.05f}, 0.014f);
      }
      b.SetColor(s.outline);
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.07f, r * 0.1f, r + 0.07f);
      b.SetColor(ShapeKit::Shade(c, 0.85f));
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.045f, r * 0.14f, r + 0.045f);
      b.SetColor(ShapeKit::Tint(c, 0.25f));
      b.Arc({0, 0}, r * 0.55f, r * 0.9f, 55, 80);
      b.SetColor(s.outline);
      // The brim goes over the lower edge of the bowl and hides where bowl and neck guard meet.
      b.RoundedRectangle(-r - 0.06f, r * 0.08f, 2 * r + 0.22f, 0.1f, 0.03f);
      b.SetColor(ShapeKit::Shade(c, 0.6f));
      b.RoundedRectangle(-r - 0.04f, r * 0.1f, 2 * r + 0.18f, 0.06f, 0.02f);
      const Color gold = Color::Hex(0xE8B93C);
      for (int side = 0; side < 2; ++side) {
        std::vector<Point> horn;
        for (int i = 0; i <= 8; ++i) {
          float f = static_cast<float>(i) / 8;
          float lean = side == 0 ? -0.55f : 0.55f;
          // The square term pulls against the lean, so the horns spread and then turn upright:
          // their tips end at 0.24r and 0.86r, where straight ones would reach -0.11r and 1.21r.
          horn.push_back({r * (0.55f + lean * f * 1.2f + 0.35f * f * f * (side == 0 ? 1 : -1)),
                          r * (0.45f + 2.0f * f)});
        }
        ShapeKit::Ribbon(b, horn, 0.11f, 0.03f, s.outline, s.outline);
        ShapeKit::Ribbon(b, horn, 0.07f, 0.012f, gold, ShapeKit::Tint(gold, 0.4f));
      }
      b.SetColor(s.outline);
      // This boss sits exactly on the shared starting point of both horns and covers the join.
      b.Circle({r * 0.55f, r * 0.45f}, 0.07f);
      b.SetColor(gold);
      b.Circle({r * 0.55f, r * 0.45f}, 0.05f);
      return;
    }
    case HeadgearKind::kPlumedHelmet: {
      // A tall plume streaming back from a spike on the crown.
      const Color plume = s.scarfColor;
      std::vector<Point> pts;
      for (int i = 0; i <= 8; ++i) {
        float f = static_cast<float>(i) / 8;
        // Multiplying by f keeps the plume still at the spike and lets it move most at the free
        // end.
        float sway = 0.04f * std::sin(kTau * (pose.phase + f * 0.6f)) * f;
        // Without sway, scarfWave 0 drops the plume's end to (-1.2r, 0.65r), while 1 streams it
        // out to (-2.6r, 1.85r).
        pts.push_back({-f * r * (1.2f + 1.4f * pose.scarfWave),
                       r * (1.35f + 0.9f * f - (1.6f - 1.2f * pose.scarfWave) * f * f) + sway});
      }
      ShapeKit::Ribbon(b, pts, 0.26f, 0.08f, s.outline, s.outline);
      ShapeKit::Ribbon(b, pts, 0.2f, 0.04f, plume, ShapeKit::Shade(plume, 0.7f));
      b.SetColor(s.outline);
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.06f, r * 0.05f, r + 0.06f);
      b.SetColor(ShapeKit::Shade(c, 0.8f));
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.04f, r * 0.09f, r + 0.04f);
      b.SetColor(c);
      ShapeKit::CircleSlab(b, {0.02f, 0.01f}, r + 0.02f, r * 0.12f, r + 0.02f);
      b.SetColor(ShapeKit::Tint(c, 0.35f));
      b.Arc({0, 0}, r * 0.6f, r * 0.88f, 60, 70);
      b.SetColor(s.outline);
      // The spike reaches 1.45r, past the plume's start at 1.35r, so it covers the root.
      b.Triangle({-r * 0.12f, r * 1.0f}, {r * 0.12f, r * 1.0f}, {0, r * 1.45f});
      b.SetColor(s.outfitAccent);
      b.Triangle({-r * 0.07f, r * 1.0f}, {r * 0.07f, r * 1.0f}, {0, r * 1.38f});
      b.SetColor(s.outline);
      b.RoundedRectangle(-r - 0.1f, r * 0.02f, 2 * r + 0.26f, 0.09f, 0.03f);
      b.SetColor(s.outfitAccent);
      b.RoundedRectangle(-r - 0.08f, r * 0.04f, 2 * r + 0.22f, 0.05f, 0.02f);
      return;
    }
    case HeadgearKind::kHeadband: {
      Tails(b, {-r * 0.92f, r * 0.42f}, c, 0.42f, pose);
      b.SetColor(s.outline);
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.03f, r * 0.22f, r * 0.58f);
      b.SetColor(c);
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.014f, r * 0.26f, r * 0.54f);
      b.SetColor(ShapeKit::Tint(c, 0.3f));
      b.Rectangle(r * 0.45f, r * 0.3f, r * 0.3f, r * 0.2f);
      // The knot comes last because it hides both the start of the tails and the back end of the
      // band.
      ShapeKit::Ball(b, {-r * 0.95f, r * 0.42f}, 0.05f, c, s.outline, kOutline * 0.8f);
      return;
    }
    case HeadgearKind::kStrawHat: {
      Point hat[] = {{-r * 2.0f, r * 0.42f}, {r * 2.0f, r * 0.3f}, {r * 0.1f, r * 1.6f}};
      ShapeKit::OutlinedPolygon(b, hat, c, s.outline, kOutline);
      b.SetColor(ShapeKit::Shade(c, 0.8f));
      // The two darker wedges meet just below the hat's peak and read as folds in the straw.
      b.Triangle({-r * 1.2f, r * 0.38f}, {-r * 0.5f, r * 0.36f}, {r * 0.1f, r * 1.5f});
      b.Triangle({r * 0.6f, r * 0.33f}, {r * 1.2f, r * 0.32f}, {r * 0.1f, r * 1.5f});
      b.SetColor(ShapeKit::Shade(c, 0.6f));
      b.Quad({-r * 2.0f, r * 0.42f}, {r * 2.0f, r * 0.3f}, {r * 1.9f, r * 0.24f},
             {-r * 1.9f, r * 0.35f});
      // Shade over the eyes under the brim.
      b.SetColor(Color::Black().WithAlpha(0.22f));
      // The eye lies at 0.1r, inside this translucent strip from 0.05r to 0.36r, so the shade has
      // to come after the face to darken it.
      ShapeKit::CircleSlab(b, {0, 0}, r, r * 0.05f, r * 0.36f);
      return;
    }
    case HeadgearKind::kHelmet:
    case HeadgearKind::kHornedHelmet: {
      const bool horned = s.headgear == HeadgearKind::kHornedHelmet;
      if (horned) {
        const Color horn = Color::Hex(0xE9DFC4);
        for (int side = 0; side < 2; ++side) {
          float x = side == 0 ? -r * 0.45f : r * 0.35f;
          float lean = side == 0 ? -0.12f : 0.14f;
          std::vector<Point> pts;
          for (int i = 0; i <= 6; ++i) {
            float f = static_cast<float>(i) / 6;
            // The horns start at 0.7r, inside the bowl painted next, and rise to 2.2r. The square
            // term makes each curve outward more strongly near its tip, one to the back and one to
            // the front.
            pts.push_back(
                {x + lean * f + 0.14f * f * f * (side == 0 ? -1 : 1), r * 0.7f + f * r * 1.5f});
          }
          ShapeKit::Ribbon(b, pts, 0.17f, 0.02f, s.outline, s.outline);
          ShapeKit::Ribbon(b, pts, 0.12f, 0.005f, horn, Color::Hex(0xB8A57A));
        }
      }
      b.SetColor(s.outline);
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.06f, r * 0.05f, r + 0.06f);
      // The wedge from 150 to 225 degrees extends the helmet down over the back of the head.
      b.Arc({0, 0}, 0, r + 0.06f, 150, 75);
      b.SetColor(ShapeKit::Shade(c, 0.8f));
      b.Arc({0, 0}, 0, r + 0.035f, 150, 75);
      b.SetColor(c);
      ShapeKit::CircleSlab(b, {0, 0}, r + 0.035f, r * 0.08f, r + 0.035f);
      b.SetColor(ShapeKit::Tint(c, 0.35f));
      b.Arc({0, 0}, r * 0.6f, r * 0.85f, 60, 70);
      // Brim and crest.
      b.SetColor(s.outline);
      b.RoundedRectangle(-r - 0.08f, r * 0.0f, 2 * r + 0.2f, 0.09f, 0.03f);
      b.SetColor(ShapeKit::Shade(c, 0.7f));
      b.RoundedRectangle(-r - 0.06f, r * 0.0f + 0.02f, 2 * r + 0.16f, 0.05f, 0.02f);
      b.SetColor(horned ? s.outfitAccent : ShapeKit::Tint(c, 0.2f));
      b.Circle({r * 0.55f, r * 0.45f}, 0.055f);
      return;
    }
  }
}

void HeadPainter::Hood(MeshBuilder& b, const FigureStyle& s, float r, const FigurePose& pose) {
  const Color c = s.headgearColor;
  // Knot tails at the back of the hood.
  Tails(b, {-r * 0.9f, r * 0.25f}, ShapeKit::Shade(c, 0.9f), 0.32f, pose);
  // A full ball of cloth takes the place of skin, ear and hair; the face is then added on top of
  // it.
  ShapeKit::Ball(b, {0, 0}, r + 0.02f, c, s.outline, kOutline);
  // These masks bring their own eye, so the slit is left out and just a fold behind the mask is
  // added.
  if (s.mask == MaskKind::kFullFace || s.mask == MaskKind::kDemon) {
    Mask(b, s, r);
    b.SetColor(ShapeKit::Shade(c, 0.7f));
    b.Arc({0, 0}, r * 0.72f, r * 0.84f, 120, 100);
    return;
  }
  // The eye slit shows the skin.
  b.SetColor(s.outline);
  // The dark slab extends 0.08r above and below the skin slab that follows, which frames the slit.
  // The eye at 0.1r falls within the skin part.
  FrontSlab(b, r + 0.01f, -r * 0.12f, r * 0.42f, -r * 0.05f);
  b.SetColor(s.skin);
  FrontSlab(b, r - 0.006f, -r * 0.04f, r * 0.34f, r * 0.0f);
  Eye(b, s, r, true);
  // A lower mask in the same colour as the hood would not stand out, so it is skipped. Otherwise
  // it fills the front up to the slit's lower edge at -0.12r.
  if (s.mask == MaskKind::kLowerFace && !(s.maskColor == c)) {
    b.SetColor(s.maskColor);
    FrontSlab(b, r + 0.005f, -r * 0.85f, -r * 0.12f, -r * 0.2f);
  }
  // Cloth fold.
  b.SetColor(ShapeKit::Shade(c, 0.7f));
  b.Arc({0, 0}, r * 0.72f, r * 0.84f, 100, 110);
  b.SetColor(ShapeKit::Tint(c, 0.18f));
  b.Arc({0, 0}, r * 0.62f, r * 0.74f, 60, 60);
  if (s.headgear == HeadgearKind::kDesertWrap) {
    // Bands of the wrap wound over the crown and a loose end at the back.
    b.SetColor(ShapeKit::Shade(c, 0.78f));
    for (int i = 0; i < 3; ++i) {
      float y = r * (0.5f + 0.16f * static_cast<float>(i));
      // Higher bands end sooner at the front, at 0.8r, 0.64r and 0.48r, following the narrowing
      // crown.
      b.Line({-r * 0.85f, y - 0.03f}, {r * 0.8f * (1 - 0.2f * i), y + 0.05f}, 0.03f);
    }
    b.SetColor(ShapeKit::Tint(c, 0.25f));
    b.Line({-r * 0.7f, r * 0.48f}, {r * 0.6f, r * 0.56f}, 0.012f);
  }
}

void HeadPainter::Feathers(MeshBuilder& b, const FigureStyle& s, float r, const FigurePose& pose) {
  // Long feathers fanned up and back from the crown, swaying a little.
  const Color f = s.headgearColor;
  for (int i = 0; i < 5; ++i) {
    // t runs from 0 to 1 across the five feathers and spreads them from 100 to 162 degrees, from
    // nearly upright to well back.
    const float t = static_cast<float>(i) / 4;
    const float a = (100 + 62 * t) * std::numbers::pi_v<float> / 180;
    // Shifting the phase by t makes the sway pass through the fan as a ripple instead of moving
    // the feathers together.
    const float sway = 0.05f * std::sin(kTau * (pose.phase + t * 0.3f));
    // The roots stay within a narrow span near the crown, where the headband can cover them.
    const Vec2 base{r * 0.2f * std::cos(a), r * 0.6f};
    // Length peaks near t = 0.35: the second feather measures 2.53r and the rearmost about 2.15r.
    const float len = r * (2.6f - 0.7f * std::abs(t - 0.35f));
    const Vec2 dir{std::cos(a) + sway, std::sin(a)};
    std::vector<Point> pts;
    for (int k = 0; k <= 5; ++k) {
      float g = static_cast<float>(k) / 5;
      // The offset grows with the square of g, so the feather leaves the crown straight and its
      // tip bends back by 0.06.
      pts.push_back(base + dir * (len * g) + Vec2{-0.06f * g * g, 0});
    }
    ShapeKit::Ribbon(b, pts, 0.09f, 0.16f, s.outline, s.outline);
    ShapeKit::Ribbon(b, pts, 0.05f, 0.12f, i % 2 ? f : ShapeKit::Shade(f, 0.85f),
                     ShapeKit::Tint(f, 0.3f));
    b.SetColor(s.outfitAccent);
    b.Circle(pts.back(), 0.045f);
  }
}

}  // namespace dash::game::art
