#include "game/waves/spawner.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/services/random.h"
#include "game/bosses/controller_panel_holder.h"
#include "game/data/data_script.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/detector_collision.h"
#include "game/flow/run_over.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "game/skills/controller_use_skill.h"

namespace dash::game {

namespace {
// Spawn points by side: 0 is the fighter's right, 1 its left.
constexpr int kRightSide = 0;
constexpr int kLeftSide = 1;

bool IsMidHeightType(int type) { return type == Spawner::MID_NINJA || type == Spawner::VENKO; }

// The facing of an enemy on `side` when the scene gave no spawn point for it: enemies move along
// their own -x, so the one on the left turns half about y to face the fighter.
Rotation DefaultFacing(int side) {
  return side == kLeftSide ? Rotation::Euler(0, 180, 0) : Rotation();
}
}  // namespace

const MessageTable& Spawner::Messages() {
  static const MessageTable table = MessageTable::Of<Spawner>(
      &Behaviour::Messages(), {{"KillEnemy", &Spawner::KillEnemy},
                               {"NextLevel", &Spawner::NextLevel},
                               {"GenEnemy", &Spawner::GenEnemy},
                               {"GenMidNinjaWave", &Spawner::GenMidNinjaWave},
                               {"SaveLevel", &Spawner::SaveLevel},
                               {"ShowFullBanner", &Spawner::StartShowFullBanner}});
  return table;
}

void Spawner::Awake() { instance = this; }

void Spawner::Start() {
  spawnCooldown = SPAWN_COOLDOWN;
  const Vec3 own = transform().position();
  originalPosition = {own.x, -0.1f, own.z};
  currentLevel = waveInfo.currentLevel;
  if (DetectorCollision::Instance) player = &DetectorCollision::Instance->transform();
  waveInfo = WaveInfo(currentLevel);
  enemyInWaveInCurrentLevel = waveInfo.GetNumEnemyInWave();
  EmitLevelStarted();
}

void Spawner::Update() {
  // Nothing comes once the fighter is down, even with no enemy left to stop the spawner.
  if (RunIsOver()) return;
  if (spawnCooldown > 0) {
    spawnCooldown -= Time::deltaTime() * rate;
  } else if (counter < enemyInWaveInCurrentLevel) {
    LevelSpawnEnemy();
  }
}

void Spawner::KillEnemy() {
  ++numberEnemyKilled;
  // A technique still flying after the fighter's fall may finish a wave: the next level waits for
  // the next run.
  if (numberEnemyKilled == enemyInWaveInCurrentLevel && !RunIsOver()) NextLevel();
}

void Spawner::NextLevel() {
  do {
    ++currentLevel;
    waveInfo.NextLevel();
    enemyInWaveInCurrentLevel = waveInfo.GetNumEnemyInWave();
    spawnCooldown = currentLevel < 15 ? 1.5f : currentLevel < 30 ? 1.0f : 0.8f;
    numberEnemyKilled = 0;
    counter = 0;
  } while (enemyInWaveInCurrentLevel < 1);
  EmitLevelStarted();
}

void Spawner::LevelSpawnEnemy() {
  if (WaveInfo::IsRandomMode()) {
    GenEnemy(WaveInfo::RandomModeType(currentLevel, GameRandom().Value()));
    spawnCooldown = SPAWN_COOLDOWN;
  } else if (currentLevel < FIRST_AUTOMATIC_LEVEL) {
    const int type = waveInfo.GetRandomTypeEnemyInLevel();
    spawnCooldown = type == FAST_PACE_TYPE ? SPAWN_COOLDOWN * 2 / 3 : SPAWN_COOLDOWN;
    GenEnemy(type);
  } else {
    GenEnemy(WaveInfo::AutomaticType(currentLevel, GameRandom().Value()));
    spawnCooldown = SPAWN_COOLDOWN;
  }
}

void Spawner::GenEnemy(int type) {
  ++counter;
  waveInfo.count = counter;
  Random& random = GameRandom();
  const int sideCount = spawnPoints.empty() ? 2 : static_cast<int>(spawnPoints.size());
  const int side = random.RangeInclusive(0, sideCount - 1);
  const float fighterX = FighterX();
  if (!IsMidHeightType(type)) {
    const float x = side == kLeftSide ? fighterX - deltaXSoundNinja : fighterX + deltaXSoundNinja;
    spawnPosition = {x, originalPosition.y, originalPosition.z};
    if (type == BOSS_TYPE) {
      type = GetRandomTypeBoss();
      if (bossHandOver) HandOverToBoss();
    }
  } else {
    const float d = random.Range(2.5f, 4.5f);
    spawnPosition = {side == kLeftSide ? fighterX - d : fighterX + d, midNinjaY,
                     originalPosition.z};
  }

  const size_t slot = static_cast<size_t>(type - 1);
  if (type < 1 || slot >= enemies.size() || !enemies[slot]) {
    // A scene without this template must not stall the wave: count the enemy as gone.
    LogLine("spawner: no enemy template for type " + std::to_string(type) + " at level " +
            std::to_string(currentLevel));
    KillEnemy();
    return;
  }
  const auto index = static_cast<size_t>(side);
  const Transform* point = index < spawnPoints.size() ? spawnPoints[index] : nullptr;
  const Rotation facing = point ? point->rotation() : DefaultFacing(side);
  GameObject& enemy = runtime().Instantiate(enemies[slot], spawnPosition, facing);
  enemy.SendMessage("IncreaseSpeed", SpeedFactorForLevel(waveInfo.currentLevel));
  EventTrace::Emit("enemy_created", {{"type", type},
                                     {"kind", enemies[slot].name},
                                     {"id", static_cast<int>(enemy.id())},
                                     {"side", side == kLeftSide ? "left" : "right"},
                                     {"x", spawnPosition.x},
                                     {"y", spawnPosition.y}});
}

void Spawner::GenMidNinjaWave() { GenEnemy(MID_NINJA); }

int Spawner::GetRandomTypeBoss() {
  // Without a boss list the boss comes from the type-10 slot itself.
  if (bossId.empty()) return BOSS_TYPE;
  return bossId[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(bossId.size())))];
}

void Spawner::SaveLevel() {
  if (DataScript::Instance) DataScript::Instance->SetCurrentLevel(currentLevel);
}

Routine Spawner::ShowFullBanner() {
  co_await WaitForSeconds(0.5f);
  if (AdmobManager::Instance) AdmobManager::Instance->CheckTimeToShowFullBanner();
}

void Spawner::StartShowFullBanner() { StartRoutine("ShowFullBanner", ShowFullBanner()); }

float Spawner::SpeedFactorForLevel(int level) const {
  if (level < 8) return normalSpeed;
  if (level < 20) return fastSpeed1;
  if (level < 35) return fastSpeed2;
  if (level < 45) return fastSpeed3;
  return fastSpeed4;
}

float Spawner::FighterX() {
  // The fighter may be built after the spawner's first frame; take it as soon as it exists.
  if (!player && DetectorCollision::Instance) player = &DetectorCollision::Instance->transform();
  return player ? player->position().x : 0;
}

void Spawner::HandOverToBoss() {
  if (AttackScript::Instance) {
    AttackScript::Instance->isFightingWithBoss = true;
    AttackScript::Instance->canAttack = false;
  }
  if (ControllerPanelHolder::instance) ControllerPanelHolder::instance->HideControlPanel();
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->CancelSkill();
}

void Spawner::EmitLevelStarted() const {
  EventTrace::Emit("level_started",
                   {{"level", currentLevel}, {"wave_size", enemyInWaveInCurrentLevel}});
}

}  // namespace dash::game
