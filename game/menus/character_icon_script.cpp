/*
 * Steps through the fighters by moving currentId two places at a time, since each fighter owns two
 * neighbouring pictures. The arrows and Unlock change the state and then call SetCharacterIcon,
 * which redraws picture, caption and button from currentId and the stored unlock state. Ownership
 * is asked for at each redraw, not cached here.
 */
#include "game/menus/character_icon_script.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/sound/sound_manager.h"

namespace dash::game {
namespace {

void ClickSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
}

}  // namespace

const MessageTable& CharacterIconScript::Messages() {
  static const MessageTable table = MessageTable::Of<CharacterIconScript>(
      &Behaviour::Messages(), {{"SetCharacterIcon", &CharacterIconScript::SetCharacterIcon},
                               {"NextCharacter", &CharacterIconScript::NextCharacter},
                               {"PreviousCharacter", &CharacterIconScript::PreviousCharacter},
                               {"Unlock", &CharacterIconScript::Unlock}});
  return table;
}

void CharacterIconScript::Awake() { instance = this; }

void CharacterIconScript::Start() {
  if (DataScript::Instance) currentId = DataScript::Instance->GetCurrentId();
  // An Image on this same object takes the place of one assigned to currentCharacter.
  if (Image* own = GetComponent<Image>()) currentCharacter = own;
  SetCharacterIcon();
}

Sprite CharacterIconScript::PictureAt(int index) const {
  if (index < 0 || index >= static_cast<int>(character.size())) return nullptr;
  return character[static_cast<size_t>(index)];
}

void CharacterIconScript::SetCharacterIcon() {
  // With currentId 5 the fighter is (5 + 1) / 2 = 3, shown with element 5 when unlocked and 6 when
  // locked. Missing data counts as locked, and the caption is then left as it was.
  int fighter = ShownFighter();
  DataScript* data = DataScript::Instance.get();
  bool unlocked = data && data->IsUnlocked(fighter);
  if (currentCharacter) currentCharacter->sprite = PictureAt(unlocked ? currentId : currentId + 1);
  SetInteractButton(!unlocked);
  if (!unlockButtonText || !data) return;
  unlockButtonText->text =
      unlocked ? data->getCharacterName(fighter) : std::to_string(data->GetCoinToUnlock(fighter));
}

void CharacterIconScript::NextCharacter() {
  ClickSound();
  currentId += 2;
  // maxId is exclusive: with maxId 7, stepping on from 5 wraps to 1, and stepping back from 1
  // wraps to 5.
  if (currentId >= maxId) currentId = 1;
  SetCharacterIcon();
}

void CharacterIconScript::PreviousCharacter() {
  ClickSound();
  currentId -= 2;
  if (currentId <= 0) currentId = maxId - 2;
  SetCharacterIcon();
}

void CharacterIconScript::SetInteractButton(bool canInteract) {
  if (unlockButton) unlockButton->interactable = canInteract;
}

void CharacterIconScript::Unlock() {
  DataScript* data = DataScript::Instance.get();
  if (data && data->Unlock(ShownFighter())) {
    if (SoundManager::Instance) SoundManager::Instance->MakeCongratuationSound();
  } else {
    ClickSound();
  }
  SetCharacterIcon();
}

}  // namespace dash::game
