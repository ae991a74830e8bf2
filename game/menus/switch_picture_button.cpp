/*
 * Reads the stored setting once in Start, then flips its own copy on each Switch message and
 * redraws, without writing the setting back.
 */
#include "game/menus/switch_picture_button.h"

#include "engine/ui/image.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SwitchPictureButton::Messages() {
  static const MessageTable table = MessageTable::Of<SwitchPictureButton>(
      &Behaviour::Messages(), {{"Switch", &SwitchPictureButton::Switch}});
  return table;
}

void SwitchPictureButton::Start() {
  isOn = StoredSetting();
  ShowState();
}

void SwitchPictureButton::Switch() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
  isOn = !isOn;
  ShowState();
}

void SwitchPictureButton::ShowState() {
  size_t index = isOn ? 1 : 0;
  Image* image = GetComponent<Image>();
  // With fewer than two pictures, a state that has none keeps the picture already shown.
  if (image && index < states.size()) image->sprite = states[index];
}

}  // namespace dash::game
