#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/color.h"

namespace dash::game {

// A full-screen colour fade between scenes: darkens to opaque, loads `fadeScene` while opaque,
// survives that load, clears again on the new scene and then removes itself.
class Fader : public Behaviour {
 public:
  bool start = false;
  float fadeDamp = 0;
  int fadeScene = 0;
  float alpha = 0;
  Color fadeColor{0, 0, 0, 1};
  bool isFadeIn = false;

  void OnGUI() override;
  void OnSceneLoaded(int sceneIndex) override;

 private:
  // The load is asked for once; it lands at the start of the next frame.
  bool loadRequested_ = false;
};

}  // namespace dash::game
