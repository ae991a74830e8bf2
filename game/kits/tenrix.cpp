/*
 * Adds FinishTenrix to the messages inherited from FennickSkill, so a clip can call it.
 */
#include "game/kits/tenrix.h"

namespace dash::game {

const MessageTable& Tenrix::Messages() {
  static const MessageTable table = MessageTable::Of<Tenrix>(
      &FennickSkill::Messages(), {{"FinishTenrix", &Tenrix::FinishTenrix}});
  return table;
}

}  // namespace dash::game
