/*
 * Draws pictures of input controls directly through the render backend, in pixels with y pointing
 * down. Draw sorts the button into one of three shapes: a round face button, a pill for Start and
 * Back, or a key cap, which callers can also draw themselves with any label. Every shape is
 * layered from a cream rim inwards to the label, with its proportions taken from the height.
 */
#include "game/art/control_glyph.h"

#include <algorithm>
#include <string>

#include "engine/input/input_names.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_backend.h"
#include "game/art/shape_kit.h"
#include "game/art/ui_style.h"

namespace dash::game::art {
namespace {

// A disc of radius 1, placed and sized per draw so that no badge builds a mesh in a frame.
const Mesh& UnitDisc() {
  static const Mesh disc = [] {
    MeshBuilder b;
    b.SetDetailScale(40);
    b.Circle({0, 0}, 1);
    return b.Build();
  }();
  return disc;
}

void Disc(RenderBackend& b, float cx, float cy, float radius, Color color) {
  b.DrawMesh(UnitDisc(), Affine2D(radius, 0, 0, radius, cx, cy), color);
}

// A pill `w` wide and `h` tall: a middle plate and a round cap at each end.
void Pill(RenderBackend& b, float cx, float cy, float w, float h, Color color) {
  // The caps are part of the width: 60 by 20 gives a plate of 40 with cap centres 20 either side
  // of the middle. When w is not more than h the plate vanishes and both caps fall on one disc of
  // diameter h.
  const float straight = std::max(0.0f, w - h);
  b.DrawRect({cx - straight / 2, cy - h / 2, straight, h}, color);
  Disc(b, cx - straight / 2, cy, h / 2, color);
  Disc(b, cx + straight / 2, cy, h / 2, color);
}

float Edge(float height) { return std::max(1.0f, height * 0.08f); }

void FaceButton(RenderBackend& b, PadButton button, float cx, float cy, float h, Color tint) {
  const Color body = ControlGlyph::ButtonColor(button);
  const float edge = Edge(h), lift = edge * 0.6f;
  Disc(b, cx, cy, h / 2 + edge, UiStyle::kCream * tint);
  Disc(b, cx, cy, h / 2, ShapeKit::Shade(body, 0.6f) * tint);
  // The bright disc shrinks by as much as it rises, so its top edge meets that of the dark disc
  // and the shade shows as a lip below. With h = 50 the lift is 2.4 and the lip at the bottom is
  // 4.8.
  Disc(b, cx, cy - lift, h / 2 - lift, body * tint);
  b.DrawText(PadLabel(button), cx, cy - lift, h * 0.62f, UiStyle::kCream * tint, TextAlign::Center,
             VerticalAlign::Middle, FontWeight::Bold);
}

void MenuButton(RenderBackend& b, PadButton button, float cx, float cy, float h, Color tint) {
  const std::string label = PadLabel(button);
  const float pill = h * 0.8f, px = pill * 0.62f, edge = Edge(h);
  // The text is measured at the size and weight it is drawn with; the two calls must stay alike
  // for the pill to fit its word.
  const float w = b.MeasureText(label, px, FontWeight::Bold).width + pill * 0.9f;
  Pill(b, cx, cy, w + 2 * edge, pill + 2 * edge, UiStyle::kCream * tint);
  Pill(b, cx, cy, w, pill, UiStyle::kInk * tint);
  b.DrawText(label, cx, cy, px, UiStyle::kCream * tint, TextAlign::Center, VerticalAlign::Middle,
             FontWeight::Bold);
}

}  // namespace

Color ControlGlyph::ButtonColor(PadButton button) {
  switch (button) {
    case PadButton::A:
      return UiStyle::kGreen;
    case PadButton::B:
      return UiStyle::kRed;
    case PadButton::X:
      return UiStyle::kBlue;
    case PadButton::Y:
      return UiStyle::kGold;
    default:
      return UiStyle::kInk;
  }
}

void ControlGlyph::Draw(RenderBackend& b, PadButton button, float cx, float cy, float minWidth,
                        float height, Color tint) {
  switch (button) {
    case PadButton::A:
    case PadButton::B:
    case PadButton::X:
    case PadButton::Y:
      FaceButton(b, button, cx, cy, height, tint);
      return;
    case PadButton::Start:
    case PadButton::Back:
      MenuButton(b, button, cx, cy, height, tint);
      return;
    default:
      // Only this branch uses minWidth.
      DrawCap(b, PadLabel(button), ButtonColor(button), cx, cy, minWidth, height, tint);
  }
}

void ControlGlyph::DrawCap(RenderBackend& b, std::string_view label, Color plate, float cx,
                           float cy, float minWidth, float height, Color tint) {
  const float px = height * 0.7f;
  // The label gets a quarter of the height as margin on each side. At height 20 and minWidth 30, a
  // label 12 wide keeps the cap at 30 and one 25 wide stretches it to 35.
  const float w =
      std::max(minWidth, b.MeasureText(label, px, FontWeight::Bold).width + height * 0.5f);
  const float edge = Edge(height);
  // The rim lies outside the given size: a cap of height 25 covers 29 pixels.
  b.DrawRect({cx - w / 2 - edge, cy - height / 2 - edge, w + 2 * edge, height + 2 * edge},
             UiStyle::kCream * tint);
  b.DrawRect({cx - w / 2, cy - height / 2, w, height}, plate * tint);
  b.DrawText(label, cx, cy, px, UiStyle::kCream * tint, TextAlign::Center, VerticalAlign::Middle,
             FontWeight::Bold);
}

}  // namespace dash::game::art
