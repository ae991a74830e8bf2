/*
 * Works through a fixed spawn list, giving each enemy its own routine that waits a random delay
 * and then creates it. Update starts a routine for each entry that has none waiting and sets
 * isSpawnming; GenEnemy clears that mark, which lets the entry go again. Once the kills counted by
 * KillEnemy equal the list's total, Update moves to the next level.
 */
#include "game/waves/spawn_script.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"
#include "game/services/platform.h"

namespace dash::game {

const MessageTable& SpawnScript::Messages() {
  static const MessageTable table =
      MessageTable::Of<SpawnScript>(&Behaviour::Messages(), {{"KillEnemy", &SpawnScript::KillEnemy},
                                                             {"NextLevel", &SpawnScript::NextLevel},
                                                             {"GenEnemy", &SpawnScript::GenEnemy}});
  return table;
}

void SpawnScript::Start() {
  currentLevel = 1;
  level = LevelInfo(1);
  isLevelComplete = false;
  originalPosition = transform().position();
}

void SpawnScript::Update() {
  // An empty list has zero enemies and zero kills, which counts as finished, so without this stop
  // each frame would advance another level.
  if (isLevelComplete) return;
  for (EnemyInfo& entry : level.enemies) {
    if (!entry.CanGenEnemy()) continue;
    entry.isSpawnming = true;
    StartRoutine(SpawnObject(entry.GetType(), entry.timeMin, entry.timeMax));
    // Counted when the wait begins, not when the enemy appears.
    entry.GenEnemy();
  }
  if (level.IsLevelFinish()) NextLevel();
}

void SpawnScript::KillEnemy() { level.KillEnemy(); }

void SpawnScript::NextLevel() {
  ++currentLevel;
  level = LevelInfo(currentLevel);
  LogLine("wave" + std::to_string(currentLevel));
  // Only the first levels have lists; past them the simple spawner rests.
  if (level.enemies.empty()) isLevelComplete = true;
}

void SpawnScript::GenEnemy(int type) {
  const int sideCount = spawnPoints.empty() ? 2 : static_cast<int>(spawnPoints.size());
  const int side = GameRandom().RangeInclusive(0, sideCount - 1);
  const float fighterX = player ? player->position().x : 0;
  spawnPosition = {side == 0 ? fighterX + deltaX : fighterX - deltaX, originalPosition.y,
                   originalPosition.z};
  // Type codes start at 1, so type 2 uses slot 1. For type 0 the cast wraps to a huge value, which
  // is why the type is tested as well.
  const size_t slot = static_cast<size_t>(type - 1);
  if (type >= 1 && slot < enemies.size() && enemies[slot]) {
    const auto index = static_cast<size_t>(side);
    const Transform* point = index < spawnPoints.size() ? spawnPoints[index] : nullptr;
    const Rotation facing = point       ? point->rotation()
                            : side == 0 ? Rotation()
                                        : Rotation::Euler(0, 180, 0);
    GameObject& enemy = runtime().Instantiate(enemies[slot], spawnPosition, facing);
    enemy.SendMessage("SetDirection", std::string(side == 0 ? "right" : "left"));
  } else {
    LogLine("spawn script: no enemy template for type " + std::to_string(type));
  }
  // The entry is found by type code, which relies on type t standing at position t - 1 of the
  // level's list. The mark is cleared even when no template was found, or the entry would wait
  // forever.
  if (type >= 1 && slot < level.enemies.size()) level.enemies[slot].isSpawnming = false;
}

Routine SpawnScript::SpawnObject(int type, float timeMin, float timeMax) {
  co_await WaitForSeconds(GameRandom().Range(timeMin, timeMax));
  GenEnemy(type);
}

}  // namespace dash::game
