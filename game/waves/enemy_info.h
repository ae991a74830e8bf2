#pragma once

namespace dash::game {

// One entry of a fixed spawn list: a type spawned a number of times, each after a random delay.
class EnemyInfo {
 public:
  EnemyInfo() = default;
  EnemyInfo(int type, float minDelay, float maxDelay, int number)
      : id(type), timeMin(minDelay), timeMax(maxDelay), numberEnemyInLevel(number) {}

  int id = 0;
  float timeMin = 0;
  float timeMax = 0;
  int numberEnemyInLevel = 0;
  int currentEnemyGened = 0;
  bool isSpawnming = false;  // a spawn of this entry is waiting

  bool CanGenEnemy() const { return !isSpawnming && currentEnemyGened < numberEnemyInLevel; }
  bool IsGenComplete() const { return numberEnemyInLevel == currentEnemyGened; }
  int GetType() const { return id; }
  void GenEnemy() { ++currentEnemyGened; }
};

}  // namespace dash::game
