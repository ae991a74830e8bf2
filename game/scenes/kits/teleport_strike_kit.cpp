// The kunai buttons do not throw: each tap spends a kunai, teleports the fighter up to five units
// toward that side and strikes the first enemy there. The kit adds no technique of its own, only
// the teleport variants of the strike, the dash and the kunai buttons.
#include "game/kits/gavrel_attack.h"
#include "game/kits/gavrel_kunai_button.h"
#include "game/kits/gavrel_move.h"
#include "game/scenes/kits/kit_parts.h"

namespace dash::game {

KitParts TeleportStrikeKit() {
  KitParts kit;
  kit.strike = Use<GavrelAttack>();
  kit.dash = Use<GavrelMove>();
  kit.kunaiButton = Use<GavrelKunaiButton>();
  kit.uses.kunaiStrikes = true;
  return kit;
}

}  // namespace dash::game
