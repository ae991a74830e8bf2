#pragma once

#include <cstdint>

#include "engine/render/color.h"
#include "game/art/fighter_look.h"
#include "game/art/walker_look.h"

namespace dash::game::art {

// Everything the figure painter needs to know about a figure's appearance; fighters and walkers
// are both turned into one of these.
struct FigureStyle {
  Color skin = Color::Hex(0xF1C27D);
  Color hair = Color::Hex(0x2B2118);
  Color outfitMain = Color::Hex(0x2F4B7C);
  Color outfitAccent = Color::Hex(0xE8A33D);
  Color trousers = Color::Hex(0x2A2D3A);
  Color shoes = Color::Hex(0x1E1E24);
  Color outline = Color::Hex(0x15131C);
  // A light rim round the whole silhouette, outside the outline, for figures on dark streets
  // (transparent: none).
  Color rim = Color::Transparent();
  HairStyle hairStyle = HairStyle::kSpiky;
  bool showHair = true;
  HeadgearKind headgear = HeadgearKind::kHeadband;
  Color headgearColor = Color::Hex(0xD7263D);
  MaskKind mask = MaskKind::kNone;
  Color maskColor = Color::Hex(0x3A3D4A);
  Color eyeColor = Color::Hex(0x1B1B22);
  bool glowingEyes = false;
  WeaponKind weapon = WeaponKind::kSword;
  BuildKind build = BuildKind::kNormal;
  float scale = 1;
  bool armour = false;
  Color armourColor = Color::Hex(0x5A5F6E);
  bool aura = false;
  Color auraColor = Color::Hex(0xFF2A2A);
  bool scarf = false;
  Color scarfColor = Color::Hex(0xD7263D);
  Color slashColor = Color::Hex(0xBFE9FF);
  bool bareForearms = true;  // rolled sleeves; covered arms get bracers instead
  BackGearKind backGear = BackGearKind::kNone;
  Color backGearColor = Color::Hex(0x8B5A2B);

  static FigureStyle From(const FighterLook& look);
  static FigureStyle From(const WalkerLook& look);
  // Equal styles give equal hashes, so figures that look alike share their pose meshes.
  std::uint64_t Hash() const;
};

// Proportions in world units for a build at scale 1 (feet at y = 0, about 2 units tall).
struct FigureProportions {
  float thigh = 0.44f, shin = 0.42f;
  float upperArm = 0.34f, forearm = 0.32f;
  float torso = 0.56f;
  float headRadius = 0.26f;
  float chestRadius = 0.21f, waistRadius = 0.17f;
  float limbRadius = 0.08f;
  float hipWidth = 0.08f;

  static FigureProportions For(BuildKind build);
};

}  // namespace dash::game::art
