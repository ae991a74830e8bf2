#include "game/items/health_item.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"

namespace dash::game {

void HealthItem::Start() {
  currentNum = DataScript::Instance ? DataScript::Instance->GetNumItemHealth() : 0;
  if (GameObject* button = runtime().FindWithTag("HealthButton")) {
    txt_numHealth = button->GetComponentInChildren<Text>();
  }
  SetTxtNumHealth(currentNum);
}

void HealthItem::AddItem() {
  currentNum = std::min(currentNum + 1, MAX_NUM);
  SaveData(currentNum);
  SetTxtNumHealth(currentNum);
}

void HealthItem::SaveData(int num) {
  if (DataScript::Instance) DataScript::Instance->SaveItemHealth(num);
}

void HealthItem::SetTxtNumHealth(int health) {
  if (txt_numHealth) txt_numHealth->text = std::to_string(health);
}

}  // namespace dash::game
