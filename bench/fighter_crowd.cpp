#include "bench/fighter_crowd.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/random.h"
#include "engine/store/memory_store.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/health.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/game_scenes.h"
#include "game/waves/spawner.h"

namespace dash::bench {
namespace {

// The first five codes (walkers, shooters, teleporters, mid-height ninjas, the brute) stay until
// struck; the later ones blow up, dash through and leave, or fly off on their own.
constexpr int kStayingKinds = 5;

}  // namespace

std::unique_ptr<Runtime> MakeGame(std::uint64_t seed, int startLevel) {
  auto rt = std::make_unique<Runtime>();
  rt->SetService<KeyValueStore>(std::make_shared<MemoryStore>());
  rt->SetService<Clock>(std::make_shared<FixedClock>(LocalDate{2026, 12, 23}, 0));
  rt->SetService<Random>(std::make_shared<Random>(seed));
  rt->input().SetScreenSize(1280, 720);
  game::InstallGameScenes(*rt);
  rt->LoadSceneImmediately(game::FighterSceneIndex(0));
  if (startLevel > 0) game::Spawner::instance->waveInfo.currentLevel = startLevel;
  rt->Step(5, kDt);
  return rt;
}

void KeepFighterUnhurt() {
  if (!game::Health::Instance) return;
  game::Health::Instance->canGetHit = false;
  game::Health::Instance->invisibleTime = 10;
}

void AddCrowd(Runtime& rt, int count) {
  game::Spawner::instance->set_enabled(false);
  std::vector<Prefab> templates = game::EnemyTemplates();
  for (int i = 0; i < count; ++i) {
    float side = i % 2 ? -1.0f : 1.0f;
    Rotation facing = side < 0 ? Rotation::Euler(0, 180, 0) : Rotation{};
    // The same 2.5-unit band each side whatever the count, so a bigger crowd is a denser one.
    Vec3 at{side * (1.5f + 2.5f * static_cast<float>(i) / static_cast<float>(count)), -0.1f, 0};
    rt.Instantiate(templates[static_cast<size_t>(i % kStayingKinds)], at, facing);
  }
  for (int i = 0; i < 30; ++i) {
    KeepFighterUnhurt();
    rt.Frame(kDt);
  }
}

int LiveEnemies(Runtime& rt) {
  int live = 0;
  for (GameObject* o : rt.FindGameObjectsWithTag("Enemy")) {
    auto* enemy = o->GetComponent<game::AbstractEnemy>();
    if (enemy && !enemy->isDie) ++live;
  }
  return live;
}

}  // namespace dash::bench
