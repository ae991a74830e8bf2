#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// An enemy's shot flying along -x, centred on the origin: a blowgun dart with a red tuft and a
// hissing streak behind it (about 0.7 units long), or, with `shuriken` set, a spinning four-point
// throwing star (about 0.45 across) with a blur ring. State "Fly" (loop).
class EnemyShotArt : public TechniqueArt {
 public:
  static constexpr float kFlyLength = 0.2f;
  static constexpr float kHalfLength = 0.45f;

  EnemyShotArt();

  bool shuriken = false;

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// "Fly" (kFlyLength, loop, the default). No events.
void AddEnemyShotStates(AnimatorController& controller);

}  // namespace dash::game::art
