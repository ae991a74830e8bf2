#pragma once

#include <vector>

#include "game/waves/enemy_info.h"

namespace dash::game {

// The fixed spawn list of one level of the simple spawner; only levels 1 and 2 have entries.
class LevelInfo {
 public:
  explicit LevelInfo(int id = 1);

  std::vector<EnemyInfo> enemies;
  int levelId = 1;
  int killedEnemy = 0;

  // Counts a spawn on every entry that may spawn.
  void GenEnemy();
  int CountEnemy() const;
  void KillEnemy() { ++killedEnemy; }
  bool IsLevelFinish() const { return killedEnemy == CountEnemy(); }
};

}  // namespace dash::game
