#include "game/data/player_settings.h"

namespace dash::game {

PlayerSettings& PlayerSettings::Current() {
  static PlayerSettings settings;
  return settings;
}

}  // namespace dash::game
