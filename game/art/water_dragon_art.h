#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// A water dragon swimming toward +x: a long body of rolling water that waves from the head back
// to a spraying tail, a horned head with an open jaw and whiskers, about 2.6 x 1.0 units around
// its origin (the head in front). The dark kind is the same beast in black water with a violet
// glow. State "Swim" (loop).
class WaterDragonArt : public TechniqueArt {
 public:
  static constexpr float kSwimLength = 0.6f;
  static constexpr float kHalfLength = 1.35f, kHalfHeight = 0.55f;

  explicit WaterDragonArt(bool dark = false);

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;

 private:
  bool dark_;
};

// "Swim": kSwimLength, looping, and the default state.
void AddWaterDragonStates(AnimatorController& controller);

}  // namespace dash::game::art
