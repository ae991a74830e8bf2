#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/vec.h"
#include "engine/host/host.h"
#include "engine/input/key.h"

namespace dash::test {

// The real host with a real (offscreen) window, stepping fixed 1/60 s frames, with its save and
// settings in a fresh folder of its own (a 480x270 window unless the folder is given). A test
// scripts what happens after given frames: SDL events pushed into the window's queue exactly as the
// platform would deliver them (keys, taps, focus, minimising), checks on the runtime, and the like.
class ScriptedHost {
 public:
  using Action = std::function<void(Runtime&)>;

  explicit ScriptedHost(int startScene, std::filesystem::path dataDir = {});
  ~ScriptedHost();

  // After frame `frame` (counted from 1) has run; several actions on one frame run in order.
  void At(uint64_t frame, Action action) { script_.emplace(frame, std::move(action)); }
  // Runs until `frames` frames have run; returns the host's exit code.
  int Run(const Host::InstallGame& install, uint64_t frames);

  // Events into the window's queue; they reach the game in the next frame.
  void PushKey(Key key, bool down) const;
  // Presses now and releases after the next frame.
  void PressKey(Key key);
  void PushWindowEvent(Uint8 event) const;
  // A left click at screen pixels (origin bottom-left): down now, up after the next frame.
  void Tap(Vec2 screenPixels);

  Host& host() { return *host_; }
  uint64_t frame() const { return host_->framesRun(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  static SDL_Keycode KeyCode(Key key);

 private:
  void PushMouse(Uint32 type, Vec2 screenPixels) const;
  Uint32 WindowId() const;

  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::unique_ptr<Host> host_;
  std::multimap<uint64_t, Action> script_;
};

}  // namespace dash::test
