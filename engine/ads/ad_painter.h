#pragma once

#include <string>

#include "engine/ads/ad_layout.h"

namespace dash {

class RenderBackend;

// What a full-screen card says right now.
struct AdCardView {
  std::string title;
  std::string message;
  // Fraction of the countdown left, 0..1; negative for a card without one.
  float progress = -1;
  std::string status;
  // A bright close control; a dim one closes too but forfeits the reward.
  bool closeReady = true;
};

// Draws the local stand-in ads with shapes and text, so the player sees where real ones go.
// Works without fonts: the close control's cross is drawn as lines.
class AdPainter {
 public:
  static void DrawBanner(RenderBackend& backend, const Rect& strip, AdPosition position);
  static void DrawCard(RenderBackend& backend, const AdCardLayout& layout, const AdCardView& view);
};

}  // namespace dash
