/*
 * Puts a question between a tap on a locked tile and its purchase. Ask remembers the tile, fills
 * in the window and shows it. Yes closes the window and passes the click on to the tile, then
 * reads hasUnlocked to learn whether the purchase went through. No forgets the tile and hides the
 * window.
 */
#include "game/menus/unlock_confirm.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/char_icon.h"
#include "game/menus/character_selection.h"
#include "game/menus/menu_notice.h"
#include "game/menus/menu_screen_script.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game {
namespace {

// Gives "it" when there is no panel or the id lies outside the name list, so a price of 500 still
// reads "Unlock it for 500 coins?".
std::string NameOf(int id) {
  CharacterSelection* panel = CharacterSelection::instance.get();
  if (!panel || id < 0 || id >= static_cast<int>(panel->characterNames.size())) return "it";
  return panel->characterNames[static_cast<size_t>(id)];
}

}  // namespace

const MessageTable& UnlockConfirm::Messages() {
  static const MessageTable table = MessageTable::Of<UnlockConfirm>(
      &Behaviour::Messages(), {{"Yes", &UnlockConfirm::Yes}, {"No", &UnlockConfirm::No}});
  return table;
}

void UnlockConfirm::Ask(CharIcon& icon) {
  asked_ = &icon;
  if (question) {
    question->text =
        "Unlock " + NameOf(icon.charId) + " for " + std::to_string(icon.charPrice) + " coins?";
  }
  CharacterSelection* panel = CharacterSelection::instance.get();
  if (figure && panel && icon.charId < static_cast<int>(panel->characterSprites.size())) {
    figure->sprite = panel->characterSprites[static_cast<size_t>(icon.charId)];
  }
  gameObject().SetActive(true);
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
  EventTrace::Emit("unlock_asked", {{"id", icon.charId}, {"price", icon.charPrice}});
}

void UnlockConfirm::Yes() {
  // Taken before No(), which clears asked_.
  CharIcon* icon = asked_.get();
  No();
  // A tile unlocked in the meantime is not clicked again and brings no message.
  if (!icon || icon->hasUnlocked) return;
  icon->Click();
  if (icon->hasUnlocked) {
    MenuNotice::Say("Unlocked " + NameOf(icon->charId) + "!");
  } else if (MenuScreenScript::Instance) {
    // The coins went elsewhere between the question and the answer.
    MenuScreenScript::Instance->ShowNotEnoughCoins();
  }
}

void UnlockConfirm::No() {
  asked_ = Ref<CharIcon>();
  gameObject().SetActive(false);
}

bool UnlockConfirm::asking() const { return asked_.get() && gameObject().activeSelf(); }

// Tests asking() first, so the tile is read only while one is remembered.
int UnlockConfirm::askedId() const { return asking() ? asked_.get()->charId : -1; }

}  // namespace dash::game
