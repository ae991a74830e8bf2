#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The fire bomb: "Fly" (loop) a flickering ball of fire about 0.7 units across with flames and
// sparks trailing behind it (it flies towards +x); "Explosion" a white flash, an expanding ring
// of fire, a boiling fireball, embers and smoke, about 3 units across, centred on the origin.
class FireBombArt : public TechniqueArt {
 public:
  static constexpr float kFlyLength = 0.3f;
  static constexpr float kExplosionLength = 0.6f;
  static constexpr float kBallRadius = 0.35f;
  static constexpr float kExplosionRadius = 1.5f;

  FireBombArt();

  // 0 "Fly", 1 "Explosion".
  int LookFor(std::string_view state) const override;
  // One box for both states, so switching to the explosion never counts as leaving the screen.
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Fly" (kFlyLength, loop, default) and "Explosion" (kExplosionLength, holds its last frame,
// which is empty: remove the object at its end).
void AddFireBombStates(AnimatorController& controller);

}  // namespace dash::game::art
