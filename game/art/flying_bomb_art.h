#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The small flying bomb: a black iron ball about 0.6 units across on little paper wings, its fuse
// spitting sparks, centred on the origin and flying along -x. States "Fly" (loop) and "Explosion"
// (a blast about 2.4 units across whose last frame is empty).
class FlyingBombArt : public TechniqueArt {
 public:
  static constexpr float kFlyLength = 0.24f;
  static constexpr float kExplosionLength = 0.5f;
  static constexpr float kBallRadius = 0.28f;
  static constexpr float kExplosionRadius = 1.2f;

  FlyingBombArt();

  // 0 "Fly", 1 "Explosion".
  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Fly" (kFlyLength, loop, the default) and "Explosion" (kExplosionLength, holds its empty last
// frame). No events.
void AddFlyingBombStates(AnimatorController& controller);

}  // namespace dash::game::art
