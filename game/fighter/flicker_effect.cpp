#include "game/fighter/flicker_effect.h"

#include "engine/core/runtime.h"
#include "engine/view/renderer.h"

namespace dash::game {

const MessageTable& FlickerEffect::Messages() {
  static const MessageTable table = MessageTable::Of<FlickerEffect>(
      &Behaviour::Messages(), {{"StartEffect", &FlickerEffect::StartEffect}});
  return table;
}

void FlickerEffect::Start() { renderer = gameObject().GetComponentInChildren<Renderer>(); }

void FlickerEffect::Update() {
  if (runtime().input().GetKeyDown(Key::S)) StartEffect();
}

void FlickerEffect::StartEffect() { StartRoutine("Blink", Blink()); }

Routine FlickerEffect::Blink() {
  if (!renderer) co_return;
  double fraction = 0;
  while (fraction < 1) {
    renderer->set_enabled(!renderer->enabled());
    co_await WaitForSeconds(blinkTime);
    fraction += blinkTime * (1 / duration);
  }
  renderer->set_enabled(true);
}

}  // namespace dash::game
