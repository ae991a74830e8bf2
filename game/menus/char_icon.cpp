/*
 * Drives one grid icon: Start reads price and ownership from DataScript, and Click either picks an
 * owned fighter or tries to buy a locked one and then picks it. The panel's currentId names the
 * icon to dim, so both paths deselect the old pick before writing the new id. Ownership is cached
 * in hasUnlocked, which after Start changes here just on a purchase.
 */
#include "game/menus/char_icon.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/menus/character_selection.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game {
namespace {

void ClickSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
}

}  // namespace

const MessageTable& CharIcon::Messages() {
  static const MessageTable table = MessageTable::Of<CharIcon>(
      &Behaviour::Messages(),
      {{"Select", &CharIcon::Select}, {"DeSelect", &CharIcon::DeSelect}, {"Click", &CharIcon::Click}});
  return table;
}

void CharIcon::Start() {
  DataScript* data = DataScript::Instance.get();
  // Without stored data the icon keeps its field values: by default locked, with a price of 0.
  if (!data) return;
  charPrice = data->GetCoinToUnlock(charId);
  hasUnlocked = data->IsUnlocked(charId);
  if (hasUnlocked) {
    if (lockBtn) lockBtn->SetActive(false);
  } else {
    if (priceTxt) priceTxt->text = std::to_string(charPrice);
    if (charIcon) charIcon->color = lockedPictureColor;
  }
  if (data->GetCurrentId() == charId) {
    isSelected = true;
    Tint(highlightColor);
  } else {
    Tint(normalColor);
  }
}

void CharIcon::Select() {
  Tint(highlightColor);
  isSelected = true;
}

void CharIcon::DeSelect() {
  Tint(normalColor);
  isSelected = false;
}

void CharIcon::Click() {
  CharacterSelection* panel = CharacterSelection::instance.get();
  if (hasUnlocked) {
    // The old pick is dimmed before this one lights up: on a second tap of the same icon both
    // calls reach this icon, and the reverse order would leave it dim.
    if (panel) panel->DeselectLastChar();
    Select();
    if (panel) panel->currentId = charId;
    ClickSound();
    return;
  }
  DataScript* data = DataScript::Instance.get();
  // Exact coins are enough: with a price of 500, 500 coins go on to Unlock and 499 stop here.
  if (!data || data->GetCoin() < charPrice) {
    ClickSound();
    LogLine("Don't have enough coin");
    return;
  }
  // Coins were checked above, so the store's own check passes too; a short store still wins.
  if (!data->Unlock(charId)) {
    ClickSound();
    LogLine("Don't have enough coin");
    return;
  }
  hasUnlocked = true;
  if (lockBtn) lockBtn->SetActive(false);
  if (charIcon) charIcon->color = Color::White();
  Select();
  // The panel still points at the previous pick here, so this deselects that one.
  if (panel && panel->currentId != charId) panel->DeselectLastChar();
  if (panel) panel->currentId = charId;
  if (SoundManager::Instance) SoundManager::Instance->MakeCongratuationSound();
  EventTrace::Emit("fighter_unlocked", {{"id", charId}, {"price", charPrice}});
}

void CharIcon::Tint(const Color& color) {
  // The icon's own frame carries the tint; an icon without one tints its picture.
  Image* target = GetComponent<Image>();
  if (!target) target = charIcon;
  if (target) target->color = color;
}

}  // namespace dash::game
