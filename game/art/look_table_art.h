#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// A technique picture whose looks are a fixed table of the kind's: each look is shown by a state
// of that name, has a clip (used when there is no Animator to say) and a picture of each moment
// of it. The kind keeps only its table, its box and its drawing.
class LookTableArt : public TechniqueArt {
 public:
  struct Look {
    const char* state;
    float length;  // seconds
    bool loops;
    Mesh (*picture)(float u);  // the moment `u` (0..1) through the clip, in the object's units
  };

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  // `looks` is the kind's own lasting table; every look stays inside the object-space box
  // `boxMin`..`boxMax`.
  LookTableArt(std::shared_ptr<PoseMeshCache> cache, std::span<const Look> looks, Vec2 boxMin,
               Vec2 boxMax);

  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  // The look's picture at the sampled moment, built once per moment for the whole kind.
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;

  // The mesh cache every picture of `Kind` shares.
  template <class Kind>
  static std::shared_ptr<PoseMeshCache> KindCache() {
    static auto cache = std::make_shared<PoseMeshCache>();
    return cache;
  }

 private:
  std::span<const Look> looks_;
  Vec2 boxMin_, boxMax_;
};

// Adds the state of the look called `state` in `looks` with the look's length and looping; it
// becomes the default state when there is none yet. A name not in the table adds nothing.
void AddLookState(AnimatorController& controller, std::span<const LookTableArt::Look> looks,
                  std::string_view state);

}  // namespace dash::game::art
