#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/vec.h"
#include "game/waves/level_info.h"

namespace dash::game {

// A simple spawner driven by the fixed lists of LevelInfo: one enemy of each entry at a time,
// each after its own random delay.
class SpawnScript : public Behaviour {
 public:
  DASH_MESSAGES()

  // Scene: 0 is the fighter's right-hand side, 1 its left; their rotations give the facing.
  std::vector<Transform*> spawnPoints;
  int currentLevel = 1;
  // Scene: the templates by type code - 1.
  std::vector<Prefab> enemies;
  LevelInfo level{1};
  // Set once the levels with a list are used up; nothing more spawns then.
  bool isLevelComplete = false;
  Vec3 spawnPosition{};
  Vec3 originalPosition{};
  // Scene: how far from the fighter enemies appear.
  float deltaX = 0;
  // Scene: the fighter.
  Transform* player = nullptr;

  void Start() override;
  void Update() override;

  void KillEnemy();
  void NextLevel();
  void GenEnemy(int type);
  Routine SpawnObject(int type, float timeMin, float timeMax);
};

}  // namespace dash::game
