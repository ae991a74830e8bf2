#include "game/scenes/kits/kit_parts.h"

namespace dash::game {

const KitParts& KitFor(KitId /*id*/) {
  static const KitParts base;
  return base;
}

}  // namespace dash::game
