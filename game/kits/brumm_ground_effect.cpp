/*
 * Clears a giant hand's blast away on two clip events, HideHand for the hand and HideGroundEffect
 * for the blast.
 */
#include "game/kits/brumm_ground_effect.h"

#include "engine/core/transform.h"

namespace dash::game {

const MessageTable& BrummGroundEffect::Messages() {
  static const MessageTable table = MessageTable::Of<BrummGroundEffect>(
      &Behaviour::Messages(), {{"HideHand", &BrummGroundEffect::HideHand},
                               {"HideGroundEffect", &BrummGroundEffect::HideGroundEffect}});
  return table;
}

void BrummGroundEffect::HideHand() {
  if (bigHand) bigHand->SetActive(false);
}

void BrummGroundEffect::HideGroundEffect() {
  // Switching off the parent takes its other children along; a blast without a parent switches off
  // its own object instead.
  Transform* parent = transform().parent();
  (parent ? parent->gameObject() : gameObject()).SetActive(false);
}

}  // namespace dash::game
