/*
 * Maps each named enemy kind to the full set of colours, gear and proportions its figure is drawn
 * with. NamedLook() starts from a default WalkerLook and changes only what makes the kind
 * different, so a change to those defaults shows in every kind that leaves the field alone. The
 * five bosses also pass through Boss() for size, armour and aura. IsBossLook() repeats that same
 * group of five, and the animation states depend on it, so the two have to be kept in step.
 */
#include "game/art/enemy_kind_look.h"

namespace dash::game::art {
namespace {

// The common boss dressing: bigger, armoured, a glow behind.
void Boss(WalkerLook& w, float size, Color armour, Color aura) {
  // Overwrites size and the armour and aura fields, so a boss case gives those values as arguments
  // here instead of setting them itself.
  w.size = size;
  w.armour = true;
  w.armourColor = armour;
  w.aura = true;
  w.auraColor = aura;
}

}  // namespace

WalkerLook NamedLook(EnemyKindLook kind) {
  // Fields a case does not mention keep the defaults of WalkerLook.
  WalkerLook w;
  switch (kind) {
    // The only kind with a size below 1: slim and slightly small.
    case EnemyKindLook::kMidNinja:
      w.skin = Color::Hex(0xF1C27D);
      w.outfitMain = Color::Hex(0x5F86B8);
      w.outfitAccent = Color::Hex(0xEEF3FA);
      w.headgear = HeadgearKind::kTopknot;
      w.headgearColor = Color::Hex(0x231F26);
      w.mask = MaskKind::kLowerFace;
      w.maskColor = Color::Hex(0xD9E2EE);
      w.weapon = WeaponKind::kKunai;
      w.build = BuildKind::kSlim;
      w.size = 0.95f;
      // The scarf needs both its flag and its colour; here, as in the other scarf wearers, they
      // are set as a pair.
      w.scarf = true;
      w.scarfColor = Color::Hex(0xA9D8FF);
      break;
    // Skin, headgear shape and size stay at their defaults; only the headgear's colour is changed.
    case EnemyKindLook::kDovik:
      w.outfitMain = Color::Hex(0x3B1E5E);
      w.outfitAccent = Color::Hex(0xB98CFF);
      w.headgearColor = Color::Hex(0x22113A);
      w.mask = MaskKind::kFullFace;
      w.maskColor = Color::Hex(0xF4F0FA);
      w.eyeColor = Color::Hex(0xD05BFF);
      w.weapon = WeaponKind::kClaws;
      w.build = BuildKind::kSlim;
      w.scarf = true;
      w.scarfColor = Color::Hex(0x6C3FB0);
      w.glowColor = Color::Hex(0xD7B8FF);
      break;
    // Wears armour without being a boss, so the two armour fields are set by hand and there is no
    // aura. It is the only such kind.
    case EnemyKindLook::kUldro:
      w.skin = Color::Hex(0x8D5524);
      w.outfitMain = Color::Hex(0x7C2F1E);
      w.outfitAccent = Color::Hex(0xD9A441);
      w.headgear = HeadgearKind::kHornedHelmet;
      w.headgearColor = Color::Hex(0x4A4E5A);
      w.mask = MaskKind::kMenpo;
      w.maskColor = Color::Hex(0x2C2A30);
      w.weapon = WeaponKind::kAxe;
      w.build = BuildKind::kHeavy;
      w.size = 1.12f;
      w.armour = true;
      w.armourColor = Color::Hex(0x6A5646);
      break;
    // The mask is turned off explicitly, because leaving the field out would give this kind
    // whatever mask the default look has.
    case EnemyKindLook::kOndrel:
      w.skin = Color::Hex(0xC68642);
      w.outfitMain = Color::Hex(0x5E6B35);
      w.outfitAccent = Color::Hex(0xD9C48A);
      w.headgear = HeadgearKind::kHeadband;
      w.headgearColor = Color::Hex(0xA8452B);
      w.mask = MaskKind::kNone;
      w.weapon = WeaponKind::kFists;
      w.build = BuildKind::kHeavy;
      w.size = 1.1f;
      break;
    // Shares its skin, accent colour and fan with kVenkoBoss, so the two read as the same
    // character; change those values in both places.
    case EnemyKindLook::kVenko:
      w.skin = Color::Hex(0xE0AC69);
      w.outfitMain = Color::Hex(0x2C5E4C);
      w.outfitAccent = Color::Hex(0xE8B23A);
      w.headgear = HeadgearKind::kTopknot;
      w.headgearColor = Color::Hex(0x231F26);
      w.mask = MaskKind::kLowerFace;
      w.maskColor = Color::Hex(0x4E8C72);
      w.weapon = WeaponKind::kFan;
      w.backGear = BackGearKind::kBirdCage;
      w.backGearColor = Color::Hex(0xC9A25A);
      break;
    // Build and size are left at their defaults, so only the wrap, the colours, the scarf and the
    // blowgun set this kind apart.
    case EnemyKindLook::kSandNinja:
      w.skin = Color::Hex(0xB07A4A);
      w.outfitMain = Color::Hex(0xC9A66B);
      w.outfitAccent = Color::Hex(0x8A5A33);
      w.headgear = HeadgearKind::kDesertWrap;
      w.headgearColor = Color::Hex(0xDCC492);
      w.mask = MaskKind::kLowerFace;
      w.maskColor = Color::Hex(0xA87F4F);
      w.weapon = WeaponKind::kBlowgun;
      w.scarf = true;
      w.scarfColor = Color::Hex(0xB5533C);
      break;
    // Headgear and mask get a colour but no shape here, so the tint goes on the default shapes.
    // The accent and the scarf use the same red, and the outfit and the headgear the same near
    // black.
    case EnemyKindLook::kFastAttack:
      w.outfitMain = Color::Hex(0x1F1F28);
      w.outfitAccent = Color::Hex(0xE0303F);
      w.headgearColor = Color::Hex(0x1F1F28);
      w.maskColor = Color::Hex(0x2E2E3A);
      w.eyeColor = Color::Hex(0xC0392B);
      w.weapon = WeaponKind::kBlade;
      w.build = BuildKind::kSlim;
      w.scarf = true;
      w.scarfColor = Color::Hex(0xE0303F);
      break;
    // The plainest entry: four colours and a weapon. Everything else, from skin to size, is the
    // default look.
    case EnemyKindLook::kStopable:
      w.outfitMain = Color::Hex(0x6B7280);
      w.outfitAccent = Color::Hex(0xCBD0D8);
      w.headgearColor = Color::Hex(0x575D69);
      w.maskColor = Color::Hex(0x41464F);
      w.weapon = WeaponKind::kSpear;
      break;
    // Eyes and headgear share one dark teal; a change to one alone would break the match.
    case EnemyKindLook::kTeleport:
      w.outfitMain = Color::Hex(0x11807A);
      w.outfitAccent = Color::Hex(0xA6F5EA);
      w.headgearColor = Color::Hex(0x0C5652);
      w.maskColor = Color::Hex(0x083C3A);
      w.eyeColor = Color::Hex(0x0C5652);
      w.weapon = WeaponKind::kTwinProngs;
      w.build = BuildKind::kSlim;
      w.scarf = true;
      w.scarfColor = Color::Hex(0x5FE0D0);
      w.glowColor = Color::Hex(0xB8FFF4);
      break;
    // Carries the same weapon as kTeleport; the headband, the skin and the bluer scarf and glow
    // tell them apart.
    case EnemyKindLook::kSharkCaller:
      w.skin = Color::Hex(0xD9A066);
      w.outfitMain = Color::Hex(0x1F6F78);
      w.outfitAccent = Color::Hex(0xBFF4F0);
      w.headgear = HeadgearKind::kHeadband;
      w.headgearColor = Color::Hex(0x0E3C5A);
      w.mask = MaskKind::kLowerFace;
      w.maskColor = Color::Hex(0x14505A);
      w.eyeColor = Color::Hex(0x0E3C5A);
      w.weapon = WeaponKind::kTwinProngs;
      w.scarf = true;
      w.scarfColor = Color::Hex(0x3C9EDC);
      w.glowColor = Color::Hex(0x9FE3FF);
      break;
    // Sets no skin, so any skin the figure shows has the default colour.
    case EnemyKindLook::kBoss:
      w.outfitMain = Color::Hex(0x2C3D6E);
      w.outfitAccent = Color::Hex(0xE2B13C);
      w.headgear = HeadgearKind::kPlumedHelmet;
      w.headgearColor = Color::Hex(0x39435A);
      w.mask = MaskKind::kFullFace;
      w.maskColor = Color::Hex(0xC9CED8);
      w.eyeColor = Color::Hex(0xFF5436);
      w.weapon = WeaponKind::kGreatSword;
      w.build = BuildKind::kHeavy;
      // Only the colour is set, not the scarf flag. Every other kind that sets this colour turns
      // the scarf on too.
      w.scarfColor = Color::Hex(0xC62F2F);  // the plume
      w.backGear = BackGearKind::kBanner;
      w.backGearColor = Color::Hex(0xB3202A);
      w.glowColor = Color::Hex(0x9FE1FF);
      // Draws the figure at size 1.5 with blue-grey armour and a blue aura.
      Boss(w, 1.5f, Color::Hex(0x3A4662), Color::Hex(0x3DA5FF));
      break;
    // The only boss with no back gear. Helmet and mask share one dark colour, so they read as a
    // single piece.
    case EnemyKindLook::kComponentBoss:
      w.skin = Color::Hex(0xE0AC69);
      w.outfitMain = Color::Hex(0x8E1B1E);
      w.outfitAccent = Color::Hex(0xE2B13C);
      w.headgear = HeadgearKind::kKabuto;
      w.headgearColor = Color::Hex(0x2A1A1C);
      w.mask = MaskKind::kMenpo;
      w.maskColor = Color::Hex(0x2A1A1C);
      w.eyeColor = Color::Hex(0x1B1B22);
      w.weapon = WeaponKind::kSword;
      w.build = BuildKind::kHeavy;
      w.glowColor = Color::Hex(0xFFE2B0);
      Boss(w, 1.45f, Color::Hex(0xA8282C), Color::Hex(0xFF6A2A));
      break;
    // The boss form of kVenko: the topknot becomes a feather crown, the lower mask a beak and the
    // bird cage a pair of wings, on a heavy build.
    case EnemyKindLook::kVenkoBoss:
      w.skin = Color::Hex(0xE0AC69);
      w.outfitMain = Color::Hex(0x1C3C37);
      w.outfitAccent = Color::Hex(0xE8B23A);
      w.headgear = HeadgearKind::kFeatherCrown;
      w.headgearColor = Color::Hex(0x2C2C38);
      w.mask = MaskKind::kBeak;
      w.maskColor = Color::Hex(0x23232C);
      w.eyeColor = Color::Hex(0xFFE066);
      w.weapon = WeaponKind::kFan;
      w.build = BuildKind::kHeavy;
      w.backGear = BackGearKind::kWings;
      w.backGearColor = Color::Hex(0x34343F);
      w.glowColor = Color::Hex(0xFFD36B);
      Boss(w, 1.5f, Color::Hex(0x3C4C47), Color::Hex(0xFFB020));
      break;
    // The only slim boss and, at 1.4, the smallest; also the only boss whose scarf is turned on.
    case EnemyKindLook::kAstrelBoss:
      w.skin = Color::Hex(0xF1C27D);
      w.outfitMain = Color::Hex(0x2E69B0);
      w.outfitAccent = Color::Hex(0xF2F5FA);
      w.headgear = HeadgearKind::kHeadband;
      w.headgearColor = Color::Hex(0xF2F5FA);
      w.mask = MaskKind::kLowerFace;
      w.maskColor = Color::Hex(0x1C3A66);
      w.weapon = WeaponKind::kBow;
      w.build = BuildKind::kSlim;
      w.backGear = BackGearKind::kQuiver;
      w.backGearColor = Color::Hex(0x7A4E2D);
      w.scarf = true;
      w.scarfColor = Color::Hex(0x9FE1FF);
      w.glowColor = Color::Hex(0x8FE3FF);
      Boss(w, 1.4f, Color::Hex(0xC9D3E0), Color::Hex(0x7FD8FF));
      break;
    // The largest figure of all, at 1.55. The eye colour is not set and stays at the default.
    case EnemyKindLook::kFyrdBoss:
      w.skin = Color::Hex(0xC68642);
      w.outfitMain = Color::Hex(0x6B4F36);
      w.outfitAccent = Color::Hex(0xD9A441);
      w.headgear = HeadgearKind::kTallCap;
      w.headgearColor = Color::Hex(0x1A1820);
      w.mask = MaskKind::kMenpo;
      w.maskColor = Color::Hex(0x3A3D4A);
      w.weapon = WeaponKind::kStaff;
      w.build = BuildKind::kHeavy;
      w.backGear = BackGearKind::kGiantSeal;
      w.backGearColor = Color::Hex(0x9C968A);
      w.glowColor = Color::Hex(0xFFD36B);
      Boss(w, 1.55f, Color::Hex(0x6E6A60), Color::Hex(0xFFC94A));
      break;
  }
  // A value outside the enum matches no case and gets the plain default look.
  return w;
}

// Must name the same kinds that call Boss() above. The controllers use it to choose the 1.0 s
// entrance, to leave out "Defend" and to add the boss exit state. A new boss missing here falls to
// the default label with no warning and is animated as an ordinary enemy.
bool IsBossLook(EnemyKindLook kind) {
  switch (kind) {
    case EnemyKindLook::kBoss:
    case EnemyKindLook::kComponentBoss:
    case EnemyKindLook::kVenkoBoss:
    case EnemyKindLook::kAstrelBoss:
    case EnemyKindLook::kFyrdBoss:
      return true;
    default:
      return false;
  }
}

// Returns string literals, which live as long as the program, so the caller may keep the pointer
// and must not free it. Each name is the enumerator without its leading k, so renaming a kind
// means changing its text here too.
const char* EnemyKindLookName(EnemyKindLook kind) {
  switch (kind) {
    case EnemyKindLook::kMidNinja:
      return "MidNinja";
    case EnemyKindLook::kDovik:
      return "Dovik";
    case EnemyKindLook::kUldro:
      return "Uldro";
    case EnemyKindLook::kOndrel:
      return "Ondrel";
    case EnemyKindLook::kVenko:
      return "Venko";
    case EnemyKindLook::kSandNinja:
      return "SandNinja";
    case EnemyKindLook::kFastAttack:
      return "FastAttack";
    case EnemyKindLook::kStopable:
      return "Stopable";
    case EnemyKindLook::kTeleport:
      return "Teleport";
    case EnemyKindLook::kSharkCaller:
      return "SharkCaller";
    case EnemyKindLook::kBoss:
      return "Boss";
    case EnemyKindLook::kComponentBoss:
      return "ComponentBoss";
    case EnemyKindLook::kVenkoBoss:
      return "VenkoBoss";
    case EnemyKindLook::kAstrelBoss:
      return "AstrelBoss";
    case EnemyKindLook::kFyrdBoss:
      return "FyrdBoss";
  }
  // Reached only by a value that is not one of the enumerators, such as a bad cast, so the result
  // is never null.
  return "Unknown";
}

}  // namespace dash::game::art
