#pragma once

#include "engine/render/color.h"
#include "game/art/fighter_look.h"

namespace dash::game::art {

enum class HeadgearKind { kNone, kHood, kHeadband, kHelmet, kHornedHelmet, kStrawHat, kTopknot };
enum class MaskKind { kNone, kLowerFace, kFullFace, kDemon };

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

  // The look of enemy type code 1 to 10 (the spawner's codes; 10 is the boss stand-in).
  // Unknown codes get type 1.
  static WalkerLook ForType(int typeCode);
};

}  // namespace dash::game::art
