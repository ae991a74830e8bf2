#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace dash {
class Camera;
}

namespace dash::game {

// Shakes the picture on heavy moments: a swing that settles within a fraction of a second,
// through the camera's draw offset only, so the camera itself, what is visible and where a tap
// lands never move. Runs on real time (a slowed world still settles at once) and never draws
// from the game's random numbers. Off entirely under reduced motion.
class ScreenShake : public Behaviour {
 public:
  static inline Ref<ScreenShake> instance;

  // `strength`: the first swing, in world units; `seconds`: until it is still. A weaker shake
  // asked for during a stronger one is taken up in it.
  void Shake(float strength, float seconds);
  // The offset drawn this frame.
  Vec2 offset() const { return offset_; }

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Apply(Vec2 offset);

  Camera* camera_ = nullptr;
  float strength_ = 0;
  float seconds_ = 0;
  float elapsed_ = 0;
  Vec2 offset_{};
};

}  // namespace dash::game
