// Frame cost of the starter fighter's scene with N live walkers (headless: no drawing), and the
// bot's speed in simulated seconds per real second.
#include <benchmark/benchmark.h>

#include <algorithm>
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

// A fighter scene of the starter, `startLevel` its first level (0: the scene's own).
std::unique_ptr<Runtime> MakeGame(uint64_t seed, int startLevel = 0) {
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
// (walkers, shooters, teleporters, birds, assembled enemies). Each iteration plays that wave's
// first 12 s from a fresh scene, the spawner running as in play and the fighter unhittable (so
// the street fills up), and reports the cost of one frame and the most enemies seen at once.
void BM_BusiestWave(benchmark::State& state) {
  constexpr int kFrames = 12 * 60;
  double seconds = 0;
  std::size_t most = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto rt = MakeGame(1, 31);
    state.ResumeTiming();
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
      if (game::Health::Instance) {
        game::Health::Instance->canGetHit = false;
        game::Health::Instance->invisibleTime = 10;
      }
      rt->Frame(kDt);
      if (i % 30 == 0) most = std::max(most, rt->FindGameObjectsWithTag("Enemy").size());
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  state.counters["us_per_frame"] =
      seconds * 1e6 / (static_cast<double>(state.iterations()) * kFrames);
  state.counters["most_enemies"] = static_cast<double>(most);
}
BENCHMARK(BM_BusiestWave)->Unit(benchmark::kMillisecond)->Iterations(3);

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
