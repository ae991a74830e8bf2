#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The gate that falls on the fighter: a heavy stone door in a frame with iron bands and a carved
// seal, kWidth wide and kHeight tall, its bottom edge on the origin (put the collider's bottom
// there). "Fall" (loop) shakes a little with streaks and grit above it; "GateDissappear" cracks,
// breaks into falling blocks and dust and is gone on its last frame.
class GateArt : public TechniqueArt {
 public:
  static constexpr float kFallLength = 0.2f;
  static constexpr float kCrumbleLength = 0.5f;
  static constexpr float kWidth = 2.6f;
  static constexpr float kHeight = 3.2f;

  GateArt();

  // 0 "Fall", 1 "GateDissappear".
  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Fall" (kFallLength, loop, the default) and "GateDissappear" (kCrumbleLength, holds its empty
// last frame). No events.
void AddGateStates(AnimatorController& controller);

}  // namespace dash::game::art
