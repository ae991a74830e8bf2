/*
 * Builds the fixed spawn lists of levels 1 and 2 and totals them; other levels get an empty list
 * and a total of zero.
 */
#include "game/waves/level_info.h"

namespace dash::game {

LevelInfo::LevelInfo(int id) : levelId(id) {
  switch (id) {
    case 1:
      enemies = {EnemyInfo(1, 0.8f, 0.8f, 10)};
      break;
    case 2:
      enemies = {EnemyInfo(1, 2, 6, 2), EnemyInfo(2, 4, 8, 3)};
      break;
    default:
      break;
  }
}

void LevelInfo::GenEnemy() {
  for (EnemyInfo& e : enemies) {
    if (e.CanGenEnemy()) e.GenEnemy();
  }
}

int LevelInfo::CountEnemy() const {
  int total = 0;
  // Level 2 gives 2 + 3 = 5.
  for (const EnemyInfo& e : enemies) total += e.numberEnemyInLevel;
  return total;
}

}  // namespace dash::game
