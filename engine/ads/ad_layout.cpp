/*
 * Computes ad rectangles and text sizes from the screen size alone, scaling most of them by the
 * shorter side so they suit both orientations.
 */
#include "engine/ads/ad_layout.h"

#include <algorithm>
#include <cmath>

namespace dash {
namespace {
// A finger needs about this much, whatever the screen.
constexpr float kMinCloseSide = 32;

// Zero, negative, infinite and NaN sizes all become 1, so later arithmetic stays finite.
float AtLeastOne(float v) { return std::isfinite(v) ? std::max(v, 1.0f) : 1.0f; }
}  // namespace

AdCardLayout LayoutAdCard(float width, float height) {
  const float w = AtLeastOne(width), h = AtLeastOne(height);
  const float unit = std::min(w, h);
  const float margin = 0.04f * unit;
  // The cap wins on tiny screens: a shorter side of 100 gives 32, but 60 gives 24.
  const float side = std::min(std::max(0.12f * unit, kMinCloseSide), 0.4f * unit);

  AdCardLayout l;
  l.panel = {0, 0, w, h};
  l.closeControl = {w - margin - side, margin, side, side};
  l.titleAt = {w / 2, margin + side / 2};
  l.titleSize = 0.07f * unit;

  const float boxW = std::min(0.7f * w, 1.4f * unit), boxH = 0.36f * h;
  l.message = {(w - boxW) / 2, 0.5f * h - boxH / 2, boxW, boxH};
  l.messageSize = 0.05f * unit;

  const float barH = std::max(4.0f, 0.025f * unit);
  l.progressTrack = {l.message.x, l.message.y + l.message.h + 0.06f * h, boxW, barH};
  l.statusAt = {w / 2, l.progressTrack.y + barH + 0.03f * h};
  l.statusSize = 0.045f * unit;
  return l;
}

Rect LayoutBannerStrip(AdPosition position, float width, float height) {
  const float w = AtLeastOne(width), h = AtLeastOne(height);
  // At height 720 the strip is 72 high, and a bottom one starts at y 648.
  const float stripH = h / 10;
  return {0, position == AdPosition::Top ? 0 : h - stripH, w, stripH};
}

}  // namespace dash
