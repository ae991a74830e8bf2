#pragma once

#include <SDL.h>

#include <map>

#include "engine/input/input.h"

namespace dash {

// Gamepads through SDL's game-controller layer (the usual layout whatever the pad's make): opens
// each one as it is plugged in, before or during a run, closes it when it goes, and hands its
// buttons to the input. The triggers count as buttons past half-way.
class SdlGamepadBridge {
 public:
  explicit SdlGamepadBridge(Input& input) : input_(input) {}
  ~SdlGamepadBridge();
  SdlGamepadBridge(const SdlGamepadBridge&) = delete;
  SdlGamepadBridge& operator=(const SdlGamepadBridge&) = delete;

  // True when the event was used.
  bool Handle(const SDL_Event& e);
  size_t connected() const { return pads_.size(); }
  // Buzzes every pad plugged in: the heavy motor at `strength`, the light one a little less.
  // Pads without motors say no, which is fine.
  void Rumble(float strength, int milliseconds);

  static PadButton MapButton(int sdlButton);

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    bool leftTrigger = false;
    bool rightTrigger = false;
  };
  void Trigger(bool& held, int value, PadButton button);

  Input& input_;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace dash
