#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/render/color.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The bomb bird: a round bomb of a body with a beak, an angry eye, flapping wings and a lit fuse on
// its crown, about 1.1 units across, centred on the origin and flying along -x. States: "Fly"
// (loop, wings beating), "Idle" (loop, a slow hover), "Damaged" (a flinch back along +x with a
// white flash and loose feathers), "Explosion" (a big blast about 3.4 units across whose last frame
// is empty: remove the object at its end).
class BombBirdArt : public TechniqueArt {
 public:
  static constexpr float kFlyLength = 0.32f;
  static constexpr float kIdleLength = 0.8f;
  static constexpr float kDamagedLength = 0.35f;
  static constexpr float kExplosionLength = 0.6f;
  static constexpr float kBodyRadius = 0.42f;
  static constexpr float kExplosionRadius = 1.7f;

  BombBirdArt();

  // The body and wing colour; birds that take several blows change it per blow. Only the feathers
  // change: the beak, eye and fuse keep theirs.
  Color bodyColor = Color::Hex(0x25252E);

  // 0 "Fly", 1 "Idle", 2 "Damaged", 3 "Explosion".
  int LookFor(std::string_view state) const override;
  // One box for every state, the blast included.
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Fly" (kFlyLength, loop, the default), "Idle" (kIdleLength, loop), "Damaged" (kDamagedLength,
// holds), "Explosion" (kExplosionLength, holds its empty last frame). No events.
void AddBombBirdStates(AnimatorController& controller);

}  // namespace dash::game::art
