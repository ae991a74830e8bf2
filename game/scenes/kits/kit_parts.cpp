/*
 * Gives the plain kit, in which every field keeps its default.
 */
#include "game/scenes/kits/kit_parts.h"

namespace dash::game {

KitParts BaseKit() { return {}; }

}  // namespace dash::game
