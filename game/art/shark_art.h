#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The shark an enemy lets go: a slate-blue back and a tall dorsal fin cutting through a low swell,
// nose along -x, foam at the nose and a wake behind. Its origin is the street line; the water
// reaches half way up its body. About 2.2 units long and 1.4 tall. States "Rise" (out of a
// heaving swell, then "Swim"), "Swim" (loop), "Cut" (split in two in a burst of spray) and "Dive"
// (under the swell).
class SharkArt : public TechniqueArt {
 public:
  static constexpr float kRiseLength = 0.3f;
  static constexpr float kSwimLength = 0.5f;
  static constexpr float kCutLength = 0.45f;
  static constexpr float kDiveLength = 0.4f;

  SharkArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Rise" (the default, then "Swim"), "Swim" (loop), "Cut" and "Dive". No events: the game adds the
// removal at their end.
void AddSharkStates(AnimatorController& controller);

}  // namespace dash::game::art
