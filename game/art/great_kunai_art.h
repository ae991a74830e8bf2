#pragma once

#include <string_view>

#include "game/art/technique_art.h"

namespace dash::game::art {

// A great kunai flying point first toward +x, about 1.4 units long: a dark leaf blade with a
// violet rim, a wrapped grip and a ring, trailing violet streaks. State "Fly" (loop).
class GreatKunaiArt : public TechniqueArt {
 public:
  static constexpr float kFlyLength = 0.3f;
  static constexpr float kHalfLength = 0.75f, kHalfHeight = 0.25f;

  GreatKunaiArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

}  // namespace dash::game::art
