#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// A gust of wind rising from the street: a whirling column of pale wind bands, wider at the top,
// with dust and leaves caught in it; it swells in, whirls and frays out. About 1.4 x 2.8 units,
// standing on its origin. State "Gust" (kGustLength, once).
class WindGustArt : public TechniqueArt {
 public:
  static constexpr float kGustLength = 1.4f;
  static constexpr float kHalfWidth = 0.75f, kHeight = 2.8f;

  WindGustArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Gust": kGustLength, once, and the default state.
void AddWindGustStates(AnimatorController& controller);

}  // namespace dash::game::art
