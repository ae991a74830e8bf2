#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// A bright crackling energy beam from the object's origin along +x, `length` units long and
// about 0.5 thick, with a flare at the origin and a burning tip. When the state starts the beam
// shoots out to its full length over kGrowSeconds. State "Beam" (loop); "BeamBlast" draws the same
// beam at full length as a thicker white-hot orange blast.
class EnergyBeamArt : public TechniqueArt {
 public:
  static constexpr float kBeamLength = 0.24f;  // one pass of the crackle
  static constexpr float kThickness = 0.5f;
  static constexpr float kGrowSeconds = 0.12f;
  static constexpr float kMaxLength = 40;

  EnergyBeamArt();

  // Units from the origin to the tip, set from the technique's reach; clamped to 0..kMaxLength.
  float length = 6;

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Beam": kBeamLength, looping, and the default state.
void AddBeamStates(AnimatorController& controller);

}  // namespace dash::game::art
