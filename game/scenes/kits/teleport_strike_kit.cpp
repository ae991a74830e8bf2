// The kunai buttons do not throw: each tap spends a kunai, teleports the fighter up to five units
// toward that side and strikes the first enemy there. The strike, dash and buttons are the teleport
// variants (see BuildFighterScene); the kit adds no technique of its own.
#include "game/scenes/kits/kit_parts.h"

namespace dash::game {

KitParts TeleportStrikeKit() {
  KitParts kit;
  kit.teleportStrike = true;
  return kit;
}

}  // namespace dash::game
