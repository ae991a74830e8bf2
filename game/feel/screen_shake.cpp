#include "game/feel/screen_shake.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/view/camera.h"
#include "game/data/player_settings.h"

namespace dash::game {

void ScreenShake::Awake() {
  instance = this;
  camera_ = GetComponent<Camera>();
}

void ScreenShake::Shake(float strength, float seconds) {
  if (PlayerSettings::Current().reducedMotion || strength <= 0 || seconds <= 0) return;
  const float left = elapsed_ < seconds_ ? 1 - elapsed_ / seconds_ : 0;
  if (strength < strength_ * left * left) return;
  strength_ = strength;
  seconds_ = seconds;
  elapsed_ = 0;
}

void ScreenShake::LateUpdate() {
  if (elapsed_ >= seconds_ || PlayerSettings::Current().reducedMotion) {
    seconds_ = 0;
    Apply({});
    return;
  }
  elapsed_ += runtime().time().unscaledDeltaTime;
  const float left = std::fmax(0.0f, 1 - elapsed_ / seconds_);
  // Two unrelated swings, so the picture wobbles rather than slides; the square makes it fade
  // fast, and it ends at exactly nothing.
  const float a = strength_ * left * left;
  Apply({a * std::sin(elapsed_ * 71.0f), a * 0.7f * std::sin(elapsed_ * 53.0f + 1.3f)});
}

void ScreenShake::OnDisable() {
  seconds_ = 0;
  Apply({});
}

void ScreenShake::Apply(Vec2 offset) {
  offset_ = offset;
  if (camera_) camera_->drawOffset = offset;
}

}  // namespace dash::game
