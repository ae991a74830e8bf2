#pragma once

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The wood summons, each a look of its own, drawn facing +x on the object's origin:
// - "WoodSpikes": a row of sharpened stakes bursting out of the street ahead, one after another
//   (0.3 .. 2.7 units ahead, 1.6 tall), then sinking back.
// - "WoodPillars": three great trunks rising in turn farther out (1.4 .. 4.4 ahead, 2.6 tall), each
//   crowned with a splintered top, then crumbling into chips.
// - "WoodDome": roots arching out of the street on both sides into a cage round the origin
//   (2.2 each way, 2.2 tall) that closes, holds and withers.
// - "BlossomTree": a young tree shooting up ahead with pink blossom and green motes of healing
//   (0.6 .. 2.6 ahead, 2.6 tall).
// - "HealingRoots": green roots and a ring of light rising from the street round the origin (1.8 each way), leaves falling through it.
class WoodArt : public TechniqueArt {
 public:
  static constexpr float kSpikesLength = 1.0f, kPillarsLength = 1.3f, kDomeLength = 1.6f,
                         kTreeLength = 1.4f, kRootsLength = 1.5f;

  // `lift`: how far the street is above the object's origin (a summon placed under the street).
  explicit WoodArt(float lift = 0);

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;

 private:
  float lift_;
};

// The state of one look (its name above), played once; the default state when there is none yet.
void AddWoodState(AnimatorController& controller, std::string_view look);

}  // namespace dash::game::art
