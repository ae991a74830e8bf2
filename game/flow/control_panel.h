#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// The in-game control panel (technique, kunai and item buttons). While it is up, the boss's
// arrow panel is not.
class ControlPanel : public Behaviour {
 public:
  static inline Ref<ControlPanel> instance;

  void Start() override;
  void OnEnable() override;
};

}  // namespace dash::game
