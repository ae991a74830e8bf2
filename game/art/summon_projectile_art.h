#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "game/art/technique_art.h"

namespace dash::game::art {

// What a released projectile looks like. Each looks forward along +x from the object's origin
// (at the feet for the runners, at the centre for the balls and the wave).
enum class ProjectileLook {
  kClone,      // a pale blue afterimage of the fighter running, smoke at its heels
  kBeast,      // a dark wolf of ink, running with its jaws open
  kVortel,     // a ball of green wind spinning on itself with a wake of streaks
  kPushWave,   // a tall golden crescent of pressed air with ripples behind it
  kLightning,  // a crackling ball of violet lightning trailing forked bolts
  kCount,
};

// The picture of a released projectile. States: "Appear" (kAppearLength, the look forming),
// "Run" (loop), "Explosion" (kExplosionLength, a burst round it, then it keeps running).
class SummonProjectileArt : public TechniqueArt {
 public:
  static constexpr float kAppearLength = 0.3f;
  static constexpr float kRunLength = 0.4f;
  static constexpr float kExplosionLength = 0.4f;

  explicit SummonProjectileArt(ProjectileLook look = ProjectileLook::kVortel);

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;

 private:
  ProjectileLook look_;
};

// "Appear" (the default), "Run" (loop) and "Explosion", each of the first and the last going on to
// "Run" at its end.
void AddSummonProjectileStates(AnimatorController& controller);

}  // namespace dash::game::art
