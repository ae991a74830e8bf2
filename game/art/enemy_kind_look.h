#pragma once

#include "game/art/walker_look.h"

namespace dash::game::art {

// The named enemy kinds and bosses that have a look of their own (beyond the type-code looks of
// WalkerLook::ForType).
enum class EnemyKindLook {
  kMidNinja,       // drops from above: a light acrobat in pale grey and sky blue
  kDovik,          // the teleporter: dark violet robes, a white mask, claws
  kUldro,          // the rusher: heavy, horned helmet, an axe
  kOndrel,         // the hesitant brute: bald, heavy, wrapped fists
  kVenko,          // the bird tamer: a bird cage on his back, a feather fan
  kSandNinja,      // the entering shooter: desert wraps and a blowgun
  kFastAttack,     // the dash-through: black with a red sash
  kStopable,       // the hesitating one: grey
  kTeleport,       // the blinking one: teal
  kSharkCaller,    // raises a wave and lets a shark go: sea-green robes, a three-pronged truncheon
  kBoss,           // a masked general with a banner, a great sword, a red aura
  kComponentBoss,  // a samurai in red lacquer armour with a sword
  kVenkoBoss,      // the bird lord: a feather crown and great wings, a fan
  kAstrelBoss,     // the archer: a bow and a quiver, a sky-blue aura
  kFyrdBoss,       // the gate maker: a tall cap and a giant stone seal on his back
};
inline constexpr int kEnemyKindLookCount = 15;

WalkerLook NamedLook(EnemyKindLook kind);
// The five bosses: bigger (1.4 to 1.6 times), armoured, with an aura.
bool IsBossLook(EnemyKindLook kind);
// "MidNinja", "Dovik", ... (for logs and screenshots).
const char* EnemyKindLookName(EnemyKindLook kind);

}  // namespace dash::game::art
