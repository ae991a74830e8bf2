#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// A flight of dark birds bursting out round the origin and streaming off toward +x, wings beating
// out of step, feathers drifting behind; about 3 units across, centred kCentreHeight above the
// origin (put the origin on the fighter's feet). State "Birds".
class BirdFlockArt : public TechniqueArt {
 public:
  static constexpr float kLength = 0.7f;
  static constexpr float kCentreHeight = 1.0f;

  BirdFlockArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Birds": kLength, the default state.
void AddBirdFlockStates(AnimatorController& controller);

}  // namespace dash::game::art
