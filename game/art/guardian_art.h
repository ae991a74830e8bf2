#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The guardian a fighter calls up: a tall spectral warrior of jade light in a horned helmet,
// drawn facing +x with its feet on the object's origin.
// - "Guardian": it rises out of a seal on the street, swings its great blade down ahead of it
//   and sinks away again (kGuardianLength, once).
// - "GuardianFist": only its fist, punching out of a square of force ahead of the origin
//   (kFistLength, once).
class GuardianArt : public TechniqueArt {
 public:
  static constexpr float kGuardianLength = 1.4f;
  static constexpr float kFistLength = 0.3f;
  static constexpr float kHeight = 2.9f;

  GuardianArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Guardian" and "GuardianFist" with the lengths above; the default is the first one added.
void AddGuardianStates(AnimatorController& controller);

}  // namespace dash::game::art
