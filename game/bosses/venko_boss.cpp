/*
 * Holds Boss::Update back until the Appear message arrives and starts the "Running" clip; a boss
 * already dead ignores that message, so its updates stay held.
 */
#include "game/bosses/venko_boss.h"

#include "engine/animation/animator.h"

namespace dash::game {

const MessageTable& VenkoBoss::Messages() {
  static const MessageTable table = MessageTable::Of<VenkoBoss>(
      &Boss::Messages(),
      {{"Appear", &VenkoBoss::Appear}, {"FinishAttack", &VenkoBoss::FinishAttack}});
  return table;
}

void VenkoBoss::Update() {
  if (!hasAppear_) return;
  Boss::Update();
}

void VenkoBoss::Appear() {
  if (isDie) return;
  hasAppear_ = true;
  if (animator) animator->Play("Running");
}

void VenkoBoss::FinishAttack() {}

}  // namespace dash::game
