#include "game/menus/music_button.h"

#include "engine/ui/image.h"
#include "game/data/data_script.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& MusicButton::Messages() {
  static const MessageTable table =
      MessageTable::Of<MusicButton>(&Behaviour::Messages(), {{"Switch", &MusicButton::Switch}});
  return table;
}

void MusicButton::Start() {
  isOn = DataScript::Instance ? DataScript::Instance->IsMusicEnable() : true;
  ShowState();
}

void MusicButton::Switch() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
  isOn = !isOn;
  ShowState();
}

void MusicButton::ShowState() {
  size_t index = isOn ? 1 : 0;
  Image* image = GetComponent<Image>();
  if (image && index < states.size()) image->sprite = states[index];
}

}  // namespace dash::game
