#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// The sound-effects switch's picture: element 0 while effects are off, element 1 while on. The
// setting itself is flipped by the sound manager operation on the same button.
class SoundButton : public Behaviour {
 public:
  DASH_MESSAGES()

  std::vector<Sprite> states;
  bool isOn = false;

  void Start() override;
  void Switch();

 private:
  void ShowState();
};

}  // namespace dash::game
