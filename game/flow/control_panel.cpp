#include "game/flow/control_panel.h"

#include "engine/core/runtime.h"

namespace dash::game {

void ControlPanel::Start() { instance = this; }

void ControlPanel::OnEnable() {
  // The boss move-list holder, when the scene has one, answers this by hiding its arrows.
  if (GameObject* holder = runtime().Find("MoveListHolder")) holder->SendMessage("HideMoveList");
}

}  // namespace dash::game
