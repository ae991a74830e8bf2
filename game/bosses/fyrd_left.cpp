/*
 * Creates the gate above the fighter when its clip asks for it, and publishes itself so that
 * FyrdBoss can remove it.
 */
#include "game/bosses/fyrd_left.h"

#include "engine/core/runtime.h"
#include "game/fighter/attack_script.h"

namespace dash::game {

const MessageTable& FyrdLeft::Messages() {
  static const MessageTable table = MessageTable::Of<FyrdLeft>(
      &Behaviour::Messages(), {{"ShowGate", &FyrdLeft::ShowGate}, {"Remove", &FyrdLeft::Remove}});
  return table;
}

void FyrdLeft::Awake() { instance = this; }

void FyrdLeft::ShowGate() {
  if (!gate || !AttackScript::Instance) return;
  const Vec3 fighter = AttackScript::Instance->transform().position();
  // Uses the fighter's position at the moment of the event: at y -1 the gate starts at y 9.
  runtime().Instantiate(gate, {fighter.x, fighter.y + kGateHeight, fighter.z});
}

void FyrdLeft::Remove() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
