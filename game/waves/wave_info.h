#pragma once

#include <map>

namespace dash {
class Random;
}

namespace dash::game {

// The wave of one level: how many enemies it holds and which type each one gets. The rules are
// functions of the level, uniform draws from the game's random source and the per-level counters.
class WaveInfo {
 public:
  // The scene sets `currentLevel` on the spawner's copy as the start level.
  explicit WaveInfo(int startLevel = 1);

  int currentLevel = 1;
  std::map<int, int> tblLevel_numEnemy;  // wave size of the hand-made levels
  int type1Count = 0;                    // quota draws of the first kind this level
  int type2Count = 0;                    // quota draws of the second kind this level
  int type3Count = 0;                    // unused by the current quota rows
  int count = 0;                         // enemies created this level (the spawner writes it)

  void NextLevel();

  // Wave size of `currentLevel`; the mode comes from the player's "random mode" setting.
  int GetNumEnemyInWave();
  // Wave size with the mode and random source given (the setting-free form).
  int GetNumEnemyInWave(bool randomMode, Random& random) const;

  // Type of the next enemy in the normal mode, for the hand-made levels (below 22).
  int GetRandomTypeEnemyInLevel();
  // Deals exactly n1 of `type1` and n - n1 of `type2` over n calls, in random order.
  int GetRandomTypeSpecial(int type1, int type2, int n, int n1);

  // Whether the player switched the random mode on (the data store's setting); off without one.
  static bool IsRandomMode();

  // The spawner's rule for normal-mode levels from 22 on; `v` is a uniform draw in [0, 1).
  static int AutomaticType(int level, float v);
  // The spawner's rule for every level in the random mode; `v` is a uniform draw in [0, 1).
  static int RandomModeType(int level, float v);
};

}  // namespace dash::game
