#include "game/bosses/move_list_holder.h"

#include "engine/core/game_object.h"
#include "game/flow/run_over.h"

namespace dash::game {

const MessageTable& MoveListHolder::Messages() {
  static const MessageTable table = MessageTable::Of<MoveListHolder>(
      &Behaviour::Messages(), {{"ShowMoveList", &MoveListHolder::ShowMoveList},
                               {"HideMoveList", &MoveListHolder::HideMoveList}});
  return table;
}

void MoveListHolder::Start() { instance = this; }

void MoveListHolder::ShowMoveList() {
  // A boss that reaches a fallen fighter finds no duel to open.
  if (!controller || RunIsOver()) return;
  // Each encounter starts on activation; a panel still up from the last one is started afresh.
  if (controller->activeSelf()) controller->SetActive(false);
  controller->SetActive(true);
}

void MoveListHolder::HideMoveList() {
  if (controller) controller->SetActive(false);
}

}  // namespace dash::game
