#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The rift: a tall violet tear in the air, about 1 unit wide and 2.2 high standing on the origin,
// with a white-hot seam, crackling edges and motes drawn into it. "RiftraStart" tears it open,
// "RiftraLoop" (loop) holds it open and pulsing, "RiftraEnd" and "RiftraEndWithoutHide" close it.
class RiftArt : public TechniqueArt {
 public:
  static constexpr float kStartLength = 0.25f;
  static constexpr float kLoopLength = 0.6f;
  static constexpr float kEndLength = 0.3f;
  static constexpr float kMoveLength = 0.2f;
  static constexpr float kHalfWidth = 0.55f, kHeight = 2.3f;

  RiftArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// The four states above, "RiftraStart" the default; none goes on by itself (the rift's clips
// call its operations to change state).
void AddRiftStates(AnimatorController& controller);

}  // namespace dash::game::art
