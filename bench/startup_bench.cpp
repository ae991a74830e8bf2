// From process start to the first frame presented: the game as a player starts it (a window, a
// new save folder, the menu), beside the smallest SDL program that opens a window and presents
// once, timed alike in one run. Each start is a fresh process of this program, which tells its
// parent through a pipe the moment the frame is presented.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Each iteration starts `game` (or the empty SDL program) afresh and times it to its first frame.
void StartToFirstFrame(benchmark::State& state, bool game) {
  for (auto _ : state) {
    std::filesystem::path folder;
    std::vector<std::string> args{SelfPath(), kChildFlag, game ? "game" : "window"};
    if (game) {
      std::string pattern = (std::filesystem::temp_directory_path() / "dash-start-XXXXXX").string();
      if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a save folder");
        return;
      }
      folder = pattern;
      args.push_back(folder.string());
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("no pipe");
      return;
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
      state.SkipWithError("the child presented no frame (no display?)");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
void BM_GameToFirstFrame(benchmark::State& state) { StartToFirstFrame(state, true); }
void BM_EmptyWindowToFirstFrame(benchmark::State& state) { StartToFirstFrame(state, false); }
// Taken in turn, so a machine that slows for a while slows both.
BENCHMARK(BM_EmptyWindowToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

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
