#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace dash {

// How the program runs: in a window, headless, or rendering a screenshot.
struct HostOptions {
  std::string title = "Dashblade";
  bool headless = false;          // no window, no sound card: fixed 1/60 s frames
  double seconds = 0;             // stop after this much game time (0: until quit)
  uint64_t seed = 1;              // the random source's seed; the same seed plays the same run
  std::filesystem::path dataDir;  // empty: the user's data folder
  int startScene = 0;
  std::string screenshotPath;  // when set: render offscreen and write a PNG
  int screenshotFrames = 60;
  int screenshotWidth = 1280;
  int screenshotHeight = 720;
  bool fullscreen = false;  // else as the window was last left (settings.cfg)
  // A window that steps fixed 1/60 s frames like a headless run (tests of the window's events).
  bool fixedFrames = false;
  bool memoryStore = false;  // keep the save in memory only (tests, benchmarks)
};

}  // namespace dash
