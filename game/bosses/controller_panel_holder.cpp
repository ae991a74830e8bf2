#include "game/bosses/controller_panel_holder.h"

#include "engine/core/game_object.h"
#include "game/flow/control_panel.h"

namespace dash::game {

const MessageTable& ControllerPanelHolder::Messages() {
  static const MessageTable table = MessageTable::Of<ControllerPanelHolder>(
      &Behaviour::Messages(), {{"HideControlPanel", &ControllerPanelHolder::HideControlPanel},
                               {"ShowControlPanel", &ControllerPanelHolder::ShowControlPanel}});
  return table;
}

void ControllerPanelHolder::Start() {
  instance = this;
  // The scene's control panel singleton wins; the scene field stays for scenes without one.
  if (ControlPanel::instance) controllPanel = &ControlPanel::instance->gameObject();
}

void ControllerPanelHolder::HideControlPanel() {
  if (controllPanel) controllPanel->SetActive(false);
}

void ControllerPanelHolder::ShowControlPanel() {
  if (controllPanel) controllPanel->SetActive(true);
}

}  // namespace dash::game
