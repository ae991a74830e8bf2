#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// One half of the gate maker's stone seal: a standing half disc of carved stone (radius kRadius,
// its centre kCentreHeight above the origin, which stands on the street) with glowing runes. The
// left half (`left`) is the disc's left half, flat edge towards +x; the right half mirrors it.
// "Show" slides it in from its outer side while it fades up, then its runes flare; it holds its
// last frame.
class FyrdHalfArt : public TechniqueArt {
 public:
  static constexpr float kShowLength = 0.5f;
  static constexpr float kRadius = 1.2f;
  static constexpr float kCentreHeight = 1.35f;
  static constexpr float kSlide = 1.0f;  // how far it slides in

  FyrdHalfArt();

  bool left = true;

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Show" (kShowLength, holds, the default). No events.
void AddFyrdHalfStates(AnimatorController& controller);

}  // namespace dash::game::art
