/*
 * Toggles or fades the picture in a timed routine started by StartEffect or the S key, then
 * restores it.
 */
#include "game/fighter/flicker_effect.h"

#include "engine/core/runtime.h"
#include "engine/view/renderer.h"
#include "game/art/reduced_motion.h"

namespace dash::game {
namespace {
constexpr float kCalmFade = 0.5f;
}

const MessageTable& FlickerEffect::Messages() {
  static const MessageTable table = MessageTable::Of<FlickerEffect>(
      &Behaviour::Messages(), {{"StartEffect", &FlickerEffect::StartEffect}});
  return table;
}

void FlickerEffect::Start() {
  renderer = gameObject().GetComponentInChildren<Renderer>();
  if (renderer) shownAlpha_ = renderer->color.a;
}

void FlickerEffect::Update() {
  if (runtime().input().GetKeyDown(Key::S)) StartEffect();
}

void FlickerEffect::StartEffect() { StartRoutine("Blink", Blink()); }

Routine FlickerEffect::Blink() {
  if (!renderer) co_return;
  // A player who asked for calm sees the fighter faded for the same time instead of blinking.
  const bool calm = art::ReducedMotion();
  double fraction = 0;
  while (fraction < 1) {
    if (calm) {
      renderer->color.a = shownAlpha_ * kCalmFade;
    } else {
      renderer->set_enabled(!renderer->enabled());
    }
    co_await WaitForSeconds(blinkTime);
    // Adds each wait's share of the duration: 0.1 of 1.2 is about 0.083, so roughly twelve passes.
    // Both fields are read afresh on every pass, so a dilation that rescales them mid-blink takes
    // effect.
    fraction += blinkTime * (1 / duration);
  }
  // An odd number of toggles would otherwise leave the picture hidden.
  renderer->set_enabled(true);
  if (calm) renderer->color.a = shownAlpha_;
}

}  // namespace dash::game
