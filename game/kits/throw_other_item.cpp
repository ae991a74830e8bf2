/*
 * Releases a copy of item at throwPoint, toward the side the fighter faces, when the ThrowFireBall
 * message arrives.
 */
#include "game/kits/throw_other_item.h"

#include "engine/core/game_object.h"
#include "game/fighter/direction_control.h"
#include "game/kits/released_object.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& ThrowOtherItem::Messages() {
  static const MessageTable table = MessageTable::Of<ThrowOtherItem>(
      &Behaviour::Messages(), {{"ThrowFireBall", &ThrowOtherItem::ThrowFireBall}});
  return table;
}

void ThrowOtherItem::Start() { directionControl = GetComponent<DirectionControl>(); }

void ThrowOtherItem::ThrowFireBall() {
  // Sounded before the check below, so the throw is heard even with no item or throwPoint set.
  if (SoundManager* manager = SoundManager::Instance.get()) {
    if (manager->isSoundEnable) manager->MakeMissSound();
  }
  if (!item || !throwPoint) return;
  const std::string side = FacingSide(directionControl);
  ReleaseCopy(runtime(), item, *throwPoint, transform().rotation(), side);
}

}  // namespace dash::game
