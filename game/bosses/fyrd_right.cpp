/*
 * Publishes itself on Awake so that FyrdBoss can remove it, and answers the same two messages as
 * FyrdLeft.
 */
#include "game/bosses/fyrd_right.h"

#include "engine/core/runtime.h"

namespace dash::game {

const MessageTable& FyrdRight::Messages() {
  static const MessageTable table = MessageTable::Of<FyrdRight>(
      &Behaviour::Messages(), {{"ShowGate", &FyrdRight::ShowGate}, {"Remove", &FyrdRight::Remove}});
  return table;
}

void FyrdRight::Awake() { instance = this; }

void FyrdRight::ShowGate() {}

void FyrdRight::Remove() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
