/*
 * Keeps the pick in currentId and lets the rest follow from it: CharIcon writes the id on a tap,
 * Update copies the matching picture and name each frame, and Play stores the id and opens what
 * belongs to it. LateUpdate handles the back key. The lists are indexed by fighter id and every
 * lookup is bounds-checked, so a short list leaves gaps rather than failing.
 */
#include "game/menus/character_selection.h"

#include "game/flow/level_loader.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/data/fighter_roster.h"
#include "game/menus/char_icon.h"
#include "game/menus/menu_screen_script.h"
#include "game/menus/unlock_confirm.h"
#include "game/services/event_trace.h"

namespace dash::game {
const MessageTable& CharacterSelection::Messages() {
  static const MessageTable table = MessageTable::Of<CharacterSelection>(
      &Behaviour::Messages(), {{"DeselectLastChar", &CharacterSelection::DeselectLastChar},
                               {"Play", &CharacterSelection::Play}});
  return table;
}

CharIcon* CharacterSelection::IconOf(int id) const {
  if (id < 0 || id >= static_cast<int>(character.size())) return nullptr;
  return character[static_cast<size_t>(id)];
}

void CharacterSelection::Start() {
  if (DataScript::Instance) currentId = DataScript::Instance->GetCurrentId();
  if (CharIcon* icon = IconOf(currentId)) icon->Select();
  instance = this;
  // maxId is the last id, not a count, so the loop includes it; ids without an icon, a picture to
  // fill or a sprite are passed over.
  for (int id = 0; id <= maxId; ++id) {
    CharIcon* icon = IconOf(id);
    if (!icon || !icon->charIcon || id >= static_cast<int>(characterSprites.size())) continue;
    icon->charIcon->sprite = characterSprites[static_cast<size_t>(id)];
  }
}

void CharacterSelection::Update() {
  if (currentCharacter && currentId >= 0 &&
      currentId < static_cast<int>(characterSprites.size())) {
    currentCharacter->sprite = characterSprites[static_cast<size_t>(currentId)];
  }
  if (currentName && currentId >= 0 && currentId < static_cast<int>(characterNames.size())) {
    currentName->text = characterNames[static_cast<size_t>(currentId)];
  }
}

void CharacterSelection::LateUpdate() {
  // Read after every Update of the frame: the menu has already seen this press with its quit
  // confirmation barred, so handing the back key back here cannot also open that confirmation.
  if (!runtime().input().GetKeyDown(Key::Escape)) return;
  // One press closes one layer: an open question takes it, and the panel stays until the next
  // press.
  if (unlockConfirm && unlockConfirm->asking()) {
    unlockConfirm->No();
    return;
  }
  if (MenuScreenScript::Instance) {
    MenuScreenScript::Instance->CloseSelectCharPanel();
  } else {
    gameObject().SetActive(false);
  }
}

void CharacterSelection::OnDisable() {
  // Closed with the panel, so that neither the notice nor the question is still open when the
  // panel is shown again.
  if (comingSoon) comingSoon->SetActive(false);
  if (unlockConfirm) unlockConfirm->No();
}

void CharacterSelection::DeselectLastChar() {
  // Call this while currentId still holds the old pick; after the id is changed it would dim the
  // new one.
  if (CharIcon* icon = IconOf(currentId)) icon->DeSelect();
}

void CharacterSelection::Play() {
  if (DataScript::Instance) DataScript::Instance->SetCurrentId(currentId);
  EventTrace::Emit("fighter_play", {{"id", currentId}});
  MenuScreenScript* menu = MenuScreenScript::Instance.get();
  // This fighter goes on to the skill panel, and no scene is loaded here.
  if (currentId == kVariantFighterId) {
    if (menu) menu->ShowSelectSkillPanel();
    return;
  }
  int scene = currentId + 1;
  if (runtime().scenes().Has(scene)) {
    if (loader) {
      loader->levelIndex = scene;
      loader->LoadLevel();
    } else {
      runtime().LoadScene(scene);
    }
    return;
  }
  // This build has no scene for the pick yet: say so rather than ignore the tap.
  GameObject* notice = comingSoon ? comingSoon : (menu ? menu->comingSoonPanel : nullptr);
  if (notice) notice->SetActive(true);
  EventTrace::Emit("fighter_coming_soon", {{"id", currentId}});
}

}  // namespace dash::game
