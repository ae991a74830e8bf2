#include "game/enemies/enemy_move.h"

namespace dash::game {

const MessageTable& EnemyMove::Messages() {
  static const MessageTable table = MessageTable::Of<EnemyMove>(
      &AbstractAction::Messages(), {{"IncreaseSpeed", &EnemyMove::IncreaseSpeed}});
  return table;
}

void EnemyMove::SetSpeed(float speed) { moveSpeed = speed; }

void EnemyMove::IncreaseSpeed(float time) { moveSpeed = origionMoveSpeed * time; }

}  // namespace dash::game
