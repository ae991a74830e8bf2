#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// A fighter's self-raising guard: a dome of amber hexagon plates round the figure, about
// 2.4 units across, centred kCentreHeight above the origin (put the origin on the fighter's feet).
// - "TessikDef": the dome flares up, a ripple spreads from the side the blow came from (+x) and
//   it fades again (kDefLength, once).
// - "Hide": nothing (the guard recharging or ready).
class ShellGuardArt : public TechniqueArt {
 public:
  static constexpr float kDefLength = 0.5f;
  static constexpr float kCentreHeight = 1.0f;
  static constexpr float kRadius = 1.2f;

  ShellGuardArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Hide" (the default, looping) and "TessikDef" (kDefLength, then "Hide" unless a clip event
// plays it first).
void AddShellGuardStates(AnimatorController& controller);

}  // namespace dash::game::art
