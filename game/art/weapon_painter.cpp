/*
 * Paints held weapons from flat shapes in the weapon's own frame, with the grip at the origin and
 * the working end along +x. Paint chooses by weapon kind and builds each picture from back to
 * front, mostly an outline colour first and a smaller fill over it. Reach and WornOnHand answer
 * questions about a kind from their own lists, so a new kind has to be added to each. The bow is
 * split in two: Paint draws its limbs, while BowString works in the figure's frame because the
 * string follows the other hand. Nothing is kept between calls.
 */
#include "game/art/weapon_painter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kOutline = 0.022f;
constexpr Color kSteel = Color::Hex(0xD5DEE8);
constexpr Color kSteelDark = Color::Hex(0x7C8898);
constexpr Color kSteelLight = Color::Hex(0xFFFFFF);
constexpr Color kWood = Color::Hex(0x8B5A2B);
constexpr Color kGrip = Color::Hex(0x2B2330);
constexpr Color kGold = Color::Hex(0xE2B13C);

void Poly(MeshBuilder& b, std::initializer_list<Point> pts, Color fill, Color outline) {
  std::vector<Point> v(pts);
  ShapeKit::OutlinedPolygon(b, v, fill, outline, kOutline);
}

// The outline is the same bar grown by kOutline on every side and painted first, so only its
// border stays visible.
void Grip(MeshBuilder& b, float x0, float x1, float half, Color wrap, Color outline) {
  b.SetColor(outline);
  b.RoundedRectangle(x0 - kOutline, -half - kOutline, x1 - x0 + 2 * kOutline, 2 * (half + kOutline),
                     half);
  b.SetColor(kGrip);
  b.RoundedRectangle(x0, -half, x1 - x0, 2 * half, half * 0.8f);
  b.SetColor(wrap);
  // Slanted wraps every 0.045. The sword's grip, from -0.17 to 0.07, gets five, starting at -0.15
  // and ending with one at 0.03.
  for (float x = x0 + 0.02f; x < x1 - 0.015f; x += 0.045f) {
    b.Quad({x, -half}, {x + 0.02f, -half}, {x + 0.035f, half}, {x + 0.015f, half});
  }
}

// A straight single-edged blade from x0 to x1 with an angled tip; edge highlight on top.
void Blade(MeshBuilder& b, float x0, float x1, float half, Color outline) {
  // The tip's length follows the thickness, so thin and thick blades share one shape: half = 0.032
  // gives 0.07, half = 0.07 gives 0.154. The blade must be longer than this, or the lower edge
  // would run back past x0.
  const float tip = half * 2.2f;
  Poly(b, {{x0, -half}, {x1 - tip, -half}, {x1, half * 0.2f}, {x1 - tip * 0.4f, half}, {x0, half}},
       kSteel, outline);
  b.SetColor(kSteelDark);
  b.Quad({x0, -half}, {x1 - tip, -half}, {x1 - tip * 0.9f, -half * 0.35f}, {x0, -half * 0.35f});
  b.SetColor(kSteelLight);
  b.Line({x0 + 0.02f, half * 0.55f}, {x1 - tip * 0.5f, half * 0.55f}, half * 0.35f);
}

}  // namespace

// These numbers are set by hand and not measured from Paint, so reshaping a weapon does not change
// them. The sword's 1.0 equals its painted tip; the staff also has 1.0, though its painted end is
// at 0.8.
float WeaponPainter::Reach(WeaponKind w) {
  switch (w) {
    case WeaponKind::kSword:
      return 1.0f;
    case WeaponKind::kBlade:
      return 0.6f;
    case WeaponKind::kFists:
      return 0.35f;
    case WeaponKind::kStaff:
      return 1.0f;
    case WeaponKind::kKunai:
      return 0.4f;
    case WeaponKind::kSpear:
      return 1.2f;
    case WeaponKind::kSickle:
      return 0.55f;
    case WeaponKind::kClaws:
      return 0.45f;
    case WeaponKind::kClub:
      return 0.75f;
    case WeaponKind::kTwinProngs:
      return 0.55f;
    case WeaponKind::kFan:
      return 0.5f;
    case WeaponKind::kGreatSword:
      return 1.45f;
    case WeaponKind::kBlowgun:
      return 0.75f;
    case WeaponKind::kBow:
      return 0.4f;
    case WeaponKind::kAxe:
      return 0.8f;
  }
  // Reached only by a value that matches no case above.
  return 0.6f;
}

bool WeaponPainter::WornOnHand(WeaponKind w) {
  return w == WeaponKind::kFists || w == WeaponKind::kClaws;
}

// Every case returns by itself, and a kind without a case would draw nothing. Later shapes cover
// earlier ones, so the order of calls within a case is part of the picture.
void WeaponPainter::Paint(MeshBuilder& b, const FigureStyle& s) {
  const Color o = s.outline;
  switch (s.weapon) {
    case WeaponKind::kSword:
      Blade(b, 0.1f, 1.0f, 0.032f, o);
      Grip(b, -0.17f, 0.07f, 0.03f, s.outfitAccent, o);
      // The guard comes last to cover the gap between the grip's end at 0.07 and the blade's start
      // at 0.1.
      b.SetColor(o);
      b.Ellipse({0.085f, 0}, 0.035f, 0.085f);
      b.SetColor(kGold);
      b.Ellipse({0.085f, 0}, 0.02f, 0.068f);
      return;
    case WeaponKind::kBlade:
      Blade(b, 0.08f, 0.6f, 0.04f, o);
      Grip(b, -0.13f, 0.06f, 0.03f, s.outfitAccent, o);
      b.SetColor(o);
      b.Rectangle(0.05f, -0.07f, 0.04f, 0.14f);
      return;
    case WeaponKind::kFists:
    case WeaponKind::kClaws:
      // Fists share this case and leave with nothing drawn.
      if (s.weapon == WeaponKind::kClaws) {
        for (int i = -1; i <= 1; ++i) {
          // Three blades at y = -0.035, 0 and 0.035; the tips use 1.8 times that, so the outer two
          // spread to 0.063 from the middle.
          float y = 0.035f * static_cast<float>(i);
          Poly(b, {{0.02f, y - 0.014f}, {0.44f, y * 1.8f}, {0.02f, y + 0.014f}}, kSteel, o);
        }
      }
      return;
    case WeaponKind::kStaff:
      ShapeKit::Limb(b, {-0.78f, 0}, {0.78f, 0}, 0.036f, 0.036f, kWood, o, kOutline);
      b.SetColor(kSteelDark);
      b.Rectangle(-0.8f, -0.042f, 0.1f, 0.084f);
      b.Rectangle(0.7f, -0.042f, 0.1f, 0.084f);
      b.SetColor(s.outfitAccent);
      // The two accent bands lie from 0.07 to 0.12 on either side of the origin, leaving the
      // middle free for the hand.
      b.Rectangle(-0.12f, -0.04f, 0.05f, 0.08f);
      b.Rectangle(0.07f, -0.04f, 0.05f, 0.08f);
      return;
    case WeaponKind::kKunai:
      b.SetColor(o);
      b.Ring({-0.16f, 0}, 0.025f, 0.06f);
      b.SetColor(kSteelDark);
      // Thinner than the ring beneath by 0.01 on both its inner and outer edge, which leaves a
      // dark line round the steel.
      b.Ring({-0.16f, 0}, 0.035f, 0.05f);
      Grip(b, -0.12f, 0.04f, 0.022f, s.outfitAccent, o);
      Poly(b, {{0.04f, 0}, {0.11f, -0.045f}, {0.4f, 0}, {0.11f, 0.045f}}, kSteel, o);
      b.SetColor(kSteelDark);
      // Shades the lower half of the blade by reusing three of its corners, so the two shapes must
      // be changed together. The spear head below does the same.
      b.Triangle({0.04f, 0}, {0.11f, -0.045f}, {0.4f, 0});
      return;
    case WeaponKind::kSpear:
      // The shaft ends at 0.95, under the head that starts at 0.92, so no gap shows at the joint.
      ShapeKit::Limb(b, {-0.55f, 0}, {0.95f, 0}, 0.028f, 0.028f, kWood, o, kOutline);
      Poly(b, {{0.92f, 0}, {1.02f, -0.06f}, {1.26f, 0}, {1.02f, 0.06f}}, kSteel, o);
      b.SetColor(kSteelDark);
      b.Triangle({0.92f, 0}, {1.02f, -0.06f}, {1.26f, 0});
      b.SetColor(Color::Hex(0xC0392B));
      b.Triangle({0.9f, 0.02f}, {0.78f, -0.12f}, {0.84f, -0.14f});
      b.Triangle({0.92f, 0.02f}, {0.86f, -0.16f}, {0.92f, -0.15f});
      return;
    case WeaponKind::kSickle: {
      ShapeKit::Limb(b, {-0.12f, 0}, {0.36f, 0}, 0.03f, 0.03f, kWood, o, kOutline);
      std::vector<Point> hook;
      // Nine points on an arc from -90 to 110 degrees, its centre sliding back by 0.05 on the way.
      // The hook starts on the haft at (0.3, -0.02), passes about (0.43, 0.17) halfway and ends
      // near (0.2, 0.29).
      for (int i = 0; i <= 8; ++i) {
        float f = static_cast<float>(i) / 8;
        float a = (-90 + 200 * f) * 3.14159265f / 180;
        hook.push_back({0.3f + 0.16f * std::cos(a) - 0.05f * f, 0.14f + 0.16f * std::sin(a)});
      }
      // Two ribbons along the same points: the wider one shows as the outline, and both narrow
      // towards the hook's end.
      ShapeKit::Ribbon(b, hook, 0.1f, 0.03f, o, o);
      ShapeKit::Ribbon(b, hook, 0.065f, 0.01f, kSteel, kSteelDark);
      return;
    }
    case WeaponKind::kClub:
      ShapeKit::Limb(b, {-0.1f, 0}, {0.68f, 0}, 0.035f, 0.09f, Color::Hex(0x5E3B1E), o, kOutline);
      b.SetColor(kSteelDark);
      for (int i = 0; i < 4; ++i) {
        float x = 0.3f + 0.11f * static_cast<float>(i);
        // The 0.008 step moves each stud outwards as the club thickens; the lower row sits 0.05
        // further along, staggered against the upper.
        b.Circle({x, 0.05f + 0.008f * i}, 0.018f);
        b.Circle({x + 0.05f, -0.04f - 0.008f * i}, 0.018f);
      }
      return;
    case WeaponKind::kTwinProngs:
      Grip(b, -0.14f, 0.04f, 0.025f, s.outfitAccent, o);
      Poly(b, {{0.04f, -0.018f}, {0.5f, -0.006f}, {0.54f, 0}, {0.5f, 0.006f}, {0.04f, 0.018f}},
           kSteel, o);
      // Runs for -1 and 1, mirroring one side prong across the middle one.
      for (int side = -1; side <= 1; side += 2) {
        float y = 0.1f * static_cast<float>(side);
        Point pts[] = {{0.05f, 0}, {0.12f, y}, {0.26f, y * 0.95f}};
        b.SetColor(o);
        b.Polyline(pts, 0.05f);
        b.SetColor(kSteel);
        b.Polyline(pts, 0.026f);
      }
      return;
    case WeaponKind::kFan:
      b.SetColor(o);
      // Arc takes a start and a sweep, so -55 with 110 covers -55 to 55 degrees about +x. The
      // coloured face is two degrees smaller at each side, which leaves the outline showing.
      b.Arc({0, 0}, 0, 0.46f, -55, 110);
      b.SetColor(s.outfitAccent);
      b.Arc({0, 0}, 0.06f, 0.44f, -53, 106);
      b.SetColor(ShapeKit::Shade(s.outfitAccent, 0.8f));
      for (int i = 0; i < 6; ++i) b.Arc({0, 0}, 0.06f, 0.44f, -53 + 21.2f * i, 5);
      b.SetColor(Color::Hex(0xD7263D));
      b.Circle({0.3f, 0}, 0.07f);
      b.SetColor(kSteelDark);
      b.Arc({0, 0}, 0.38f, 0.44f, -53, 106);
      return;
    case WeaponKind::kGreatSword:
      Blade(b, 0.12f, 1.5f, 0.07f, o);
      Grip(b, -0.34f, 0.08f, 0.035f, s.outfitAccent, o);
      // The cross guard is painted over both the grip's end at 0.08 and the blade's start at 0.12,
      // joining them.
      Poly(b, {{0.06f, -0.16f}, {0.14f, -0.16f}, {0.14f, 0.16f}, {0.06f, 0.16f}}, kGold, o);
      b.SetColor(Color::Hex(0xB3202A));
      b.Circle({0.1f, 0}, 0.035f);
      return;
    case WeaponKind::kBlowgun: {
      // A bamboo tube, held a third of the way along, its mouthpiece behind the hand.
      const Color bamboo = Color::Hex(0xC9B26A);
      ShapeKit::Limb(b, {-0.34f, 0}, {0.78f, 0}, 0.034f, 0.028f, bamboo, o, kOutline);
      b.SetColor(ShapeKit::Shade(bamboo, 0.7f));
      for (float x : {0.05f, 0.34f, 0.6f}) b.Rectangle(x, -0.036f, 0.022f, 0.072f);
      b.SetColor(s.outfitAccent);
      b.Rectangle(-0.3f, -0.042f, 0.1f, 0.084f);
      b.SetColor(o);
      b.Circle({0.79f, 0}, 0.03f);
      return;
    }
    case WeaponKind::kBow: {
      // Recurved limbs across the aim, the grip in the hand; the string is drawn by BowString.
      const Color wood = Color::Hex(0x5A3A22);
      for (int side = -1; side <= 1; side += 2) {
        const float y = static_cast<float>(side);
        // One limb from grip to tip, mirrored by the sign of y. Its last point, (-0.08, 0.66), is
        // where BowString ties the string, so the two must move together.
        Point limb[] = {{0.02f, 0.05f * y}, {-0.04f, 0.2f * y}, {-0.12f, 0.36f * y},
                        {-0.17f, 0.5f * y}, {-0.14f, 0.6f * y}, {-0.08f, 0.66f * y}};
        ShapeKit::Ribbon(b, limb, 0.1f, 0.05f, o, o);
        ShapeKit::Ribbon(b, limb, 0.06f, 0.022f, wood, ShapeKit::Tint(wood, 0.2f));
        b.SetColor(s.outfitAccent);
        b.Circle({-0.08f, 0.66f * y}, 0.018f);
      }
      // Reaches 0.06 to each side, over the limbs' inner ends at 0.05, hiding the break between
      // them.
      Grip(b, -0.02f, 0.05f, 0.06f, s.outfitAccent, o);
      return;
    }
    case WeaponKind::kAxe: {
      ShapeKit::Limb(b, {-0.16f, 0}, {0.78f, 0}, 0.034f, 0.034f, Color::Hex(0x6B4423), o, kOutline);
      // A bearded head below the haft (the side that meets the target), a spike above.
      Poly(b,
           {{0.5f, 0.02f},
            {0.74f, 0.02f},
            {0.78f, -0.12f},
            {0.82f, -0.3f},
            {0.62f, -0.26f},
            {0.5f, -0.1f}},
           kSteel, o);
      b.SetColor(kSteelDark);
      b.Triangle({0.56f, -0.04f}, {0.7f, -0.04f}, {0.6f, -0.18f});
      b.SetColor(kSteelLight);
      b.Line({0.8f, -0.14f}, {0.8f, -0.27f}, 0.02f);
      // The spike and the head both start at y = 0.02, inside the haft's thickness, so they look
      // fixed to it.
      Poly(b, {{0.58f, 0.02f}, {0.7f, 0.02f}, {0.64f, 0.16f}}, kSteelDark, o);
      b.SetColor(s.outfitAccent);
      b.Rectangle(0.42f, -0.045f, 0.06f, 0.09f);
      return;
    }
  }
}

void WeaponPainter::BowString(MeshBuilder& b, const FigureStyle& s, Vec2 grip, float angleDeg,
                              Vec2 backHand, float draw, bool nocked) {
  const float a = angleDeg * std::numbers::pi_v<float> / 180;
  // The bow's own axes seen in the figure's frame; at() uses them to carry a point over from the
  // frame Paint draws in. With an angle of 90 degrees the top tie lands at grip + (-0.66, -0.08).
  const Vec2 aim{std::cos(a), std::sin(a)}, across{-aim.y, aim.x};
  auto at = [&](float x, float y) { return grip + aim * x + across * y; };
  const Vec2 top = at(-0.08f, 0.66f), bottom = at(-0.08f, -0.66f);
  Vec2 nock = at(-0.08f, 0);
  // At zero or below the string stays straight. A draw of 0.5 puts the nock halfway from rest to
  // the back hand, and anything above 1 stops at the hand.
  if (draw > 0) nock = nock + (backHand - nock) * std::min(draw, 1.0f);
  const Color string = Color::Hex(0xF2EEE6);
  Point line[] = {top, nock, bottom};
  b.SetColor(s.outline);
  b.Polyline(line, 0.03f);
  b.SetColor(string);
  b.Polyline(line, 0.014f);
  if (!nocked) return;
  // The arrow from the nock out past the bow, glowing with the archer's light.
  Vec2 d = grip - nock;
  const float len = std::hypot(d.x, d.y);
  // The arrow points from the nock through the grip, so it follows a hand that pulls off the bow's
  // axis. When the two nearly meet, the bow's aim is used instead, which also avoids dividing by
  // zero.
  const Vec2 dir = len > 0.05f ? d / len : aim;
  // Keeps the shaft 0.3 past the grip and at least 0.8 long: at rest len is 0.08, giving 0.8,
  // while a pull of 0.6 gives 0.9.
  const Vec2 tip = nock + dir * std::max(len + 0.3f, 0.8f);
  b.CircleGradient(tip, 0.22f, s.slashColor.WithAlpha(0.7f), s.slashColor.WithAlpha(0));
  b.SetColor(s.outline);
  b.Line(nock, tip, 0.045f);
  b.SetColor(ShapeKit::Tint(s.slashColor, 0.5f));
  b.Line(nock, tip, 0.022f);
  const Vec2 side{-dir.y, dir.x};
  b.SetColor(Color::White());
  // The head extends 0.14 beyond tip, so the whole arrow is longer than the shaft by that much.
  b.Triangle(tip + dir * 0.14f, tip + side * 0.05f, tip - side * 0.05f);
  b.SetColor(s.outfitAccent);
  // Two mirrored triangles make the feathers, starting just ahead of the nock.
  b.Triangle(nock + dir * 0.02f, nock + dir * 0.16f + side * 0.06f, nock + dir * 0.16f);
  b.Triangle(nock + dir * 0.02f, nock + dir * 0.16f - side * 0.06f, nock + dir * 0.16f);
}

}  // namespace dash::game::art
