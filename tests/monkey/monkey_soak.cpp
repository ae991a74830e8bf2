// The long monkey run: monkey_soak --frames N [--first-seed K] [--seed-step J] [--out DIR]
// plays seeds K, K+J, K+2J ... (each from scene seed % scenes, on a fresh save) until N frames
// have run, then prints one line "frames F failures M" after the failures, one line each with the
// seed that reproduces it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/scenes/game_scenes.h"
#include "tests/support/monkey.h"

int main(int argc, char** argv) {
  uint64_t frames = 1000000, seed = 1, step = 1;
  std::filesystem::path out = std::filesystem::temp_directory_path() / "dash-monkey-soak";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--frames")
      frames = std::strtoull(argv[i + 1], nullptr, 10);
    else if (flag == "--first-seed")
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (flag == "--seed-step")
      step = std::strtoull(argv[i + 1], nullptr, 10);
    else if (flag == "--out")
      out = argv[i + 1];
  }
  constexpr int kSegments = 20, kSegmentFrames = 600;
  const int scenes = dash::game::LastGameScene() + 1;
  uint64_t run = 0, failures = 0;
  for (; run < frames; seed += step) {
    const auto folder = out / ("seed-" + std::to_string(seed));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    dash::test::Monkey monkey(
        {.seed = seed, .saveFolder = folder, .segmentFrames = kSegmentFrames, .recordings = out});
    for (const std::string& failure :
         monkey.Play(static_cast<int>(seed % static_cast<uint64_t>(scenes)), kSegments)) {
      std::printf("failure: %s\n", failure.c_str());
      ++failures;
    }
    run += monkey.framesRun();
    std::filesystem::remove_all(folder);
    std::fflush(stdout);
  }
  std::printf("frames %llu failures %llu\n", static_cast<unsigned long long>(run),
              static_cast<unsigned long long>(failures));
  return failures == 0 ? 0 : 3;
}
