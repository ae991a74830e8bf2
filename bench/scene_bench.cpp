// Frame cost of the starter fighter's scene with N live walkers (headless: no drawing), and the
// bot's speed in simulated seconds per real second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/random.h"
#include "engine/store/memory_store.h"
#include "game/bot/bot_player.h"
#include "game/fighter/health.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/game_scenes.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_object_one_piece.h"
#include "game/waves/spawner.h"

namespace dash::bench {
namespace {

constexpr float kDt = 1.0f / 60.0f;

std::unique_ptr<Runtime> MakeGame(uint64_t seed) {
  auto rt = std::make_unique<Runtime>();
  rt->SetService<KeyValueStore>(std::make_shared<MemoryStore>());
  rt->SetService<Clock>(std::make_shared<FixedClock>(LocalDate{2026, 12, 23}, 0));
  rt->SetService<Random>(std::make_shared<Random>(seed));
  rt->input().SetScreenSize(1280, 720);
  game::InstallGameScenes(*rt);
  rt->LoadSceneImmediately(game::FighterSceneIndex(0));
  rt->Step(5, kDt);
  return rt;
}

void BM_FighterScene(benchmark::State& state) {
  auto rt = MakeGame(1);
  // A fixed crowd: the spawner rests and the fighter cannot be hurt, so N stays N.
  game::Spawner::instance->set_enabled(false);
  std::vector<Prefab> templates = game::EnemyTemplates();
  int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    float side = i % 2 ? -1.0f : 1.0f;
    Rotation facing = side < 0 ? Rotation::Euler(0, 180, 0) : Rotation{};
    rt->Instantiate(templates[static_cast<size_t>(i % 9)], {side * (1.5f + 0.05f * i), -0.1f, 0},
                    facing);
  }
  rt->Step(30, kDt);
  for (auto _ : state) {
    if (game::Health::Instance) {
      game::Health::Instance->canGetHit = false;
      game::Health::Instance->invisibleTime = 10;
    }
    rt->Frame(kDt);
  }
  state.counters["walkers"] = static_cast<double>(rt->FindGameObjectsWithTag("Enemy").size());
}
BENCHMARK(BM_FighterScene)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// 50 live walkers and 30 live technique objects: wind blades hanging over the street, each casting
// its kill ray every frame (over the walkers' heads, so the crowd stays alive).
void BM_FighterSceneWithTechniques(benchmark::State& state) {
  auto rt = MakeGame(1);
  game::Spawner::instance->set_enabled(false);
  std::vector<Prefab> templates = game::EnemyTemplates();
  for (int i = 0; i < 50; ++i) {
    float side = i % 2 ? -1.0f : 1.0f;
    Rotation facing = side < 0 ? Rotation::Euler(0, 180, 0) : Rotation{};
    rt->Instantiate(templates[static_cast<size_t>(i % 9)], {side * (1.5f + 0.05f * i), -0.1f, 0},
                    facing);
  }
  auto* helper = rt->FindWithTag("Player")->GetComponent<game::SkillHelper>();
  for (int i = 0; i < 30; ++i) {
    GameObject& blade =
        rt->Instantiate(helper->templates[0], {-5.0f + 0.34f * static_cast<float>(i), 4.3f, 0}, {});
    blade.GetComponent<game::SkillObjectOnePiece>()->moveSpeedX = 0;
  }
  rt->Step(30, kDt);
  for (auto _ : state) {
    if (game::Health::Instance) {
      game::Health::Instance->canGetHit = false;
      game::Health::Instance->invisibleTime = 10;
    }
    rt->Frame(kDt);
  }
  state.counters["walkers"] = static_cast<double>(rt->FindGameObjectsWithTag("Enemy").size());
  state.counters["technique_objects"] =
      static_cast<double>(rt->FindGameObjectsWithTag("Skill").size());
}
BENCHMARK(BM_FighterSceneWithTechniques)->Unit(benchmark::kMicrosecond);

// The busiest wave the tables produce: from level 30 on a wave has 12 or 13 enemies of every kind
// (walkers, shooters, teleporters, birds, assembled enemies). The spawner runs as in play and the
// fighter cannot be hurt, so the street fills up and stays full while the frames are timed.
void BM_BusiestWave(benchmark::State& state) {
  auto rt = std::make_unique<Runtime>();
  rt->SetService<KeyValueStore>(std::make_shared<MemoryStore>());
  rt->SetService<Clock>(std::make_shared<FixedClock>(LocalDate{2026, 12, 23}, 0));
  rt->SetService<Random>(std::make_shared<Random>(1));
  rt->input().SetScreenSize(1280, 720);
  game::InstallGameScenes(*rt);
  rt->LoadSceneImmediately(game::FighterSceneIndex(0));
  game::Spawner::instance->waveInfo.currentLevel = 31;
  auto shield = [] {
    if (game::Health::Instance) {
      game::Health::Instance->canGetHit = false;
      game::Health::Instance->invisibleTime = 10;
    }
  };
  for (int i = 0; i < 20 * 60; ++i) {
    shield();
    rt->Frame(kDt);
  }
  for (auto _ : state) {
    shield();
    rt->Frame(kDt);
  }
  state.counters["enemies"] = static_cast<double>(rt->FindGameObjectsWithTag("Enemy").size());
}
BENCHMARK(BM_BusiestWave)->Unit(benchmark::kMicrosecond);

// The bot plays 60 s of game time per iteration.
void BM_BotRun(benchmark::State& state) {
  double simulated = 0, real = 0;
  for (auto _ : state) {
    auto rt = MakeGame(1);
    game::BotPlayer bot;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 60 * 60; ++i) {
      rt->Frame(kDt);
      bot.Think(*rt);
    }
    real += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    simulated += 60;
  }
  state.counters["sim_s_per_real_s"] = simulated / real;
}
BENCHMARK(BM_BotRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dash::bench
