// Logic cost of the starter fighter's scene with N live enemies (headless: no drawing), and the
// bot's speed in simulated seconds per real second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/fighter_crowd.h"
#include "bench/frame_counters.h"
#include "engine/core/game_object.h"
#include "game/bot/bot_player.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_object_one_piece.h"

namespace dash::bench {
namespace {

// One logic frame (no drawing) with a crowd of N enemies that stays N: the spawner rests, the
// fighter cannot be hurt and never strikes. Reports the crowd at the start and at the end, and the
// frame's cost per live enemy, which stays flat when each enemy's work does not grow with the
// crowd.
void BM_FighterScene(benchmark::State& state) {
  auto rt = MakeGame(1);
  const int n = static_cast<int>(state.range(0));
  AddCrowd(*rt, n);
  const int atStart = LiveEnemies(*rt);
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    KeepFighterUnhurt();
    rt->Frame(kDt);
  }
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
  const int atEnd = LiveEnemies(*rt);
  state.counters["enemies_at_start"] = atStart;
  state.counters["enemies_alive_at_end"] = atEnd;
  state.counters["us_per_live_enemy"] =
      us / static_cast<double>(state.iterations()) / std::max(1.0, (atStart + atEnd) / 2.0);
  CountFrames(state, 1);
}
BENCHMARK(BM_FighterScene)->Arg(10)->Arg(25)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// 50 live walkers and 30 live technique objects: wind blades hanging over the street, each casting
// its kill ray every frame (over the walkers' heads, so the crowd stays alive).
void BM_FighterSceneWithTechniques(benchmark::State& state) {
  auto rt = MakeGame(1);
  AddCrowd(*rt, 50);
  auto* helper = rt->FindWithTag("Player")->GetComponent<game::SkillHelper>();
  for (int i = 0; i < 30; ++i) {
    GameObject& blade =
        rt->Instantiate(helper->templates[0], {-5.0f + 0.34f * static_cast<float>(i), 4.3f, 0}, {});
    blade.GetComponent<game::SkillObjectOnePiece>()->moveSpeedX = 0;
  }
  rt->Step(30, kDt);
  for (auto _ : state) {
    KeepFighterUnhurt();
    rt->Frame(kDt);
  }
  state.counters["enemies_alive_at_end"] = LiveEnemies(*rt);
  state.counters["technique_objects"] =
      static_cast<double>(rt->FindGameObjectsWithTag("Skill").size());
  CountFrames(state, 1);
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
      KeepFighterUnhurt();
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

// The bot plays 60 s of game time per iteration, from a fresh scene.
void BM_BotRun(benchmark::State& state) {
  constexpr int kFrames = 60 * 60;
  double simulated = 0, real = 0;
  for (auto _ : state) {
    auto rt = MakeGame(1);
    game::BotPlayer bot;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
      rt->Frame(kDt);
      bot.Think(*rt);
    }
    real += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    simulated += 60;
  }
  state.counters["sim_s_per_real_s"] = simulated / real;
  state.counters["us_per_frame"] = real * 1e6 / (static_cast<double>(state.iterations()) * kFrames);
}
BENCHMARK(BM_BotRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dash::bench
