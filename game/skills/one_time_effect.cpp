/*
 * Lets clip messages switch the whole object on and off; a hidden one keeps its place and can be
 * shown again.
 */
#include "game/skills/one_time_effect.h"

namespace dash::game {

const MessageTable& OneTimeEffect::Messages() {
  static const MessageTable table = MessageTable::Of<OneTimeEffect>(
      &Behaviour::Messages(), {{"Show", &OneTimeEffect::Show}, {"Hide", &OneTimeEffect::Hide}});
  return table;
}

void OneTimeEffect::Show() { gameObject().SetActive(true); }

void OneTimeEffect::Hide() { gameObject().SetActive(false); }

}  // namespace dash::game
