/*
 * Paints what a figure carries on its back into a mesh builder, picking one painter by the style's
 * gear kind. Each painter places its piece relative to the chest through TorsoFrame, so the gear
 * leans with the spine, and takes its colours mostly from the style. Movement comes from the
 * pose's phase through sines that complete whole cycles as it goes from 0 to 1, so a loop closes
 * without a jump. Shapes are layered back to front, so the order of the calls decides what covers
 * what.
 */
#include "game/art/back_gear_painter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kOutline = 0.026f;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kRad = std::numbers::pi_v<float> / 180;

// The torso's frame: `up` along the spine, `fwd` towards the figure's front.
struct Frame {
  Vec2 up, fwd;
  // Turns offsets in torso units into a point: negative `x` is behind the back, positive `y` is
  // towards the head.
  Vec2 at(Vec2 origin, float x, float y) const { return origin + fwd * x + up * y; }
};

// At 0 degrees `up` is (0, 1) and `fwd` is (1, 0). At 90 degrees `up` is (1, 0) and `fwd` is (0,
// -1), so a positive angle leans the figure forward.
Frame TorsoFrame(const FigureSkeleton& k) {
  const float a = k.torsoDeg * kRad;
  const Vec2 up{std::sin(a), std::cos(a)};
  return {up, {up.y, -up.x}};
}

void Cage(MeshBuilder& b, const FigureStyle& s, const FigureSkeleton& k, const FigurePose& p) {
  const Frame f = TorsoFrame(k);
  const Vec2 c = f.at(k.chest, -0.44f, 0.04f);
  const Color bamboo = s.backGearColor;
  b.Push();
  b.Translate(c.x, c.y);
  // The builder turns counter-clockwise for positive angles while the torso leans clockwise, hence
  // the minus sign.
  b.Rotate(-k.torsoDeg);
  const float w = 0.32f, h = 0.38f;
  // The dark inside, the caged bird, then the bars over it.
  b.SetColor(s.outline);
  // Outlines here are the same shape drawn larger by `kOutline` and then covered by the fill, so
  // they must come first.
  b.RoundedRectangle(-w - kOutline, -h - kOutline, 2 * (w + kOutline), 2 * h + kOutline, 0.06f);
  b.Circle({0, 0.0f}, w + kOutline);
  b.SetColor(Color::Hex(0xE9DDBF));
  b.RoundedRectangle(-w, -h, 2 * w, 2 * h - 0.02f, 0.05f);
  b.Circle({0, 0.0f}, w);
  b.SetColor(Color::Hex(0xC9B98F));
  b.Rectangle(-w, -h, 2 * w, h * 0.5f);
  // The bird bobs by 0.02 twice per cycle. Every part of it adds the same `hop`, or the eye and
  // beak would slide over the body.
  const float hop = 0.02f * std::sin(kTau * p.phase * 2);
  ShapeKit::Ball(b, {0.02f, -0.14f + hop}, 0.15f, Color::Hex(0x2E2E38), s.outline, 0.018f);
  b.SetColor(Color::Hex(0xE8B23A));
  b.Triangle({0.15f, -0.11f + hop}, {0.25f, -0.15f + hop}, {0.15f, -0.18f + hop});
  b.SetColor(Color::White());
  b.Circle({0.09f, -0.09f + hop}, 0.03f);
  b.SetColor(Color::Hex(0xD7263D));
  b.Circle({0.1f, -0.09f + hop}, 0.015f);
  b.SetColor(Color::Hex(0xC9A66B));
  b.Line({0.0f, 0.0f + hop}, {0.04f, 0.07f + hop}, 0.014f);
  b.SetColor(Color::Hex(0xFFE066));
  b.Circle({0.045f, 0.08f + hop}, 0.022f);
  b.SetColor(bamboo);
  for (int i = -2; i <= 2; ++i) {
    float x = w * 0.42f * static_cast<float>(i);
    // Ends each bar on the dome's circle: the middle one reaches 0.32, the outer ones at x = 0.27
    // only about 0.17. The max keeps the root valid if the spacing is ever widened beyond the
    // radius.
    float top = std::sqrt(std::max(0.0f, w * w - x * x));
    b.Line({x, -h}, {x, top}, 0.024f);
  }
  b.SetColor(ShapeKit::Shade(bamboo, 0.75f));
  b.Rectangle(-w, -h, 2 * w, 0.06f);
  b.Ring({0, 0}, w - 0.025f, w + 0.005f);
  b.SetColor(bamboo);
  b.Ring({0, w + 0.06f}, 0.035f, 0.06f);
  b.Pop();
  // The strap over the shoulder.
  b.SetColor(ShapeKit::Shade(bamboo, 0.6f));
  // Drawn after the Pop because these points are in the figure's frame, not the cage's turned one.
  b.Line(f.at(k.chest, -0.2f, 0.22f), f.at(k.chest, 0.12f, -0.2f), 0.045f);
}

// One wing seen from the side: an arm of coverts rising up and back from the shoulder to the wrist,
// and long flight feathers hanging from it, fanned back and down. `lift` turns the arm (degrees, 0
// level towards the back), `scale` sizes it.
void Wing(MeshBuilder& b, const FigureStyle& s, Vec2 root, float lift, float scale, Color color) {
  // A lift of 0 gives 180 degrees, straight back; a lift of 60 gives 120 degrees, which points up
  // and back.
  const float a = (180 - lift) * kRad;  // the arm points back (-x) and up
  const Vec2 arm{std::cos(a), std::sin(a)};
  const Vec2 wrist = root + arm * (0.85f * scale);
  const Color light = ShapeKit::Tint(color, 0.35f), dark = ShapeKit::Shade(color, 0.7f);
  // Flight feathers, longest at the wrist, hanging back and down from along the arm.
  const int feathers = 8;
  // All outlines go down in the first pass and all fills in the second, so no feather's outline
  // cuts across its neighbour's fill.
  for (int pass = 0; pass < 2; ++pass) {
    // Counting down paints the wrist feathers first, so those nearer the shoulder overlap them.
    for (int i = feathers - 1; i >= 0; --i) {
      const float t = static_cast<float>(i) / (feathers - 1);  // 0 at the shoulder, 1 at the wrist
      const Vec2 base = root + (wrist - root) * (0.25f + 0.75f * t);
      // Fans the feathers: at a lift of 60 the shoulder one hangs at 244 degrees, almost straight
      // down, and the wrist one at 202, mostly back. Lengths grow from 0.55 to 1.3 times the
      // scale.
      const float hang = (262 - 42 * t - lift * 0.3f) * kRad;
      const Vec2 dir{std::cos(hang), std::sin(hang)};
      const Vec2 side{-dir.y, dir.x};
      const float len = scale * (0.55f + 0.75f * t);
      const float w = scale * 0.1f;
      const Vec2 tip = base + dir * len;
      if (pass == 0) {
        // The corner order runs around the feather. The fill's polygon below uses the same order,
        // and each point here is pushed out by `kOutline`.
        Point o[] = {base + side * (w + kOutline),
                     base + dir * (len * 0.7f) + side * (w * 0.9f + kOutline), tip + dir * kOutline,
                     base - side * (w * 0.7f + kOutline)};
        b.SetColor(s.outline);
        b.ConvexPolygon(o);
      } else {
        Point f[] = {base + side * w, base + dir * (len * 0.7f) + side * (w * 0.9f), tip,
                     base - side * (w * 0.7f)};
        b.SetColor(i % 2 ? color : ShapeKit::Shade(color, 0.88f));
        b.ConvexPolygon(f);
        b.SetColor(light);
        b.Triangle(tip, base + dir * (len * 0.75f) + side * (w * 0.8f), base + dir * (len * 0.8f));
        b.SetColor(dark);
        b.Line(base + dir * (len * 0.1f), tip - dir * (len * 0.1f), 0.014f * scale);
      }
    }
  }
  // The arm of coverts over the feather roots.
  ShapeKit::Limb(b, root, wrist, 0.16f * scale, 0.09f * scale, color, s.outline, kOutline);
  b.SetColor(light);
  for (int i = 0; i < 4; ++i) {
    const float t = 0.2f + 0.2f * static_cast<float>(i);
    const Vec2 at = root + (wrist - root) * t + Vec2{0, -0.06f * scale};
    b.Ellipse(at, 0.09f * scale, 0.05f * scale);
  }
  b.SetColor(s.outfitAccent);
  b.Circle(wrist, 0.05f * scale);
}

void Wings(MeshBuilder& b, const FigureStyle& s, const FigureSkeleton& k, const FigurePose& p) {
  const Frame f = TorsoFrame(k);
  const Vec2 root = f.at(k.chest, -0.14f, 0.16f);
  // Swings 7 degrees either way, twice per cycle. It is added to the far wing and taken from the
  // near one, so the two move against each other.
  const float beat = 7 * std::sin(kTau * p.phase * 2);
  // The far wing a little higher and darker, the near wing over it.
  Wing(b, s, root + Vec2{0.08f, 0.06f}, 78 + beat - k.torsoDeg * 0.4f, 0.95f,
       ShapeKit::Shade(s.backGearColor, 0.75f));
  Wing(b, s, root, 60 - beat - k.torsoDeg * 0.4f, 1.05f, s.backGearColor);
}

void Quiver(MeshBuilder& b, const FigureStyle& s, const FigureSkeleton& k) {
  const Frame f = TorsoFrame(k);
  const Vec2 bottom = f.at(k.chest, -0.36f, -0.34f), top = f.at(k.chest, -0.04f, 0.4f);
  // Unit vector along the case. The two ends are fixed offsets about 0.81 apart, so the division
  // never meets a zero length.
  const Vec2 d = (top - bottom) / std::hypot(top.x - bottom.x, top.y - bottom.y);
  const Vec2 side{-d.y, d.x};
  // Fletched arrows poking out, then the leather case.
  for (int i = -1; i <= 1; ++i) {
    const Vec2 base = top + side * (0.05f * static_cast<float>(i));
    // The outer arrows leave the mouth 0.05 from the middle one and end 0.09 away, which spreads
    // the bundle.
    const Vec2 end = base + d * 0.24f + side * (0.04f * static_cast<float>(i));
    b.SetColor(s.outline);
    b.Line(base, end, 0.03f);
    b.SetColor(i == 0 ? Color::White() : s.outfitAccent);
    b.Triangle(end, end - d * 0.14f + side * 0.05f, end - d * 0.14f - side * 0.05f);
  }
  // Painted over the arrows so that their lower ends disappear into the case.
  ShapeKit::Limb(b, bottom, top, 0.1f, 0.12f, s.backGearColor, s.outline, kOutline);
  b.SetColor(s.outfitAccent);
  b.Line(top - d * 0.04f + side * 0.12f, top - d * 0.04f - side * 0.12f, 0.05f);
  b.Line(bottom + d * 0.12f + side * 0.1f, bottom + d * 0.12f - side * 0.1f, 0.04f);
}

void GiantSeal(MeshBuilder& b, const FigureStyle& s, const FigureSkeleton& k, const FigurePose& p) {
  const Frame f = TorsoFrame(k);
  const Vec2 c = f.at(k.chest, -0.34f, 0.36f);
  const Color stone = s.backGearColor;
  const float r = 0.78f;
  b.Push();
  b.Translate(c.x, c.y);
  // Follows only half of the torso's lean, plus a fixed tilt of 8: a lean of 20 degrees gives -2.
  b.Rotate(-k.torsoDeg * 0.5f + 8);
  b.SetColor(s.outline);
  b.Circle({0, 0}, r + kOutline * 1.5f);
  b.SetColor(ShapeKit::Shade(stone, 0.72f));
  b.Circle({0, 0}, r);
  b.SetColor(stone);
  b.Circle({0.03f, 0.03f}, r * 0.93f);
  b.SetColor(ShapeKit::Shade(stone, 0.8f));
  b.Ring({0, 0}, r * 0.7f, r * 0.78f);
  b.Ring({0, 0}, r * 0.3f, r * 0.36f);
  // Carved runes between the rings, softly lit, turning slowly with the figure's breath.
  const Color rune = ShapeKit::Tint(s.slashColor, 0.2f);
  // The runes' opacity moves between 0.3 and 0.8 once per cycle. Their places do not depend on the
  // phase.
  const float glow = 0.55f + 0.25f * std::sin(kTau * p.phase);
  for (int i = 0; i < 8; ++i) {
    // The eight runes sit 45 degrees apart from 22 to 337, at 0.53 of the radius, in the gap
    // between the rings at 0.36 and 0.7.
    const float a = (static_cast<float>(i) * 45 + 22) * kRad;
    const Vec2 at{r * 0.53f * std::cos(a), r * 0.53f * std::sin(a)};
    b.SetColor(rune.WithAlpha(glow));
    b.Push();
    b.Translate(at.x, at.y);
    // Turning by the same angle points each rune's own x axis outwards from the centre.
    b.Rotate(static_cast<float>(i) * 45 + 22);
    b.Rectangle(-0.025f, -0.08f, 0.05f, 0.16f);
    // Odd and even runes carry their crossbar on different sides of the middle, which gives two
    // alternating signs.
    b.Rectangle(-0.07f, i % 2 ? 0.02f : -0.06f, 0.14f, 0.04f);
    b.Pop();
  }
  b.SetColor(rune.WithAlpha(glow));
  b.Star({0, 0}, 4, r * 0.26f, r * 0.09f, 45);
  b.SetColor(s.outfitAccent);
  b.Circle({0, 0}, 0.05f);
  // Chips and a crack in the old stone.
  b.SetColor(ShapeKit::Shade(stone, 0.6f));
  Point crack[] = {{r * 0.62f, r * 0.5f}, {r * 0.5f, r * 0.38f}, {r * 0.56f, r * 0.24f}};
  b.Polyline(crack, 0.018f);
  b.Pop();
  // The rope that holds it on.
  b.SetColor(ShapeKit::Shade(s.outfitAccent, 0.8f));
  b.Line(f.at(k.chest, -0.15f, 0.25f), f.at(k.chest, 0.15f, -0.18f), 0.05f);
}

void Banner(MeshBuilder& b, const FigureStyle& s, const FigureSkeleton& k, const FigurePose& p) {
  const Frame f = TorsoFrame(k);
  const Vec2 foot = f.at(k.chest, -0.28f, -0.3f);
  const Vec2 top = f.at(k.chest, -0.34f, 1.55f);
  const Vec2 d = (top - foot) / std::hypot(top.x - foot.x, top.y - foot.y);
  const Vec2 back{-d.y, d.x};  // points away from the figure's front
  // The flag hangs from a crossbar at the pole's top and ripples back.
  const float w = 0.5f, h = 1.05f;
  const Vec2 bar = top - d * 0.06f;
  b.SetColor(s.outline);
  b.Line(foot, top + d * 0.08f, 0.07f);
  b.SetColor(Color::Hex(0x3A2A1E));
  b.Line(foot, top + d * 0.06f, 0.04f);
  const float ripple = 0.04f * std::sin(kTau * p.phase * 2);
  // Corners run from the pole out, down and back. The two on the pole stay put, while the ripple
  // moves the upper free one along the pole and the lower one outwards. The outline and hem below
  // pick corners by index, so keep this order.
  Point flag[] = {bar, bar + back * w + d * ripple, bar + back * (w + ripple) - d * h, bar - d * h};
  b.SetColor(s.outline);
  {
    // Pushes the flag out by `kOutline` above, below and at the free edge, but not past the pole
    // side.
    Point grow[] = {flag[0] + d * kOutline, flag[1] + d * kOutline + back * kOutline,
                    flag[2] + back * kOutline - d * kOutline, flag[3] - d * kOutline};
    b.ConvexPolygon(grow);
  }
  b.SetColor(s.backGearColor);
  b.ConvexPolygon(flag);
  b.SetColor(ShapeKit::Shade(s.backGearColor, 0.8f));
  b.Quad(flag[0], flag[0] + back * 0.08f, flag[3] + back * 0.08f, flag[3]);
  const Vec2 mid = bar + back * (w * 0.52f) - d * (h * 0.45f);
  b.SetColor(s.outfitAccent);
  b.Circle(mid, 0.17f);
  b.SetColor(s.backGearColor);
  b.Circle(mid, 0.1f);
  b.SetColor(s.outfitAccent);
  b.Circle(mid, 0.05f);
  b.SetColor(s.outline);
  // The crossbar goes last so that it covers the flag's top edge.
  b.Line(bar - back * 0.04f, bar + back * (w + 0.06f), 0.05f);
}

}  // namespace

// Call it where the gear should sit in the figure's layering, since it appends straight to the
// shared builder. Pushed transforms are popped again, so the caller's frame is unchanged
// afterwards. `kNone` adds nothing.
void BackGearPainter::Paint(MeshBuilder& b, const FigureStyle& s, const FigureSkeleton& k,
                            const FigurePose& p) {
  switch (s.backGear) {
    case BackGearKind::kNone:
      return;
    case BackGearKind::kBirdCage:
      Cage(b, s, k, p);
      return;
    case BackGearKind::kWings:
      Wings(b, s, k, p);
      return;
    case BackGearKind::kQuiver:
      Quiver(b, s, k);
      return;
    case BackGearKind::kGiantSeal:
      GiantSeal(b, s, k, p);
      return;
    case BackGearKind::kBanner:
      Banner(b, s, k, p);
      return;
  }
}

}  // namespace dash::game::art
