/*
 * The side of a cast is settled when it starts and used later, when the InitOndrelDragon message
 * arrives: an accepted start stores the side, and the release picks its anchor and labels the copy
 * from it. The three message handlers do nothing unless a cast is running.
 */
#include "game/kits/ondrel_water_dragon.h"

#include "engine/core/runtime.h"
#include "game/kits/released_object.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& OndrelWaterDragon::Messages() {
  static const MessageTable table = MessageTable::Of<OndrelWaterDragon>(
      &Skill2::Messages(), {{"InitOndrelDragon", &OndrelWaterDragon::InitOndrelDragon},
                            {"MakeJustsuSound", &OndrelWaterDragon::MakeJustsuSound},
                            {"MakeWaterSound", &OndrelWaterDragon::MakeWaterSound}});
  return table;
}

// The base class decides first, so a refused start leaves the stored side as it was.
bool OndrelWaterDragon::UseSkillRight() {
  if (!Skill2::UseSkillRight()) return false;
  side = "right";
  return true;
}

bool OndrelWaterDragon::UseSkillLeft() {
  if (!Skill2::UseSkillLeft()) return false;
  side = "left";
  return true;
}

void OndrelWaterDragon::InitOndrelDragon() {
  if (!IsCasting()) return;
  MakeWaterSound();
  Transform* point = side == "left" ? blackDragonPointLeft : blackDragonPointRight;
  // The sound has already played by now, so a missing template or anchor costs only the dragon.
  if (!blackDragon || !point) return;
  ReleaseCopy(runtime(), blackDragon, *point, transform().rotation(), side);
}

void OndrelWaterDragon::MakeJustsuSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void OndrelWaterDragon::MakeWaterSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
}

}  // namespace dash::game
