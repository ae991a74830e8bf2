/*
 * Runs a boss technique in two steps: GenFyrd places the halves around the fighter, and
 * DissappearGate clears the scene. The halves and the gate are found through their singletons, so
 * no pointers to the created objects are kept here.
 */
#include "game/bosses/fyrd_boss.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "game/bosses/fyrd_left.h"
#include "game/bosses/fyrd_right.h"
#include "game/bosses/gate.h"
#include "game/fighter/attack_script.h"

namespace dash::game {

const MessageTable& FyrdBoss::Messages() {
  static const MessageTable table = MessageTable::Of<FyrdBoss>(
      &Behaviour::Messages(),
      {{"GenFyrd", &FyrdBoss::GenFyrd}, {"DissappearGate", &FyrdBoss::DissappearGate}});
  return table;
}

void FyrdBoss::GenFyrd() {
  if (!AttackScript::Instance) return;
  const Vec3 fighter = AttackScript::Instance->transform().position();
  // With the fighter at x 10 the halves stand at 7.6 and 12.4.
  if (leftFyrd) runtime().Instantiate(leftFyrd, {fighter.x - kHalfOffset, fighter.y, fighter.z});
  if (rightFyrd) runtime().Instantiate(rightFyrd, {fighter.x + kHalfOffset, fighter.y, fighter.z});
}

void FyrdBoss::DissappearGate() {
  if (Gate::instance) {
    // The gate is not destroyed here: it goes at the end of this clip through Gate::Remove, while
    // the halves go at once.
    if (auto* animator = Gate::instance->GetComponent<Animator>()) animator->Play("GateDissappear");
  }
  if (FyrdLeft::instance) FyrdLeft::instance->Remove();
  if (FyrdRight::instance) FyrdRight::instance->Remove();
}

}  // namespace dash::game
