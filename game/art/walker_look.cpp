/*
 * Gives each enemy type code its colours, gear and build. Every look starts as a default
 * WalkerLook, and a case sets mainly what differs, so a changed default in the struct also changes
 * each type that doesn't set that field itself.
 */
#include "game/art/walker_look.h"

namespace dash::game::art {

WalkerLook WalkerLook::ForType(int typeCode) {
  WalkerLook w;
  switch (typeCode) {
    // Shares the body of type 1, so 0, -1 or 11 all give the untouched defaults. Keep this label
    // next to case 1, or unknown codes will take on another look.
    default:
    case 1:  // black-hooded street ninja with a kunai
      break;
    // Headgear and mask kinds aren't set here, so this type keeps the default hood and lower-face
    // mask and only recolours them.
    case 2:  // sand ninja with an iron fan
      w.skin = Color::Hex(0xC68642);
      w.outfitMain = Color::Hex(0xC9A66B);
      w.outfitAccent = Color::Hex(0x7A4E2D);
      w.headgearColor = Color::Hex(0xB08D57);
      w.maskColor = Color::Hex(0x7A4E2D);
      w.weapon = WeaponKind::kFan;
      // The scarf is off by default, so a type that wants one sets the flag as well as the colour.
      w.scarf = true;
      w.scarfColor = Color::Hex(0x7A4E2D);
      break;
    // The hood and the skin colour stay at their defaults.
    case 3:  // violet phantom, white full mask, claws
      w.outfitMain = Color::Hex(0x4B2E6F);
      w.outfitAccent = Color::Hex(0xC9B8F0);
      w.headgearColor = Color::Hex(0x2E1B47);
      w.mask = MaskKind::kFullFace;
      w.maskColor = Color::Hex(0xF2EEE6);
      w.eyeColor = Color::Hex(0xB02E5E);
      w.weapon = WeaponKind::kClaws;
      w.build = BuildKind::kSlim;
      break;
    case 4:  // green spearman with a topknot and headband
      w.skin = Color::Hex(0xF1C27D);
      w.outfitMain = Color::Hex(0x3F6B3A);
      w.outfitAccent = Color::Hex(0xC8D96F);
      w.headgear = HeadgearKind::kTopknot;
      w.headgearColor = Color::Hex(0x2B2118);
      w.mask = MaskKind::kLowerFace;
      w.maskColor = Color::Hex(0x2D4A2A);
      w.weapon = WeaponKind::kSpear;
      w.build = BuildKind::kSlim;
      break;
    case 5:  // wandering swordsman under a straw hat
      w.skin = Color::Hex(0xE0AC69);
      w.outfitMain = Color::Hex(0x2B3A67);
      w.outfitAccent = Color::Hex(0xD9D4C5);
      w.headgear = HeadgearKind::kStrawHat;
      w.headgearColor = Color::Hex(0xD8B86A);
      // With no mask to colour, maskColor is left at its default.
      w.mask = MaskKind::kNone;
      w.weapon = WeaponKind::kSword;
      break;
    case 6:  // orange-and-black sickle fighter in a red demon mask
      w.outfitMain = Color::Hex(0xD2691E);
      w.outfitAccent = Color::Hex(0x1E1B22);
      w.headgear = HeadgearKind::kTopknot;
      w.headgearColor = Color::Hex(0x1E1B22);
      w.mask = MaskKind::kDemon;
      w.maskColor = Color::Hex(0xC0392B);
      w.eyeColor = Color::Hex(0xFFE066);
      w.weapon = WeaponKind::kSickle;
      break;
    case 7:  // quick crimson duellist with a three-pronged truncheon
      w.skin = Color::Hex(0xFFDBAC);
      w.outfitMain = Color::Hex(0x8E1F2F);
      w.outfitAccent = Color::Hex(0xF2C14E);
      w.headgear = HeadgearKind::kHeadband;
      w.headgearColor = Color::Hex(0xF2C14E);
      w.mask = MaskKind::kLowerFace;
      w.maskColor = Color::Hex(0x4A0F18);
      w.weapon = WeaponKind::kTwinProngs;
      w.build = BuildKind::kSlim;
      w.scarf = true;
      w.scarfColor = Color::Hex(0xF2C14E);
      break;
    // Hood and lower-face mask come from the defaults.
    case 8:  // slate-grey brute with a studded club
      w.skin = Color::Hex(0xC68642);
      w.outfitMain = Color::Hex(0x505868);
      w.outfitAccent = Color::Hex(0xB8C0CC);
      w.headgearColor = Color::Hex(0x3A404C);
      w.maskColor = Color::Hex(0x2A2E36);
      w.weapon = WeaponKind::kClub;
      w.build = BuildKind::kHeavy;
      // A tenth taller than the fighter, whose height is 1.
      w.size = 1.1f;
      break;
    case 9:  // bronze-helmed rusher with a short blade
      w.skin = Color::Hex(0x8D5524);
      w.outfitMain = Color::Hex(0x1F6F6B);
      w.outfitAccent = Color::Hex(0xC08A3E);
      w.headgear = HeadgearKind::kHelmet;
      w.headgearColor = Color::Hex(0xB07A35);
      w.mask = MaskKind::kLowerFace;
      w.maskColor = Color::Hex(0x173F3D);
      w.weapon = WeaponKind::kBlade;
      // Restates the default, so this type stays without plates even if the default changes.
      w.armour = false;
      break;
    // The only type that turns on armour and aura. Its skin and aura colours equal the defaults
    // but are written out, so they hold if the defaults change; the armour colour is not, and
    // follows the default.
    case 10:  // the boss stand-in: armoured, horned, a great sword and a red aura
      w.skin = Color::Hex(0xE0AC69);
      w.outfitMain = Color::Hex(0x2A1216);
      w.outfitAccent = Color::Hex(0xD4A017);
      w.headgear = HeadgearKind::kHornedHelmet;
      w.headgearColor = Color::Hex(0x3B3F4A);
      w.mask = MaskKind::kDemon;
      w.maskColor = Color::Hex(0x9E1B1B);
      w.eyeColor = Color::Hex(0xFFF07A);
      w.weapon = WeaponKind::kGreatSword;
      w.build = BuildKind::kHeavy;
      w.size = 1.3f;
      w.armour = true;
      w.aura = true;
      w.auraColor = Color::Hex(0xFF2A2A);
      w.scarf = true;
      w.scarfColor = Color::Hex(0x9E1B1B);
      break;
  }
  // No case sets the back gear, its colour or the glow colour. The glow therefore stays fully
  // transparent, the value that asks for a tint of the accent colour.
  return w;
}

}  // namespace dash::game::art
