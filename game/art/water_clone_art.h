#pragma once

#include "game/art/look_table_art.h"

namespace dash::game::art {

// The smoke puff and the water clone it lets out, drawn facing +x about the object's origin:
// - "Puff": a ball of grey-white smoke rolling along, swelling and thinning out (once).
// - "Stand": a fighter's figure made of water standing guard, ripples running down it (loop).
//   The origin is at its waist: feet 0.9 below, head 0.95 above.
// - "Explosion": the figure bursts, a jet of water shooting kBurstReach along +x (once).
class WaterCloneArt : public LookTableArt {
 public:
  static constexpr float kPuffLength = 0.6f, kStandLength = 1.2f, kExplosionLength = 0.6f;
  static constexpr float kBurstReach = 4.5f;

  WaterCloneArt();

 protected:
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// The puff's state "Puff", the default.
void AddSmokePuffState(AnimatorController& controller);
// "Stand" (the default, lasting `standSeconds` before its clip ends) and "Explosion".
void AddWaterCloneStates(AnimatorController& controller, float standSeconds);

}  // namespace dash::game::art
