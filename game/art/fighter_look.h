#pragma once

#include "engine/render/color.h"

namespace dash::game::art {

// What a figure holds in its front hand.
enum class WeaponKind {
  kSword,       // long curved single-edged sword
  kBlade,       // short straight blade
  kFists,       // wrapped fists
  kStaff,       // long wooden staff
  kKunai,       // throwing knife held point forward
  kSpear,       // short spear
  kSickle,      // sickle on a short handle
  kClaws,       // three-bladed hand claws
  kClub,        // studded club
  kTwinProngs,  // three-pronged short truncheon
  kFan,         // iron war fan
  kGreatSword,  // heavy two-hander
  kBlowgun,     // long bamboo tube for darts
  kBow,         // recurve bow, held out along the forearm (its limbs across the aim)
  kAxe,         // heavy bearded axe
};

enum class BuildKind { kSlim, kNormal, kHeavy };

enum class HairStyle { kShort, kSpiky, kTopknot, kPonytail, kLong };

// The player's fighter: colours, hair, outfit and weapon. FighterRig draws it.
struct FighterLook {
  Color skin = Color::Hex(0xF1C27D);
  Color hair = Color::Hex(0x2B2118);
  Color outfitMain = Color::Hex(0x2F4B7C);
  Color outfitAccent = Color::Hex(0xE8A33D);
  bool headband = true;
  Color headbandColor = Color::Hex(0xD7263D);
  WeaponKind weapon = WeaponKind::kSword;
  bool scarf = false;
  Color scarfColor = Color::Hex(0xD7263D);
  BuildKind build = BuildKind::kNormal;
  HairStyle hairStyle = HairStyle::kSpiky;

  // A distinct look for each roster id (0 to 39; others wrap around).
  static FighterLook Preset(int id);
};

}  // namespace dash::game::art
