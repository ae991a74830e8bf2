#pragma once

#include "engine/ads/banner_ad.h"
#include "engine/render/render_types.h"

namespace dash {

// Where the parts of a full-screen ad card go in a view of the given size, in pixels with the
// origin at the top-left. Drawing uses the viewport's size and tapping the input's screen size;
// the host keeps the two equal, so what is drawn is what gets tapped.
struct AdCardLayout {
  Rect panel;         // the whole view
  Rect closeControl;  // a square in the top-right corner
  Point titleAt;      // centre of the title line
  float titleSize = 0;
  Rect message;  // the house-ad box
  float messageSize = 0;
  Rect progressTrack;  // the countdown bar at full length
  Point statusAt;      // top-centre of the line under the bar
  float statusSize = 0;
};

// Sizes below one pixel count as one, so a collapsed window still gets a usable layout.
AdCardLayout LayoutAdCard(float width, float height);
// A full-width strip a tenth of the view high along the chosen edge.
Rect LayoutBannerStrip(AdPosition position, float width, float height);

}  // namespace dash
