#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// Shows and hides the fighter's control panel (technique, kunai and item buttons) around a boss.
class ControllerPanelHolder : public Behaviour {
 public:
  DASH_MESSAGES()

  static inline Ref<ControllerPanelHolder> instance;
  // The control panel object: that of ControlPanel::instance on the first frame, else as the
  // scene set it.
  GameObject* controllPanel = nullptr;

  void Start() override;
  void HideControlPanel();
  void ShowControlPanel();

 private:
  void TakeControlPanel();
};

}  // namespace dash::game
