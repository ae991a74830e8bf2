/*
 * Holds the mana item count, loaded from the store at Start and then saved and shown again after
 * each change. CanUseMana is the one test for spending, shared by UseItem and the mana button.
 * Making the techniques ready is left to the button, after UseItem.
 */
#include "game/items/mana_item.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/flow/run_over.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& ManaItem::Messages() {
  static const MessageTable table = MessageTable::Of<ManaItem>(
      &Item::Messages(), {{"AddItem", &ManaItem::AddItem}, {"UseItem", &ManaItem::UseItem}});
  return table;
}

// DropItem credits mana drops through this reference, so it has to be set before a drop can count.
void ManaItem::Awake() { Instance = this; }

void ManaItem::Start() {
  currentNum = DataScript::Instance ? DataScript::Instance->GetNumItemMana() : 0;
  if (GameObject* button = runtime().FindWithTag("ManaButton")) {
    txt_numMana = button->GetComponentInChildren<Text>();
  }
  SetTxtNumHealth(currentNum);
}

void ManaItem::AddItem() {
  // A full stock stays at MAX_NUM: with 5 held, the pickup still saves and shows 5.
  currentNum = std::min(currentNum + 1, MAX_NUM);
  SaveData(currentNum);
  SetTxtNumHealth(currentNum);
}

void ManaItem::UseItem() {
  // Checked again here because the "UseItem" message can arrive without passing through the
  // button's own check.
  if (!CanUseMana()) {
    if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
    return;
  }
  if (SoundManager::Instance) SoundManager::Instance->MakeHealthSound();
  --currentNum;
  SaveData(currentNum);
  SetTxtNumHealth(currentNum);
  if (effect) effect->SetActive(true);
  EventTrace::Emit("item_used", {{"item", "mana"}, {"left", currentNum}});
}

void ManaItem::SaveData(int num) {
  if (DataScript::Instance) DataScript::Instance->SaveItemMana(num);
}

void ManaItem::SetTxtNumHealth(int mana) {
  if (txt_numMana) txt_numMana->text = std::to_string(mana);
}

// A fallen fighter has no technique left to ready: the item is kept.
bool ManaItem::CanUseMana() const { return currentNum > 0 && !RunIsOver(); }

}  // namespace dash::game
