#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "game/waves/wave_info.h"

namespace dash::game {

// Runs the waves of a game scene: creates each level's enemies one after another on a random side
// of the fighter, counts kills, moves on when a wave is cleared and hands over to the boss.
class Spawner : public Behaviour {
 public:
  DASH_MESSAGES()

  // Enemy type codes; the template of type t is `enemies[t - 1]`. 7 is a spare slot, 8 spawns
  // at a faster pace and 10 is replaced by a boss code drawn from `bossId`.
  static constexpr int SOUND_NINJA = 1;
  static constexpr int SAND_NINJA = 2;
  static constexpr int DOVIK = 3;
  static constexpr int MID_NINJA = 4;
  static constexpr int ONDREL = 5;
  static constexpr int VENKO = 6;
  static constexpr int ULDRO = 9;
  static constexpr int FAST_PACE_TYPE = 8;
  static constexpr int BOSS_TYPE = 10;
  // The normal-mode level from which the automatic type rule replaces the hand-made tables.
  static constexpr int FIRST_AUTOMATIC_LEVEL = 22;

  // Speed factors by level.
  float normalSpeed = 1;
  float fastSpeed1 = 1.2f;
  float fastSpeed2 = 1.35f;
  float fastSpeed3 = 1.5f;
  float fastSpeed4 = 1.65f;
  // Seconds between two spawns of a wave.
  static constexpr float SPAWN_COOLDOWN = 0.6f;
  // Scene: exactly two; 0 is the fighter's right-hand side, 1 its left. Their rotations give
  // the new enemy's facing.
  std::vector<Transform*> spawnPoints;
  int currentLevel = 0;
  // Scene: the templates by type code - 1.
  std::vector<Prefab> enemies;
  Vec3 spawnPosition{};
  Vec3 originalPosition{};
  // Scene: how far from the fighter ordinary enemies appear.
  float deltaXSoundNinja = 0;
  // The fighter's position source, taken from the detection ray's owner on the first frame.
  Transform* player = nullptr;
  // Scene: the height at which types 4 and 6 appear.
  float midNinjaY = 0;
  int counter = 0;
  int enemyInWaveInCurrentLevel = 0;
  float spawnCooldown = 0;
  int numberEnemyKilled = 0;
  // Scene: its `currentLevel` is the start level; replaced by a fresh one on the first frame.
  WaveInfo waveInfo;
  // Pace multiplier; the world slowdown raises it so that spawns keep their real-time pace.
  float rate = 1;
  static inline Ref<Spawner> instance;
  // Scene: the type codes of this scene's bosses (each must index `enemies`).
  std::vector<int> bossId;
  // Scene: whether creating a boss locks striking, hides the control panel and cancels the running
  // technique. Scenes whose bosses are stand-ins that fight like walkers set it false: the boss is
  // still drawn from `bossId`, but nothing waits for an encounter that would release the lock.
  bool bossHandOver = true;

  void Awake() override;
  void Start() override;
  void Update() override;

  void KillEnemy();
  void NextLevel();
  // The spawn step: draws the next type by the level's rule and creates it.
  void LevelSpawnEnemy();
  void GenEnemy(int type);
  void GenMidNinjaWave();
  int GetRandomTypeBoss();
  void SaveLevel();
  // Waits 0.5 s (scaled), then lets the advertising manager show a full-screen advert if due.
  Routine ShowFullBanner();
  // Starts the ShowFullBanner routine (for scene events and buttons).
  void StartShowFullBanner();

  // The speed factor a new enemy of `level` gets.
  float SpeedFactorForLevel(int level) const;

 private:
  float FighterX();
  void HandOverToBoss();
  void EmitLevelStarted() const;
};

}  // namespace dash::game
