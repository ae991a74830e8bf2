/*
 * Draws the interface's faces as vector meshes and assembles them into canvas objects. The sprite
 * functions first raise too small a size to a minimum, then stack shapes back to front in one
 * MeshBuilder, mostly shadow, ink outline, body and gloss, so the order of the calls is the order
 * of the layers. The widget functions create an object with a RectTransform, draw a sprite for
 * that same size, and put it in an Image. Children that callers must reach later come back through
 * optional pointers. Nothing is cached: each call builds its mesh anew.
 */
#include "game/art/ui_style.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

MeshBuilder Builder() {
  MeshBuilder b;
  b.SetDetailScale(1.5f);  // canvas units are about one pixel
  return b;
}

// A rounded rectangle filled top to bottom with two colours.
void RoundedGradient(MeshBuilder& b, float x, float y, float w, float h, float r, Color bottom,
                     Color top) {
  // The radius is held to half the shorter side so that the middle strip, h - 2r high, can't turn
  // negative: with h 40 a radius of 28 becomes 20 and the strip 0 high instead of -16. The layers
  // follow in order: a base in the halfway colour, which stays visible only at the sides, then the
  // gradient strip, then a solid cap at the top and one at the bottom.
  r = std::min({r, w / 2, h / 2});
  b.SetColor(Color::Lerp(bottom, top, 0.5f));
  b.RoundedRectangle(x, y, w, h, r);
  b.VerticalGradient(x + r * 0.3f, y + r, w - r * 0.6f, h - 2 * r, bottom, top);
  b.SetColor(top);
  b.RoundedRectangle(x + r * 0.3f, y + h - r * 2, w - r * 0.6f, r * 2, r);
  b.SetColor(bottom);
  b.RoundedRectangle(x + r * 0.3f, y, w - r * 0.6f, r * 2, r);
}

// Common start of the widgets below. The object has only its RectTransform so far; the caller adds
// the Image and whatever else it needs.
GameObject& Widget(Runtime& rt, Transform& parent, const char* name, Vec2 anchor, Vec2 at,
                   Vec2 size) {
  GameObject& o = rt.CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Anchor(anchor).At(at).Size(size);
  return o;
}

}  // namespace

Sprite UiStyle::Panel(Vec2 size, Color body, float r) {
  // The floor of 4 also protects the next line: it keeps the upper bound of the clamp, half the
  // shorter side minus 2, at 0 or more, and std::clamp is undefined when its upper bound is below
  // its lower one.
  const float w = std::max(size.x, 4.0f), h = std::max(size.y, 4.0f);
  r = std::clamp(r, 0.0f, std::min(w, h) / 2 - 2);
  // Both grow with the panel and then stop: a 200 by 100 panel gets a drop of 4 and a rim of 3, a
  // 600 by 400 one the limits of 10 and 5.
  const float drop = std::min(10.0f, h * 0.04f), rim = std::min(5.0f, std::min(w, h) * 0.03f);
  MeshBuilder b = Builder();
  b.SetColor(Color::Black().WithAlpha(0.35f));
  // The shadow takes the bottom of the rectangle and the panel itself is lifted by drop, each h -
  // drop high, so the two together fill exactly w by h and nothing sticks out of the asked size.
  b.RoundedRectangle(drop * 0.5f, 0, w - drop, h - drop, r);
  b.SetColor(kInk);
  b.RoundedRectangle(0, drop, w, h - drop, r);
  // The body is inset by the rim on all four sides, and its radius is smaller by the same amount
  // so that the ink outline keeps an even width round the corners.
  RoundedGradient(b, rim, drop + rim, w - 2 * rim, h - drop - 2 * rim, r - rim,
                  ShapeKit::Shade(body, 0.85f), ShapeKit::Tint(body, 0.12f));
  // A lit band along the top and a faint inner line.
  b.SetColor(Color::White().WithAlpha(0.08f));
  // The band hangs two rims below the top edge and takes 18% of the height up to 60 units: on a
  // panel 400 high with a rim of 5 it runs from 330 to 390. Its radius is floored at 0 because a
  // nearly square-cornered panel may have r below two rims.
  b.RoundedRectangle(rim * 2, h - rim * 2 - std::min(h * 0.18f, 60.0f), w - rim * 4,
                     std::min(h * 0.18f, 60.0f), std::max(0.0f, r - rim * 2));
  b.SetColor(Color::White().WithAlpha(0.1f));
  Point edge[] = {{rim * 2 + r * 0.4f, drop + rim * 2}, {w - rim * 2 - r * 0.4f, drop + rim * 2}};
  b.Polyline(edge, 2);
  return MakeSprite(b.Build());
}

// Drawn round the origin, unlike the other faces, which start at their lower left corner. Shadow
// and ink are circles of 0.94 R moved 0.06 R down and up, so the pair spans exactly -R to R in
// height.
Sprite UiStyle::RoundButton(float d, Color body) {
  d = std::max(d, 8.0f);
  const float R = d / 2;
  MeshBuilder b = Builder();
  b.SetColor(Color::Black().WithAlpha(0.35f));
  b.Circle({0, -R * 0.06f}, R * 0.94f);
  b.SetColor(kInk);
  b.Circle({0, R * 0.06f}, R * 0.94f);
  b.SetColor(ShapeKit::Shade(body, 0.72f));
  b.Circle({0, R * 0.06f}, R * 0.84f);
  // The bright face is smaller than the dark disc under it and sits higher, which leaves a thick
  // dark lip below, 0.14 R (from -0.78 R to -0.64 R), and only 0.02 R above. That uneven edge
  // makes the button look raised.
  b.CircleGradient({0, R * 0.12f}, R * 0.76f, ShapeKit::Tint(body, 0.2f), body);
  b.SetColor(Color::White().WithAlpha(0.28f));
  b.Ellipse({0, R * 0.5f}, R * 0.5f, R * 0.2f);
  return MakeSprite(b.Build());
}

Sprite UiStyle::PillButton(Vec2 size, Color body) {
  const float w = std::max(size.x, 8.0f), h = std::max(size.y, 8.0f);
  // Everything derives from the height alone, so buttons of one height match whatever their width:
  // at 100 high the radius is 32, the drop 8 and the rim 6. The rim's floor of 2 takes over below
  // about 33 units.
  const float r = h * 0.32f, drop = h * 0.08f, rim = std::max(2.0f, h * 0.06f);
  MeshBuilder b = Builder();
  b.SetColor(Color::Black().WithAlpha(0.35f));
  b.RoundedRectangle(drop * 0.5f, 0, w - drop, h - drop, r);
  b.SetColor(kInk);
  b.RoundedRectangle(0, drop, w, h - drop, r);
  b.SetColor(ShapeKit::Shade(body, 0.7f));
  b.RoundedRectangle(rim, drop + rim, w - 2 * rim, h - drop - 2 * rim, r - rim);
  // The face ends at the same top as the dark layer beneath, h - rim, but starts 1.2 rims higher.
  // At 100 high the dark layer runs from 14 to 94 and the face from 21.2 to 94, leaving a lip of
  // 7.2 at the bottom.
  RoundedGradient(b, rim, drop + rim * 2.2f, w - 2 * rim, h - drop - rim * 3.2f, r - rim, body,
                  ShapeKit::Tint(body, 0.2f));
  b.SetColor(Color::White().WithAlpha(0.22f));
  b.RoundedRectangle(rim * 3, h - rim * 2 - (h - drop) * 0.22f, w - rim * 6, (h - drop) * 0.2f,
                     (h - drop) * 0.1f);
  return MakeSprite(b.Build());
}

Sprite UiStyle::BarTrough(Vec2 size) {
  const float w = std::max(size.x, 8.0f), h = std::max(size.y, 4.0f);
  MeshBuilder b = Builder();
  b.SetColor(kInk);
  b.RoundedRectangle(0, 0, w, h, h / 2);
  b.SetColor(Color::Hex(0x3A2F4A));
  // The border is 12% of the height on every side. HealthBar insets its fill by 14%, just inside
  // this, so change the two together.
  b.RoundedRectangle(h * 0.12f, h * 0.12f, w - h * 0.24f, h * 0.76f, h * 0.38f);
  b.SetColor(Color::Black().WithAlpha(0.3f));
  // The shade covers the upper half of the hollow and ends at its top edge, 0.88 h, so that the
  // trough looks sunken.
  b.RoundedRectangle(h * 0.12f, h * 0.5f, w - h * 0.24f, h * 0.38f, h * 0.19f);
  return MakeSprite(b.Build());
}

Sprite UiStyle::BarFill(Vec2 size, Color fill) {
  const float w = std::max(size.x, 8.0f), h = std::max(size.y, 4.0f);
  MeshBuilder b = Builder();
  RoundedGradient(b, 0, 0, w, h, h / 2, ShapeKit::Shade(fill, 0.75f), ShapeKit::Tint(fill, 0.15f));
  b.SetColor(Color::White().WithAlpha(0.35f));
  // A bar short for its height would give the gloss a negative width: 8 by 20 makes 8 - 12 = -4,
  // which becomes 0.
  b.RoundedRectangle(h * 0.3f, h * 0.58f, std::max(0.0f, w - h * 0.6f), h * 0.2f, h * 0.1f);
  return MakeSprite(b.Build());
}

Sprite UiStyle::Ribbon(Vec2 size, Color body) {
  const float w = std::max(size.x, 40.0f), h = std::max(size.y, 10.0f);
  const float tail = h * 0.6f;
  MeshBuilder b = Builder();
  const Color dark = ShapeKit::Shade(body, 0.6f);
  // Notched tails behind the band.
  auto tailShape = [&](float x0, float x1, float y0, float y1, float notchX) {
    // Three triangles fan out from the notch point and cover the whole box but the wedge on the x0
    // side, which becomes the cut. So x0 must be the outer edge; the right tail passes its x
    // values swapped to mirror the shape.
    Point a{x0, y0}, bb{x1, y0}, c{x1, y1}, d{x0, y1}, n{notchX, (y0 + y1) / 2};
    b.Triangle(n, a, bb);
    b.Triangle(n, bb, c);
    b.Triangle(n, c, d);
  };
  for (int side = 0; side < 2; ++side) {
    // Each tail is 1.6 times as wide as the band's margin, so its inner part lies hidden under the
    // band: at 100 high a tail spans 96 units and the band starts at 60.
    const float x0 = side == 0 ? 0 : w - tail * 1.6f, x1 = x0 + tail * 1.6f;
    const bool left = side == 0;
    b.SetColor(kInk);
    if (left) {
      tailShape(x0, x1, h * 0.02f, h * 0.72f, x0 + tail * 0.5f);
    } else {
      tailShape(x1, x0, h * 0.02f, h * 0.72f, x1 - tail * 0.5f);
    }
    b.SetColor(dark);
    if (left) {
      // The dark fill leaves 4 units of ink at the outer, lower and upper edges and moves the
      // notch 3 deeper. The inner edge needs less care, as the band covers it.
      tailShape(x0 + 4, x1 - 2, h * 0.02f + 4, h * 0.72f - 4, x0 + tail * 0.5f + 3);
    } else {
      tailShape(x1 - 4, x0 + 2, h * 0.02f + 4, h * 0.72f - 4, x1 - tail * 0.5f - 3);
    }
  }
  b.SetColor(kInk);
  // The band is w minus 1.2 h wide and its coloured face 8 less, so the ribbon needs a width above
  // 1.2 h + 8.
  b.RoundedRectangle(tail, h * 0.2f, w - 2 * tail, h * 0.8f, h * 0.12f);
  RoundedGradient(b, tail + 4, h * 0.2f + 4, w - 2 * tail - 8, h * 0.8f - 8, h * 0.1f,
                  ShapeKit::Shade(body, 0.85f), ShapeKit::Tint(body, 0.15f));
  return MakeSprite(b.Build());
}

Sprite UiStyle::BossTimerTrough(Vec2 size) {
  const float w = std::max(size.x, 24.0f), h = std::max(size.y, 8.0f);
  // The bar runs the middle of the height; a gold hourglass medallion as tall as the sprite caps
  // its left end. Everything stays inside w x h so an Image of that size shows it unstretched.
  const float y0 = h * 0.18f, bh = h * 0.64f, x0 = h * 0.5f;
  MeshBuilder b = Builder();
  b.SetColor(Color::Black().WithAlpha(0.35f));
  b.RoundedRectangle(x0, y0 - h * 0.08f, w - x0, bh, bh / 2);
  b.SetColor(kInk);
  b.RoundedRectangle(x0, y0, w - x0, bh, bh / 2);
  b.SetColor(ShapeKit::Shade(kGold, 0.8f));
  b.RoundedRectangle(x0 + bh * 0.1f, y0 + bh * 0.1f, w - x0 - bh * 0.2f, bh * 0.8f, bh * 0.4f);
  b.SetColor(Color::Hex(0x2A1620));
  // The hollow is 22% of the bar's height in from the edge, which leaves 56% for its own height.
  // BossTimerBar repeats 0.64, 0.22 and 0.56 to place the fill, so these numbers must change in
  // both places.
  b.RoundedRectangle(x0 + bh * 0.22f, y0 + bh * 0.22f, w - x0 - bh * 0.44f, bh * 0.56f, bh * 0.28f);
  b.SetColor(Color::Black().WithAlpha(0.35f));
  b.RoundedRectangle(x0 + bh * 0.22f, y0 + bh * 0.5f, w - x0 - bh * 0.44f, bh * 0.28f, bh * 0.14f);
  const Vec2 c{h * 0.5f, h * 0.5f};
  const float r = h * 0.5f;
  b.SetColor(kInk);
  b.Circle(c, r);
  b.CircleGradient(c + Vec2{0, r * 0.06f}, r * 0.86f, ShapeKit::Tint(kGold, 0.35f),
                   ShapeKit::Shade(kGold, 0.8f));
  b.SetColor(Color::Hex(0x6E1E24));
  b.Circle(c, r * 0.64f);
  b.SetColor(kInk);
  b.Rectangle(c.x - r * 0.34f, c.y + r * 0.36f, r * 0.68f, r * 0.1f);
  b.Rectangle(c.x - r * 0.34f, c.y - r * 0.46f, r * 0.68f, r * 0.1f);
  b.SetColor(kCream);
  // The tips of the two glass halves pass each other by 0.04 r, so the hourglass has a joined neck
  // instead of two halves meeting in a single point.
  b.Triangle({c.x - r * 0.26f, c.y + r * 0.34f}, {c.x + r * 0.26f, c.y + r * 0.34f},
             {c.x, c.y - r * 0.02f});
  b.Triangle({c.x - r * 0.26f, c.y - r * 0.34f}, {c.x + r * 0.26f, c.y - r * 0.34f},
             {c.x, c.y + r * 0.02f});
  b.SetColor(kGold);
  b.Triangle({c.x - r * 0.16f, c.y - r * 0.34f}, {c.x + r * 0.16f, c.y - r * 0.34f},
             {c.x, c.y - r * 0.12f});
  b.SetColor(Color::White().WithAlpha(0.35f));
  b.Ellipse(c + Vec2{-r * 0.2f, r * 0.45f}, r * 0.35f, r * 0.14f);
  return MakeSprite(b.Build());
}

Sprite UiStyle::BossTimerFill(Vec2 size) {
  const float w = std::max(size.x, 8.0f), h = std::max(size.y, 4.0f);
  MeshBuilder b = Builder();
  const float r = h / 2;
  // Red at the empty end, gold at the full end, lighter on top.
  const Color red = Color::Hex(0xD8323A), orange = Color::Hex(0xF07A2A);
  const Color gold = Color::Hex(0xFFC93D);
  b.SetColor(red);
  // The solid circles make the round ends; the gradients between them begin and finish in the same
  // base colours.
  b.Circle({r, r}, r);
  b.SetColor(gold);
  b.Circle({w - r, r}, r);
  const float mid = r + (w - 2 * r) * 0.5f;
  // Corner colours go round from the lower left: lower left, lower right, upper right, upper left.
  // Two rectangles are needed to pass through orange, and both use the same orange at mid so no
  // seam shows. At 200 by 20 they run from 10 to 100 and from 100 to 190.
  b.RectangleGradient(r, 0, mid - r, h, ShapeKit::Shade(red, 0.85f), ShapeKit::Shade(orange, 0.85f),
                      orange, red);
  b.RectangleGradient(mid, 0, w - r - mid, h, ShapeKit::Shade(orange, 0.85f),
                      ShapeKit::Shade(gold, 0.85f), gold, orange);
  b.SetColor(Color::White().WithAlpha(0.4f));
  b.RoundedRectangle(h * 0.3f, h * 0.58f, std::max(0.0f, w - h * 0.6f), h * 0.2f, h * 0.1f);
  b.SetColor(Color::Black().WithAlpha(0.15f));
  b.RoundedRectangle(h * 0.2f, h * 0.06f, std::max(0.0f, w - h * 0.4f), h * 0.16f, h * 0.08f);
  return MakeSprite(b.Build());
}

Sprite UiStyle::ArrowSlot(float size, bool current) {
  const float s = std::max(size, 12.0f);
  const float r = s * 0.22f, rim = std::max(2.0f, s * 0.05f), drop = s * 0.05f;
  MeshBuilder b = Builder();
  b.SetColor(Color::Black().WithAlpha(0.35f));
  b.RoundedRectangle(0, 0, s, s - drop, r);
  b.SetColor(kInk);
  b.RoundedRectangle(0, drop, s, s - drop, r);
  // Only the coloured rim widens for the current slot; the outer size stays, so swapping the
  // sprite moves nothing. At 100 across the face is inset by 10 normally and by 13 when current.
  const float rimWidth = current ? rim * 1.6f : rim;
  b.SetColor(current ? kGold : Color::Hex(0x6B5E8C));
  b.RoundedRectangle(rim, drop + rim, s - 2 * rim, s - drop - 2 * rim, r - rim);
  const float in = rim + rimWidth;
  // The next slot keeps the dark face (its gold arrow must read) inside a thick gold rim.
  RoundedGradient(b, in, drop + in, s - 2 * in, s - drop - 2 * in, r - in, Color::Hex(0x241E36),
                  current ? Color::Hex(0x4A3D66) : Color::Hex(0x3E3560));
  b.SetColor(Color::White().WithAlpha(current ? 0.18f : 0.1f));
  b.RoundedRectangle(in + rim, s * 0.62f, s - 2 * (in + rim), s * 0.26f - rim, r * 0.5f);
  return MakeSprite(b.Build());
}

GameObject& UiStyle::PanelWidget(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                                 Color body) {
  GameObject& o = Widget(rt, parent, "Panel", anchor, at, size);
  auto& image = o.AddComponent<Image>();
  image.sprite = Panel(size, body);
  // The sprite is drawn for exactly this size, so it may fill the rectangle freely. Resizing the
  // object later stretches the rim and corners unless a new sprite is made.
  image.preserveAspect = false;
  return o;
}

GameObject& UiStyle::IconButton(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at,
                                float diameter, Sprite icon, Color body) {
  GameObject& o = Widget(rt, parent, "IconButton", anchor, at, {diameter, diameter});
  o.AddComponent<Image>().sprite = RoundButton(diameter, body);
  o.AddComponent<Button>();
  GameObject& face = rt.CreateObject("Icon", &o.transform());
  // A quarter of the diameter on each side leaves the icon half as wide as the button. The lift of
  // 3% matches the ink disc, whose centre is 0.06 R, or 0.03 diameters, above the middle.
  face.AddComponent<RectTransform>().Stretch(diameter * 0.25f).At({0, diameter * 0.03f});
  auto& image = face.AddComponent<Image>();
  image.sprite = std::move(icon);
  // Keeps the icon from taking presses meant for the button under it.
  image.raycastTarget = false;
  return o;
}

GameObject& UiStyle::CaptionButton(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                                   const std::string& caption, Color body) {
  GameObject& o = Widget(rt, parent, "CaptionButton", anchor, at, size);
  auto& image = o.AddComponent<Image>();
  image.sprite = PillButton(size, body);
  image.preserveAspect = false;
  o.AddComponent<Button>();
  GameObject& label = rt.CreateObject("Caption", &o.transform());
  // The pill's outline sits above its shadow, with its centre half the drop, 0.04 of the height,
  // above the middle; the caption is lifted by as much to look centred.
  label.AddComponent<RectTransform>().Stretch(6).At({0, size.y * 0.04f});
  auto& text = label.AddComponent<Text>(caption, size.y * 0.42f);
  text.bold = true;
  text.color = kCream;
  text.shadow = kInk.WithAlpha(0.7f);
  return o;
}

GameObject& UiStyle::ModalWidget(Runtime& rt, Transform& parent, const std::string& name, Vec2 size,
                                 const std::string& title, GameObject** window) {
  GameObject& veil = rt.CreateObject(name, &parent);
  veil.AddComponent<RectTransform>().Stretch();
  veil.AddComponent<Image>().color = Color::Black().WithAlpha(0.55f);
  GameObject& body = PanelWidget(rt, veil.transform(), {0.5f, 0.5f}, {0, 0}, size);
  // PanelWidget names its objects "Panel"; the new name tells the window from its ribbon, which
  // keeps that name.
  body.set_name("Window");
  GameObject& ribbon =
      PanelWidget(rt, body.transform(), {0.5f, 1}, {0, 34}, {size.x * 0.6f, 76}, kRed);
  GameObject& label =
      Widget(rt, ribbon.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {size.x * 0.6f, 60});
  auto& text = label.AddComponent<Text>(title, 40);
  text.bold = true;
  text.color = kCream;
  text.shadow = Color::Black().WithAlpha(0.55f);
  if (window) *window = &body;
  // Hidden last, with the whole tree built. Show the modal by activating the returned veil, which
  // carries the window with it, and put content in the window.
  veil.SetActive(false);
  return veil;
}

GameObject& UiStyle::HealthBar(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                               GameObject** fill) {
  GameObject& o = Widget(rt, parent, "HealthBar", anchor, at, size);
  auto& trough = o.AddComponent<Image>();
  trough.sprite = BarTrough(size);
  trough.preserveAspect = false;
  trough.raycastTarget = false;
  GameObject& f = rt.CreateObject("Fill", &o.transform());
  const float inset = size.y * 0.14f;
  auto& rect = f.AddComponent<RectTransform>();
  rect.Stretch(inset);
  // The pivot is at the left edge, so scaling in x pulls in the right end while the left one
  // stays.
  rect.pivot = {0, 0.5f};
  auto& image = f.AddComponent<Image>();
  image.sprite = BarFill({size.x - 2 * inset, size.y - 2 * inset});
  image.preserveAspect = false;
  image.raycastTarget = false;
  image.type = Image::Type::Filled;
  image.fillMethod = Image::FillMethod::Horizontal;
  if (fill) *fill = &f;
  return o;
}

GameObject& UiStyle::BossTimerBar(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                                  GameObject** fill) {
  GameObject& o = Widget(rt, parent, "BossTimerBar", anchor, at, size);
  auto& trough = o.AddComponent<Image>();
  trough.sprite = BossTimerTrough(size);
  trough.preserveAspect = false;
  trough.raycastTarget = false;
  // The fill runs inside the bar's rim, from just right of the medallion to the right end.
  const float h = std::max(size.y, 8.0f), bar = h * 0.64f;
  // The width ends where the trough's hollow does, 0.22 bars from the right. At 400 by 50 the bar
  // is 32, the fill starts at 46 and is 346.96 by 17.92.
  const float left = h * 0.92f, width = std::max(8.0f, size.x - left - bar * 0.22f);
  const float fillHeight = bar * 0.56f;
  GameObject& f = rt.CreateObject("Fill", &o.transform());
  auto& rect = f.AddComponent<RectTransform>();
  rect.Anchor({0, 0.5f}).At({left, 0}).Size({width, fillHeight});
  rect.pivot = {0, 0.5f};
  auto& image = f.AddComponent<Image>();
  image.sprite = BossTimerFill({width, fillHeight});
  image.preserveAspect = false;
  image.raycastTarget = false;
  if (fill) *fill = &f;
  return o;
}

GameObject& UiStyle::ArrowSlotWidget(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at,
                                     float size, Image** icon) {
  GameObject& o = Widget(rt, parent, "ArrowSlot", anchor, at, {size, size});
  auto& frame = o.AddComponent<Image>();
  // Starts as an ordinary slot. To mark it as current, the caller gives the returned object's
  // Image the sprite of ArrowSlot with the same size and true. The icon's sprite is left for the
  // caller as well.
  frame.sprite = ArrowSlot(size);
  frame.preserveAspect = false;
  frame.raycastTarget = false;
  GameObject& face = rt.CreateObject("Icon", &o.transform());
  face.AddComponent<RectTransform>().Stretch(size * 0.16f).At({0, size * 0.02f});
  auto& image = face.AddComponent<Image>();
  image.raycastTarget = false;
  if (icon) *icon = &image;
  return o;
}

}  // namespace dash::game::art
