/*
 * Lets an animation clip hide the marker by sending the message name Disable, which deactivates
 * the whole object.
 */
#include "game/fighter/miss_animation_script.h"

namespace dash::game {

const MessageTable& MissAnimationScript::Messages() {
  static const MessageTable table = MessageTable::Of<MissAnimationScript>(
      &Behaviour::Messages(), {{"Disable", &MissAnimationScript::Disable}});
  return table;
}

void MissAnimationScript::Disable() { gameObject().SetActive(false); }

}  // namespace dash::game
