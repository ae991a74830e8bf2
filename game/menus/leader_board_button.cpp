/*
 * Answers the "Click" message by playing the shared click sound when a SoundManager exists; a
 * press has no other effect here.
 */
#include "game/menus/leader_board_button.h"

#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& LeaderBoardButton::Messages() {
  static const MessageTable table = MessageTable::Of<LeaderBoardButton>(
      &Behaviour::Messages(), {{"Click", &LeaderBoardButton::Click}});
  return table;
}

void LeaderBoardButton::Click() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
}

}  // namespace dash::game
