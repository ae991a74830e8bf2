#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The wind blade projectile: a spinning crescent of wind with a streaming trail, about 1.2 x 0.6
// units around its origin, flying towards +x. State "Fly" (loop).
class WindBladeArt : public TechniqueArt {
 public:
  static constexpr float kFlyLength = 0.3f;       // one pass of the trail's ripple
  static constexpr float kTurnsPerSecond = 2.5f;  // spin of the crescent
  static constexpr float kHalfWidth = 0.62f, kHalfHeight = 0.34f;

  WindBladeArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Fly": kFlyLength, looping, and the default state.
void AddWindBladeStates(AnimatorController& controller);

}  // namespace dash::game::art
