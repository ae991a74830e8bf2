#pragma once

#include "game/waves/background_script.h"

namespace dash::game {

// A tile that always shows its first picture, whatever the scene's theme.
class BackgroundDemoScript : public BackgroundScript {
 public:
  void SetSprite(int id) override;
};

}  // namespace dash::game
