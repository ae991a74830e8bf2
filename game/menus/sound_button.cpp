/*
 * Starts the picture from the stored sound setting, or on without one.
 */
#include "game/menus/sound_button.h"

#include "game/data/data_script.h"

namespace dash::game {

bool SoundButton::StoredSetting() const {
  return DataScript::Instance ? DataScript::Instance->IsSoundEnable() : true;
}

}  // namespace dash::game
