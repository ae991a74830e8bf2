#include "game/items/btn_mana_item.h"

#include "engine/core/runtime.h"
#include "game/items/mana_item.h"
#include "game/skills/abstract_button_skill.h"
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
  // Below 0 rather than at 0: a twin's Fire() only restarts a cooldown that has run out past 0.
  // A frozen button stays frozen; it is ready the moment its technique lets it count again.
  for (GameObject* button : buttons) {
    AbstractButtonSkill* skill = button ? button->GetComponent<AbstractButtonSkill>() : nullptr;
    if (!skill) continue;
    skill->coolTime = -1;
    skill->Refresh();
  }
}

}  // namespace dash::game
