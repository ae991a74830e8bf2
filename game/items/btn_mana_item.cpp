#include "game/items/btn_mana_item.h"

#include "engine/core/runtime.h"
#include "game/items/mana_item.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& Btn_ManaItem::Messages() {
  static const MessageTable table = MessageTable::Of<Btn_ManaItem>(
      &Behaviour::Messages(),
      {{"Use", &Btn_ManaItem::Use}, {"UseWhenMeetBoss", &Btn_ManaItem::UseWhenMeetBoss}});
  return table;
}

void Btn_ManaItem::Start() {
  instance = this;
  if (GameObject* player = runtime().FindWithTag("Player")) {
    manaItem = player->GetComponent<ManaItem>();
  }
}

void Btn_ManaItem::Use() {
  if (!manaItem || !manaItem->CanUseMana()) {
    if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
    return;
  }
  manaItem->UseItem();
  UseWhenMeetBoss();
}

void Btn_ManaItem::UseWhenMeetBoss() {
  // The technique buttons arrive with the techniques: each listed button's cooldown is then set
  // to -1 and refreshed. Until then the list is empty and there is nothing to make ready.
}

}  // namespace dash::game
