#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace dash {
class Animator;
class GameObject;
}  // namespace dash

namespace dash::game {

// Moves this panel between a hidden and a shown place as the menu canvas's animator plays the
// panel's open and close states, following the state's time, so one canvas animator drives
// every sliding panel. In any other state the panel stays where the last slide left it.
class PanelSlide : public Behaviour {
 public:
  Animator* canvasAnimator = nullptr;
  std::string openState;
  std::string closeState;
  Vec2 hiddenPosition{};
  Vec2 shownPosition{};
  // A dimming veil under the panel, shown while the panel is anywhere but hidden, so the menu
  // beneath looks covered and takes no presses.
  GameObject* veil = nullptr;

  void Start() override;
  void LateUpdate() override;

  // Whether the last slide left the panel on screen.
  bool shown() const { return shown_; }

 private:
  void Place(float t);
  bool shown_ = false;
};

}  // namespace dash::game
