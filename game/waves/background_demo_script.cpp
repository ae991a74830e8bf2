/*
 * Ignores the requested id and passes 0 to the base.
 */
#include "game/waves/background_demo_script.h"

namespace dash::game {

void BackgroundDemoScript::SetSprite(int /*id*/) { BackgroundScript::SetSprite(0); }

}  // namespace dash::game
