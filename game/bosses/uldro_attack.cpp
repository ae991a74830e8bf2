/*
 * Leaves the base attack's first-frame step out by overriding Start with an empty body, and lets
 * the SetDie message raise the animator's death flag.
 */
#include "game/bosses/uldro_attack.h"

#include "engine/animation/animator.h"

namespace dash::game {

const MessageTable& UldroAttack::Messages() {
  static const MessageTable table =
      MessageTable::Of<UldroAttack>(&EnemyAttack::Messages(), {{"SetDie", &UldroAttack::SetDie}});
  return table;
}

void UldroAttack::Start() {}

void UldroAttack::SetDie() {
  // Its first frame fetched nothing.
  Animator* controller = animator ? animator : GetComponent<Animator>();
  if (controller) controller->SetBool("isDie", true);
}

}  // namespace dash::game
