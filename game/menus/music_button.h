#pragma once

#include "game/menus/switch_picture_button.h"

namespace dash::game {

// The music switch's picture.
class MusicButton : public SwitchPictureButton {
 protected:
  bool StoredSetting() const override;
};

}  // namespace dash::game
