#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The general's technique: a shark of water rushing along -x, jaws open, riding a curling wave with
// foam and spray streaming back. About 3 units long and 1.7 tall, centred on the origin (hold the
// origin about kRideHeight above the street). State "Fly" (loop).
class BossWaveArt : public TechniqueArt {
 public:
  static constexpr float kFlyLength = 0.4f;
  static constexpr float kHalfWidth = 1.6f, kHalfHeight = 0.95f;
  static constexpr float kRideHeight = 0.9f;

  BossWaveArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Fly" (kFlyLength, loop, the default). No events.
void AddBossWaveStates(AnimatorController& controller);

}  // namespace dash::game::art
