#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// A settings switch's picture: element 0 while the setting is off, element 1 while on. The
// setting itself is flipped by the sound manager operation on the same button; this only shows it.
class SwitchPictureButton : public Behaviour {
 public:
  DASH_MESSAGES()

  std::vector<Sprite> states;
  bool isOn = false;

  void Start() override;
  void Switch();

 protected:
  // The stored setting the picture starts from.
  virtual bool StoredSetting() const = 0;

 private:
  void ShowState();
};

}  // namespace dash::game
