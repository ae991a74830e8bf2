#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// The fire techniques' lingering and falling fire.
enum class FireLook {
  kBlast,    // a roaring gout of fire from the origin along +x, `length` long, waist high
  kField,    // a carpet of tall flames licking up from the ground, `length` wide, centred
  kFalling,  // a ball of fire dropping head first with its flames streaming up behind it
};

// The picture of a fire object. Any state of its controller shows the look; a state whose name
// ends in "End" shows it dying down over the clip, the others flaring up over their first tenth
// of a second and then burning.
class FireTechniqueArt : public TechniqueArt {
 public:
  FireTechniqueArt(FireLook look, float length);

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;

 private:
  FireLook look_;
  float length_;
};

}  // namespace dash::game::art
