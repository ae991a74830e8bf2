/*
 * Mirrors the stored health level and the price of the next upgrade into the menu. Both are read
 * again on every Update, so a purchase made elsewhere shows without a call to this class. Each
 * setter leaves its widgets alone while there is no DataScript.
 */
#include "game/menus/upgrade_health.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"

namespace dash::game {

const MessageTable& UpgradeHealth::Messages() {
  static const MessageTable table = MessageTable::Of<UpgradeHealth>(
      &Behaviour::Messages(),
      {{"SetSprite", &UpgradeHealth::SetSprite}, {"SetPrice", &UpgradeHealth::SetPrice}});
  return table;
}

void UpgradeHealth::Awake() { Instance = this; }

void UpgradeHealth::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void UpgradeHealth::Start() {
  SetSprite();
  SetPrice();
}

void UpgradeHealth::Update() {
  SetSprite();
  SetPrice();
}

void UpgradeHealth::SetSprite() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  int h = data->GetHealth();
  // Level 2 shows sprites[0] and level 6 shows sprites[4]. A level below 2 or past the end of the
  // list keeps the last picture, though the text still changes.
  if (h >= 2 && image && static_cast<size_t>(h - 2) < sprites.size()) {
    image->sprite = sprites[static_cast<size_t>(h - 2)];
  }
  if (healthText) healthText->text = std::to_string(h) + "/6";
}

void UpgradeHealth::SetPrice() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  int price = data->GetLifePrice();
  if (price <= 0) {
    // Only rises from here, so the button never comes back on.
    if (upgradeButton) upgradeButton->interactable = false;
    if (priceText) priceText->text.clear();
  } else if (priceText) {
    priceText->text = std::to_string(price);
  }
}

}  // namespace dash::game
