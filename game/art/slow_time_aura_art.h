#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/view/sprite.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The aura round a fighter whose world is slowed: a soft violet glow ring with clock marks that
// creep round and ripples spreading out, about 2.5 units across, centred kCentreHeight above the
// origin (put the origin on the fighter's feet). State "Aura" (loop).
class SlowTimeAuraArt : public TechniqueArt {
 public:
  static constexpr float kAuraLength = 1.2f;
  static constexpr float kCentreHeight = 1.05f;
  static constexpr float kRadius = 1.25f;

  SlowTimeAuraArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Aura": kAuraLength, looping, and the default state.
void AddSlowTimeAuraStates(AnimatorController& controller);

// The interface's full-screen tint while the world is slowed: clear in the middle, darkening to
// a violet-red vignette at the edges. 16 x 9 units; show it on an Image stretched over the
// whole canvas with preserveAspect off, not catching presses.
Sprite SlowTimeTint();

}  // namespace dash::game::art
