/*
 * Supplies an empty InitClone so that the clip's event finds a receiver here.
 */
#include "game/kits/dumb_smoke.h"

namespace dash::game {

const MessageTable& DumbSmoke::Messages() {
  static const MessageTable table =
      MessageTable::Of<DumbSmoke>(&Behaviour::Messages(), {{"InitClone", &DumbSmoke::InitClone}});
  return table;
}

void DumbSmoke::InitClone() {}

}  // namespace dash::game
