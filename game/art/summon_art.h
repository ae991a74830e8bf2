#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// Summoned things, drawn facing +x on the object's origin (the street):
// - "SummonSwirl": a ring of wind and leaves whirling round the origin where a summon is called
//   (1.2 each way, 2.2 tall), once.
// - "Staff": a long wooden staff spinning end over end about the origin, 1.6 long, with a pale
//   trail, looping.
// - "FireColumn": a column of fire bursting out of the street (0.6 each way, 2.4 tall), roaring
//   and dying down.
class SummonArt : public TechniqueArt {
 public:
  static constexpr float kSwirlLength = 1.3f, kStaffLength = 0.4f, kFireLength = 1.1f;

  SummonArt();

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;
};

// The state of one look (its name above); the default state when there is none yet.
void AddSummonState(AnimatorController& controller, std::string_view look);

}  // namespace dash::game::art
