#pragma once

#include "game/menus/switch_picture_button.h"

namespace dash::game {

// The sound-effects switch's picture.
class SoundButton : public SwitchPictureButton {
 protected:
  bool StoredSetting() const override;
};

}  // namespace dash::game
