/*
 * Raises a list of hands in sequence from one clip call, using a routine that checks the cast
 * before each hand.
 */
#include "game/kits/sumon_devil_hand.h"

#include "engine/core/game_object.h"
#include "game/skills/show_at.h"
#include "game/skills/skill1.h"

namespace dash::game {

const MessageTable& SumonDevilHand::Messages() {
  static const MessageTable table = MessageTable::Of<SumonDevilHand>(
      &Behaviour::Messages(), {{"SumonHand", &SumonDevilHand::SumonHand}});
  return table;
}

void SumonDevilHand::SumonHand() { StartRoutine("SumonHand", RiseOneByOne()); }

Routine SumonDevilHand::RiseOneByOne() {
  for (size_t i = 0; i < devilHands.size(); ++i) {
    // A cast cut short (a boss) raises no more hands.
    if (Skill1::Instance && !Skill1::Instance->IsCasting()) co_return;
    // A missing hand or anchor is skipped but still takes its interval: the hand at index 3 comes
    // about 0.45 s after the first.
    if (devilHands[i] && i < points.size() && points[i]) ShowAt(*devilHands[i], *points[i]);
    co_await WaitForSeconds(kInterval);
  }
}

}  // namespace dash::game
