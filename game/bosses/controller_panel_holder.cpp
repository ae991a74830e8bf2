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
  TakeControlPanel();
}

void ControllerPanelHolder::HideControlPanel() {
  TakeControlPanel();
  if (controllPanel) controllPanel->SetActive(false);
}

void ControllerPanelHolder::ShowControlPanel() {
  TakeControlPanel();
  if (controllPanel) controllPanel->SetActive(true);
}

void ControllerPanelHolder::TakeControlPanel() {
  // The scene's control panel singleton wins; it may start after this holder, so look again on
  // each use. The scene field stays for scenes without one.
  if (ControlPanel::instance) controllPanel = &ControlPanel::instance->gameObject();
}

}  // namespace dash::game
