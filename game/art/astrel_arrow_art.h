#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The archer boss's arrow: a glowing sky-blue arrow about 1.3 units long centred on the origin,
// pointing down and forward at 45 degrees along (-1, -1) of its own frame (the way it flies), with
// a shimmering trail of light behind it. State "Fly" (loop).
class AstrelArrowArt : public TechniqueArt {
 public:
  static constexpr float kFlyLength = 0.3f;
  static constexpr float kHalfLength = 0.65f;

  AstrelArrowArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Fly" (kFlyLength, loop, the default). No events.
void AddAstrelArrowStates(AnimatorController& controller);

}  // namespace dash::game::art
