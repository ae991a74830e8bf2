#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/host/host_options.h"
#include "engine/store/open_result.h"

struct SDL_Window;

namespace dash {

class Runtime;
class KeyValueStore;
class SettingsFile;
class FixedClock;
class FontLibrary;
class Window;

// Runs a game: makes the runtime and its services (save file, clock, random source, sound,
// ads, web, address opener, renderer), lets the game install its scenes, then drives frames in a
// window, headless, or to a screenshot. Knows nothing about any particular game.
class Host {
 public:
  using InstallGame = std::function<void(Runtime&)>;
  // Called after every frame; return false to stop (the headless bot reads the run from here).
  using AfterFrame = std::function<bool(Runtime&)>;

  explicit Host(HostOptions options);
  ~Host();

  // Returns the process exit code: 0, or 1 with `error()` set (no display, no font, ...).
  int Run(const InstallGame& install, const AfterFrame& afterFrame = {});
  const std::string& error() const { return error_; }
  // Simulated seconds per real second of the last run (headless speed).
  double simulatedPerRealSecond() const { return speed_; }
  uint64_t framesRun() const { return frames_; }
  // The window of a windowed run while it runs (tests script its events), else null.
  SDL_Window* window() const { return window_; }

 private:
  // Uses the save `opening` opens when it is given one (see Run), else opens it.
  bool InstallServices(Runtime& runtime, std::future<OpenResult>* opening);
  int RunWindowed(Runtime& runtime, Window& window, const AfterFrame& afterFrame);
  int RunHeadless(Runtime& runtime, const AfterFrame& afterFrame);
  int RunScreenshot(Runtime& runtime, const AfterFrame& afterFrame);
  // The page's loop: the browser calls one frame per animation frame; never returns (web_host.cpp).
  int RunInBrowser(Runtime& runtime, const AfterFrame& afterFrame);
  // The game's window and its renderer; null with error() set when there is no display or no
  // font.
  std::unique_ptr<Window> OpenWindow();
  // The sound card, as the runtime's audio device.
  void OpenSound(Runtime& runtime);
  // The fonts from the setting or the standard paths; null with error() set when none is usable.
  std::shared_ptr<FontLibrary> LoadFonts();
  // Runs one fixed 1/60 s frame and moves the simulated clock with it.
  void FixedFrame(Runtime& runtime);

  HostOptions options_;
  std::string error_;
  double speed_ = 0;
  uint64_t frames_ = 0;
  // The folder of the save and the settings file; empty for a save kept in memory.
  std::filesystem::path DataFolder() const;

  std::shared_ptr<KeyValueStore> store_;
  std::shared_ptr<SettingsFile> settings_;
  SDL_Window* window_ = nullptr;
  // Headless and screenshot runs keep game time and clock time together, so a seed plays the
  // same run however fast the machine is (ad intervals, daily dates).
  std::shared_ptr<FixedClock> simulatedClock_;
  double clockRemainderMs_ = 0;
};

}  // namespace dash
