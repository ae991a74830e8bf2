/*
 * Turns a banner strip or a full-screen ad card into one mesh plus a few lines of text on the
 * render backend. Both draw methods collect shapes back to front in a local MeshBuilder, send the
 * mesh, and then add the text so that it lies on top. Nothing is kept between calls: geometry
 * comes from the strip or the layout, wording and state from the card view.
 */
#include "engine/ads/ad_painter.h"

#include <algorithm>

#include "engine/render/mesh_builder.h"
#include "engine/render/render_backend.h"

namespace dash {
namespace {
constexpr Color kPanelTop = Color::Hex(0x1B2330);
constexpr Color kPanelBottom = Color::Hex(0x0A0D12);
constexpr Color kBox = Color::Hex(0x263142);
constexpr Color kAccent = Color::Hex(0xF5B83D);
constexpr Color kText = Color::Hex(0xEEF1F5);
constexpr Color kMutedText = Color::Hex(0x9AA3B2);
constexpr Color kStripTop = Color::Hex(0xF7F8FA);
constexpr Color kStripBottom = Color::Hex(0xE1E5EB);
constexpr Color kStripEdge = Color::Hex(0xC3C9D2);
constexpr Color kStripText = Color::Hex(0x5B6472);
constexpr Color kBadgeText = Color::Hex(0x1A1A1A);

void DrawCloseControl(MeshBuilder& shapes, const Rect& r, bool ready) {
  Point center{r.x + r.w / 2, r.y + r.h / 2};
  float radius = std::min(r.w, r.h) / 2;
  shapes.SetColor(ready ? Color::White() : Color::Hex(0x394150));
  shapes.Circle(center, radius);
  shapes.SetColor(ready ? kBadgeText : kMutedText);
  // Both sizes follow the radius, but the strokes stay at least two pixels thick: a radius of 10
  // gives an arm of 4.2 and a thickness of 2, not 1.6.
  float arm = radius * 0.42f, thickness = std::max(2.0f, radius * 0.16f);
  shapes.Line({center.x - arm, center.y - arm}, {center.x + arm, center.y + arm}, thickness);
  shapes.Line({center.x - arm, center.y + arm}, {center.x + arm, center.y - arm}, thickness);
}
}  // namespace

void AdPainter::DrawBanner(RenderBackend& backend, const Rect& strip, AdPosition position) {
  MeshBuilder shapes;
  shapes.VerticalGradient(strip.x, strip.y, strip.w, strip.h, kStripTop, kStripBottom);
  // A hairline on the edge facing the game.
  float edge = std::max(1.0f, strip.h * 0.03f);
  shapes.SetColor(kStripEdge);
  // y grows downward, so the game-side edge is strip.y for a bottom strip and the lower end for a
  // top one.
  shapes.Rectangle(strip.x, position == AdPosition::Bottom ? strip.y : strip.y + strip.h - edge,
                   strip.w, edge);
  // A strip 100 high gets a badge 46 high and 78.2 wide, 35 from the left and 27 from the top.
  float badgeH = strip.h * 0.46f, badgeW = badgeH * 1.7f;
  float badgeX = strip.x + strip.h * 0.35f, badgeY = strip.y + (strip.h - badgeH) / 2;
  shapes.SetColor(kAccent);
  shapes.RoundedRectangle(badgeX, badgeY, badgeW, badgeH, badgeH * 0.25f);
  backend.DrawMesh(shapes.Build(), Affine2D::Identity());

  backend.DrawText("Ad", badgeX + badgeW / 2, badgeY + badgeH / 2, badgeH * 0.62f, kBadgeText,
                   TextAlign::Center, VerticalAlign::Middle, FontWeight::Bold);
  backend.DrawText("Advertisement", strip.x + strip.w / 2, strip.y + strip.h / 2, strip.h * 0.32f,
                   kStripText, TextAlign::Center, VerticalAlign::Middle);
}

void AdPainter::DrawCard(RenderBackend& backend, const AdCardLayout& l, const AdCardView& view) {
  MeshBuilder shapes;
  const Rect& p = l.panel;
  shapes.VerticalGradient(p.x, p.y, p.w, p.h, kPanelTop, kPanelBottom);
  const Rect& m = l.message;
  float corner = std::min(m.w, m.h) * 0.08f;
  float border = std::max(2.0f, m.h * 0.015f);
  shapes.SetColor(kAccent);
  // The border is a larger filled shape that the box then covers, so it must come first. Adding
  // the border to the radius keeps the ring even at the corners: with a shorter side of 400, the
  // height, the radii are 32 inside and 38 outside.
  shapes.RoundedRectangle(m.x - border, m.y - border, m.w + 2 * border, m.h + 2 * border,
                          corner + border);
  shapes.SetColor(kBox);
  shapes.RoundedRectangle(m.x, m.y, m.w, m.h, corner);
  // A negative value draws no bar, zero draws the bare track, and anything above covers the
  // track's left share, at most its full length.
  if (view.progress >= 0) {
    const Rect& t = l.progressTrack;
    shapes.SetColor(kBox);
    shapes.RoundedRectangle(t.x, t.y, t.w, t.h, t.h / 2);
    float left = std::clamp(view.progress, 0.0f, 1.0f);
    if (left > 0) {
      shapes.SetColor(kAccent);
      shapes.RoundedRectangle(t.x, t.y, t.w * left, t.h, t.h / 2);
    }
  }
  DrawCloseControl(shapes, l.closeControl, view.closeReady);
  backend.DrawMesh(shapes.Build(), Affine2D::Identity());

  backend.DrawText(view.title, l.titleAt.x, l.titleAt.y, l.titleSize, kText, TextAlign::Center,
                   VerticalAlign::Middle, FontWeight::Bold);
  backend.DrawText(view.message, m.x + m.w / 2, m.y + m.h / 2, l.messageSize, kText,
                   TextAlign::Center, VerticalAlign::Middle);
  if (!view.status.empty()) {
    backend.DrawText(view.status, l.statusAt.x, l.statusAt.y, l.statusSize, kMutedText,
                     TextAlign::Center, VerticalAlign::Top);
  }
}

}  // namespace dash
