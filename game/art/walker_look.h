#pragma once

#include "engine/render/color.h"
#include "game/art/fighter_look.h"

namespace dash::game::art {

enum class HeadgearKind {
  kNone,
  kHood,
  kHeadband,
  kHelmet,
  kHornedHelmet,
  kStrawHat,
  kTopknot,
  kKabuto,        // lacquered helmet with side flaps and a golden crescent crest
  kPlumedHelmet,  // rounded war helmet with a tall plume
  kFeatherCrown,  // a fan of long feathers
  kDesertWrap,    // cloth wound round the head, a tail hanging behind
  kTallCap,       // a priest's tall black cap
};
enum class MaskKind { kNone, kLowerFace, kFullFace, kDemon, kBeak, kMenpo };
// Something worn on the back, drawn behind the body.
enum class BackGearKind { kNone, kBirdCage, kWings, kQuiver, kGiantSeal, kBanner };

// An enemy's look. Enemies are drawn facing -x when unturned.
struct WalkerLook {
  Color skin = Color::Hex(0xE0AC69);
  Color outfitMain = Color::Hex(0x23252E);
  Color outfitAccent = Color::Hex(0x8E2C2C);
  Color headgearColor = Color::Hex(0x23252E);
  Color maskColor = Color::Hex(0x3A3D4A);
  Color eyeColor = Color::Hex(0xFFFFFF);
  HeadgearKind headgear = HeadgearKind::kHood;
  MaskKind mask = MaskKind::kLowerFace;
  WeaponKind weapon = WeaponKind::kKunai;
  BuildKind build = BuildKind::kNormal;
  float size = 1.0f;    // overall scale; 1 is as tall as the fighter
  bool armour = false;  // shoulder plates and a breastplate
  bool aura = false;    // a pulsing glow behind the figure
  Color auraColor = Color::Hex(0xFF2A2A);
  bool scarf = false;
  Color scarfColor = Color::Hex(0x8E2C2C);
  Color armourColor = Color::Hex(0x5A5F6E);
  BackGearKind backGear = BackGearKind::kNone;
  Color backGearColor = Color::Hex(0x8B5A2B);
  // The light of its slashes and gathered techniques; transparent: a warm tint of the accent.
  Color glowColor{0, 0, 0, 0};

  // The look of enemy type code 1 to 10 (the spawner's codes; 10 is the boss stand-in).
  // Unknown codes get type 1.
  static WalkerLook ForType(int typeCode);
};

}  // namespace dash::game::art
