/*
 * Reads the stored music setting, or on when no DataScript exists.
 */
#include "game/menus/music_button.h"

#include "game/data/data_script.h"

namespace dash::game {

bool MusicButton::StoredSetting() const {
  return DataScript::Instance ? DataScript::Instance->IsMusicEnable() : true;
}

}  // namespace dash::game
