#pragma once

#include <string>
#include <vector>

#include "game/art/technique_art.h"

namespace dash::game::art {

// What a sweep, combo or charge shows along its kill line.
enum class SweepLook {
  kChargeWave,    // a white bow wave ahead and wind streaks along the line
  kSkarn,         // lightning crackling round the fighter and along the line
  kDustCloud,     // a rolling dust cloud and a brown shock wave ahead
  kVortexCut,     // a green whirlwind tube running out along the line
  kCentredRing,   // a golden disc of light round the fighter, rays out to both sides
  kPalmStorm,     // a storm of golden palm prints along the line
  kBladeBarrage,  // flaming daggers pouring along the line
  kBlast,         // one blue shock cone bursting out along the line
  kWhirl,         // two violet serpent heads circling the spinning fighter
  kComboAura,     // a pulsing golden flame round the fighter's body
  kCount,
};

// Put on a child of the fighter (it turns with it and follows the fighter's own Animator): while
// the fighter plays one of the shown states it draws that state's look along +x from the
// fighter's feet, `reach` units long, at the height enemies are met; otherwise nothing.
class SweepAuraArt : public TechniqueArt {
 public:
  SweepAuraArt();

  void Show(std::string state, SweepLook look, float reach);

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;

 private:
  struct Shown {
    std::string state;
    SweepLook look;
    float reach;
  };
  std::vector<Shown> shown_;
};

}  // namespace dash::game::art
