#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// Always-active owner of the arrow panel, so the panel can be switched on and off from outside
// (the panel itself is inactive between encounters). Name its object "MoveListHolder": the
// control panel hides the arrows through it when it comes back.
class MoveListHolder : public Behaviour {
 public:
  static inline Ref<MoveListHolder> instance;
  // The arrow panel carrying MoveListController.
  GameObject* controller = nullptr;

  void Start() override;

  // Activating the panel starts an encounter; an already shown panel is restarted.
  void ShowMoveList();
  void HideMoveList();

  DASH_MESSAGES()
};

}  // namespace dash::game
