#include "game/scenes/kits/kit_parts.h"

namespace dash::game {

const KitParts& KitFor(KitId id) {
  static const KitParts base;
  static const KitParts starter = StarterKit();
  static const KitParts vortel = VortelDashKit();
  static const KitParts vanish = VanishKickKit();
  static const KitParts teleport = TeleportStrikeKit();
  static const KitParts slowTime = SlowTimeKit();
  switch (id) {
    case KitId::kStarter: return starter;
    case KitId::kVortelDash: return vortel;
    case KitId::kVanishKick: return vanish;
    case KitId::kTeleportStrike: return teleport;
    case KitId::kSlowTime: return slowTime;
    case KitId::kBase: break;
  }
  return base;
}

}  // namespace dash::game
