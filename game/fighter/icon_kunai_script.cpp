/*
 * Publishes the kunai icon through Instance and looks up its count text afresh on each call.
 */
#include "game/fighter/icon_kunai_script.h"

#include "engine/ui/text.h"

namespace dash::game {

void IconKunaiScript::Awake() { Instance = this; }

Text* IconKunaiScript::CountText() const { return gameObject().GetComponentInChildren<Text>(true); }

}  // namespace dash::game
