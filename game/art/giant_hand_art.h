#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// A giant stone-grey hand falling palm down, fingers spread, with streaks above it. About 2.2
// units wide and 2 tall, its palm at the object's origin. State "Fall" (loops).
class GiantHandArt : public TechniqueArt {
 public:
  static constexpr float kFallLength = 0.5f;

  GiantHandArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Fall": kFallLength, looping; the default state.
void AddGiantHandStates(AnimatorController& controller);

}  // namespace dash::game::art
