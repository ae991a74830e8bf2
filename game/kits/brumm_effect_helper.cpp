#include "game/kits/brumm_effect_helper.h"

namespace dash::game {

const MessageTable& BrummEffectHelper::Messages() {
  static const MessageTable table = MessageTable::Of<BrummEffectHelper>(
      &Behaviour::Messages(), {{"GenBigHand", &BrummEffectHelper::GenBigHand},
                               {"HideBigHand", &BrummEffectHelper::HideBigHand}});
  return table;
}

void BrummEffectHelper::GenBigHand() {
  for (GameObject* hand : {handLeft, handRight}) {
    if (!hand) continue;
    // Shown anew, so a hand still lying from the last fall starts from the top again.
    hand->SetActive(false);
    hand->SetActive(true);
  }
}

void BrummEffectHelper::HideBigHand() {
  for (GameObject* hand : {handLeft, handRight}) {
    if (hand) hand->SetActive(false);
  }
}

}  // namespace dash::game
