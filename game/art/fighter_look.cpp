#include "game/art/fighter_look.h"

#include <array>

namespace dash::game::art {
namespace {

struct Outfit {
  std::uint32_t main, accent;
};

constexpr std::array<Outfit, 10> kOutfits{{
    {0x2F4B7C, 0xE8A33D},  // navy and gold
    {0xA4262C, 0xF3E9D2},  // crimson and cream
    {0x2E6B3F, 0xB5D33D},  // forest and lime
    {0x26232E, 0xD7263D},  // black and red
    {0xE0702B, 0x1F3A5F},  // orange and navy
    {0xE8E6E1, 0x2F6FB0},  // white and blue
    {0x5B3A8C, 0xF2C14E},  // purple and gold
    {0x1F7A7A, 0xF4845F},  // teal and coral
    {0x4A4E5A, 0x4CC9F0},  // slate and cyan
    {0x6D2E46, 0x3CB4A8},  // plum and jade
}};
constexpr std::array<std::uint32_t, 5> kSkins{0xF1C27D, 0xE0AC69, 0xC68642, 0xFFDBAC, 0x8D5524};
constexpr std::array<std::uint32_t, 6> kHair{0x2B2118, 0x5A3825, 0xD0D3DC,
                                             0x8A2B2B, 0x2A3A6C, 0x1E5E4A};
constexpr std::array<std::uint32_t, 5> kBands{0xD7263D, 0xF2F2F2, 0x2F6FB0, 0xF2C14E, 0x26232E};
constexpr std::array<WeaponKind, 4> kWeapons{WeaponKind::kSword, WeaponKind::kBlade,
                                             WeaponKind::kFists, WeaponKind::kStaff};
constexpr std::array<HairStyle, 5> kHairStyles{HairStyle::kSpiky, HairStyle::kTopknot,
                                               HairStyle::kShort, HairStyle::kPonytail,
                                               HairStyle::kLong};

}  // namespace

FighterLook FighterLook::Preset(int id) {
  int i = ((id % 40) + 40) % 40;
  FighterLook look;
  const Outfit& outfit = kOutfits[i % kOutfits.size()];
  look.outfitMain = Color::Hex(outfit.main);
  look.outfitAccent = Color::Hex(outfit.accent);
  look.skin = Color::Hex(kSkins[(i * 7 + i / 10) % kSkins.size()]);
  look.hair = Color::Hex(kHair[(i * 5 + i / 10) % kHair.size()]);
  look.hairStyle = kHairStyles[(i + i / 5) % kHairStyles.size()];
  look.weapon = kWeapons[(i + i / 10) % kWeapons.size()];
  look.headband = i % 3 != 2;
  look.headbandColor = Color::Hex(kBands[(i * 3 + 1) % kBands.size()]);
  // A band the same colour as the outfit would vanish into it.
  if (look.headbandColor == look.outfitMain) look.headbandColor = look.outfitAccent;
  look.scarf = i % 4 == 1 || i % 7 == 3;
  look.scarfColor = i % 2 == 0 ? look.outfitAccent : look.headbandColor;
  look.build =
      i % 6 == 5 ? BuildKind::kHeavy : (i % 6 == 2 ? BuildKind::kSlim : BuildKind::kNormal);
  return look;
}

}  // namespace dash::game::art
