/*
 * Caches the object's animator and body at start, plays the state held in nameState, and answers
 * whether the object is dead from the flag of whichever health or enemy component it carries.
 */
#include "game/fighter/abstract_action.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/health.h"
#include "game/fighter/normal_health.h"

namespace dash::game {

const MessageTable& AbstractAction::Messages() {
  static const MessageTable table = MessageTable::Of<AbstractAction>(
      &Behaviour::Messages(), {{"ChangeToAction", &AbstractAction::ChangeToAction}});
  return table;
}

void AbstractAction::Start() {
  animator = GetComponent<Animator>();
  rig2D = GetComponent<Rigidbody2D>();
}

void AbstractAction::ChangeToAction() {
  if (animator) animator->Play(nameState);
}

// The tag picks the source. A "Player" object with neither health component counts as alive and is
// not checked for an enemy component.
bool AbstractAction::IsDie() const {
  if (CompareTag("Player")) {
    if (auto* health = GetComponent<Health>()) return health->isDie;
    // Scenes that give the fighter the alternative health component instead.
    if (auto* health = GetComponent<NormalHealth>()) return health->isDie;
    return false;
  }
  auto* enemy = GetComponent<AbstractEnemy>();
  return enemy && enemy->isDie;
}

}  // namespace dash::game
