#include "game/menus/sound_button.h"

#include "engine/ui/image.h"
#include "game/data/data_script.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SoundButton::Messages() {
  static const MessageTable table =
      MessageTable::Of<SoundButton>(&Behaviour::Messages(), {{"Switch", &SoundButton::Switch}});
  return table;
}

void SoundButton::Start() {
  isOn = DataScript::Instance ? DataScript::Instance->IsSoundEnable() : true;
  ShowState();
}

void SoundButton::Switch() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
  isOn = !isOn;
  ShowState();
}

void SoundButton::ShowState() {
  size_t index = isOn ? 1 : 0;
  Image* image = GetComponent<Image>();
  if (image && index < states.size()) image->sprite = states[index];
}

}  // namespace dash::game
