// From process start to the first frame presented: the game as a player starts it (a window, a
// new save folder, the menu), beside the smallest SDL program that opens a window and presents
// once, timed in pairs in one run. Each start is a fresh process of this program, which tells its
// parent through a pipe the moment the frame is presented.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/benchmark_runner.h"
#include "engine/host/host.h"
#include "game/scenes/game_scenes.h"
#include "game/sound/sound_clips.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--first-frame-child";

// Tells the parent the frame is out and ends at once: what comes after is not start-up.
[[noreturn]] void Presented() {
  const char byte = 1;
  (void)!write(STDOUT_FILENO, &byte, 1);
  _exit(0);
}

[[noreturn]] void EmptyWindowProgram() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) _exit(1);
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        1280, 720, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) _exit(1);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  Presented();
}

// What the game's own program does for a window, up to its first menu frame.
[[noreturn]] void Game(const char* dataDir) {
  dash::HostOptions options;
  options.dataDir = dataDir;
  dash::Host host(options);
  const int code = host.Run(
      [](dash::Runtime& rt) {
        dash::game::SoundClips::SynthesiseInBackground();
        dash::game::InstallGameScenes(rt);
      },
      [](dash::Runtime&) -> bool { Presented(); });
  _exit(code == 0 ? 1 : code);
}

std::string& SelfPath() {
  static std::string path;
  return path;
}

// Starts `game` (or the empty SDL program) afresh and times it to its first frame; seconds, or a
// negative number with `why` set when it showed none.
double StartToFirstFrame(bool game, const char** why) {
  std::filesystem::path folder;
  std::vector<std::string> args{SelfPath(), kChildFlag, game ? "game" : "window"};
  if (game) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dash-start-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      *why = "cannot make a save folder";
      return -1;
    }
    folder = pattern;
    args.push_back(folder.string());
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) {
    *why = "no pipe";
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  char byte = 0;
  const bool presented = spawned == 0 && read(out[0], &byte, 1) == 1;
  const auto end = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  if (spawned == 0) waitpid(child, &status, 0);
  if (!folder.empty()) std::filesystem::remove_all(folder);
  if (!presented) {
    *why = "the child presented no frame (no display?)";
    return -1;
  }
  return std::chrono::duration<double>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration starts the empty program and the game one right after the other, the first of
// the two taking turns, so a machine that slows for a while slows both of a pair; the ratio
// quoted is the median of the pairs' ratios. The iteration's time is the game's.
void BM_GameToFirstFrame(benchmark::State& state) {
  std::vector<double> game, empty, ratio;
  for (auto _ : state) {
    const char* why = nullptr;
    const bool gameFirst = game.size() % 2 == 1;
    double pair[2];
    for (int i = 0; i < 2; ++i) pair[i] = StartToFirstFrame((i == 0) == gameFirst, &why);
    const double gameSeconds = gameFirst ? pair[0] : pair[1];
    const double emptySeconds = gameFirst ? pair[1] : pair[0];
    if (gameSeconds < 0 || emptySeconds < 0) {
      state.SkipWithError(why);
      return;
    }
    game.push_back(gameSeconds);
    empty.push_back(emptySeconds);
    ratio.push_back(gameSeconds / emptySeconds);
    state.SetIterationTime(gameSeconds);
  }
  state.counters["game_ms"] = Median(game) * 1e3;
  state.counters["empty_ms"] = Median(empty) * 1e3;
  state.counters["ratio"] = Median(ratio);
}
BENCHMARK(BM_GameToFirstFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], kChildFlag) == 0) {
    if (std::strcmp(argv[2], "window") == 0) EmptyWindowProgram();
    if (std::strcmp(argv[2], "game") == 0 && argc >= 4) Game(argv[3]);
    return 2;
  }
  SelfPath() = std::filesystem::canonical("/proc/self/exe").string();
  return dash::bench::RunBenchmarks(argc, argv);
}
