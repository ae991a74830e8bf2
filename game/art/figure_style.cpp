/*
 * Turns the looks of fighters and walkers into the one style that figures are drawn from, filling
 * in what a look leaves open, such as trousers and slash colours. It also boils a style down to a
 * 64-bit number for telling styles apart, and gives the body measurements of each build.
 */
#include "game/art/figure_style.h"

#include <bit>
#include <type_traits>

namespace dash::game::art {
namespace {

Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

class Hasher {
 public:
  // The running value is shifted into each step, so order counts: the same two colours swapped
  // between skin and hair give another result.
  void Add(std::uint64_t v) { h_ ^= v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2); }
  // Floats go in by their bits, so the smallest difference changes the hash, and 0 and -0 count as
  // different.
  void Add(float f) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
  void Add(bool b) { Add(static_cast<std::uint64_t>(b ? 1 : 2)); }
  void Add(Color c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  template <class E>
  requires std::is_enum_v<E>
  void Add(E e) { Add(static_cast<std::uint64_t>(e) + 17); }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace

// Fields not set here, such as scale, armour and aura, keep the style's defaults.
FigureStyle FigureStyle::From(const FighterLook& look) {
  FigureStyle s;
  s.skin = look.skin;
  s.hair = look.hair;
  s.outfitMain = look.outfitMain;
  s.outfitAccent = look.outfitAccent;
  // Trousers are the main colour with each channel scaled, so 0.5 becomes 0.31; alpha is kept.
  s.trousers = Darker(look.outfitMain, 0.62f);
  s.hairStyle = look.hairStyle;
  s.showHair = true;
  s.headgear = look.headband ? HeadgearKind::kHeadband : HeadgearKind::kNone;
  s.headgearColor = look.headbandColor;
  s.mask = MaskKind::kNone;
  s.weapon = look.weapon;
  s.build = look.build;
  s.scarf = look.scarf;
  s.scarfColor = look.scarfColor;
  s.slashColor = Color::Lerp(Color::Hex(0xE6F7FF), look.outfitAccent, 0.35f);
  return s;
}

FigureStyle FigureStyle::From(const WalkerLook& look) {
  FigureStyle s;
  s.skin = look.skin;
  // A topknot is itself hair, so its headgear colour becomes the hair colour.
  s.hair = look.headgear == HeadgearKind::kTopknot ? look.headgearColor : Color::Hex(0x231F26);
  s.outfitMain = look.outfitMain;
  s.outfitAccent = look.outfitAccent;
  s.trousers = Darker(look.outfitMain, 0.7f);
  // Hair is shown only with a topknot or a headband; with other headgear, or none, it is left out.
  s.showHair = look.headgear == HeadgearKind::kTopknot || look.headgear == HeadgearKind::kHeadband;
  s.hairStyle = look.headgear == HeadgearKind::kTopknot ? HairStyle::kTopknot : HairStyle::kShort;
  s.headgear = look.headgear;
  s.headgearColor = look.headgearColor;
  s.mask = look.mask;
  s.maskColor = look.maskColor;
  s.eyeColor = look.eyeColor;
  s.glowingEyes = look.mask == MaskKind::kDemon || look.mask == MaskKind::kFullFace ||
                  look.mask == MaskKind::kBeak;
  s.weapon = look.weapon;
  s.build = look.build;
  // A size of 0.2 or less, zero included, counts as not given and becomes 1, so a walker can't
  // shrink to nothing; 0.5 stays 0.5.
  s.scale = look.size > 0.2f ? look.size : 1.0f;
  s.armour = look.armour;
  s.aura = look.aura;
  s.auraColor = look.auraColor;
  s.scarf = look.scarf;
  s.scarfColor = look.scarfColor;
  // A fully transparent glow colour means none was chosen; the slash is then a pale tone drawn 30%
  // towards the accent.
  s.slashColor = look.glowColor.a > 0 ? look.glowColor
                                      : Color::Lerp(Color::Hex(0xFFE0D0), look.outfitAccent, 0.3f);
  s.bareForearms = false;
  s.armourColor = look.armourColor;
  s.backGear = look.backGear;
  s.backGearColor = look.backGearColor;
  return s;
}

// A new field that changes the drawing must be added here too, or styles that differ only in it
// would hash alike.
std::uint64_t FigureStyle::Hash() const {
  Hasher h;
  h.Add(skin);
  h.Add(hair);
  h.Add(outfitMain);
  h.Add(outfitAccent);
  h.Add(trousers);
  h.Add(shoes);
  h.Add(outline);
  h.Add(rim);
  h.Add(hairStyle);
  h.Add(showHair);
  h.Add(headgear);
  h.Add(headgearColor);
  h.Add(mask);
  h.Add(maskColor);
  h.Add(eyeColor);
  h.Add(glowingEyes);
  h.Add(weapon);
  h.Add(build);
  h.Add(scale);
  h.Add(armour);
  h.Add(armourColor);
  h.Add(aura);
  h.Add(auraColor);
  h.Add(scarf);
  h.Add(scarfColor);
  h.Add(slashColor);
  h.Add(bareForearms);
  h.Add(backGear);
  h.Add(backGearColor);
  return h.value();
}

// A normal build, or a value outside the cases, keeps the default measurements. Slim sets no arm
// lengths, so its arms stay at the defaults. Leg lengths also set the standing height: thigh and
// shin make 0.90 for slim and 0.82 for heavy.
FigureProportions FigureProportions::For(BuildKind build) {
  FigureProportions p;
  switch (build) {
    case BuildKind::kSlim:
      p.chestRadius = 0.18f;
      p.waistRadius = 0.14f;
      p.limbRadius = 0.068f;
      p.thigh = 0.46f;
      p.shin = 0.44f;
      p.hipWidth = 0.06f;
      break;
    case BuildKind::kNormal:
      break;
    case BuildKind::kHeavy:
      p.chestRadius = 0.27f;
      p.waistRadius = 0.23f;
      p.limbRadius = 0.1f;
      p.thigh = 0.42f;
      p.shin = 0.4f;
      p.upperArm = 0.35f;
      p.forearm = 0.33f;
      p.hipWidth = 0.1f;
      break;
  }
  return p;
}

}  // namespace dash::game::art
