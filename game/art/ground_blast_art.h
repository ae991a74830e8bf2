#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The blast of a landing from above: a flash on the ground, cracks running out along the street,
// a ring of dust and rolling dust clouds to both sides, and thrown grit; about 3 units wide,
// standing on the origin (put the origin on the ground where the fighter lands). State "Blast".
class GroundBlastArt : public TechniqueArt {
 public:
  static constexpr float kBlastLength = 0.5f;
  static constexpr float kHalfWidth = 1.6f, kHeight = 1.4f;

  GroundBlastArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Blast": kBlastLength, holds its last (empty) frame; the default state.
void AddGroundBlastStates(AnimatorController& controller);

}  // namespace dash::game::art
