/*
 * Paints a whole figure, with its clothes, gear and decorations, as one mesh from a style and a
 * pose. Proportions come from the build, the skeleton is solved once from them and the pose, and
 * the parts are then laid down from back to front, because later shapes cover earlier ones. Nested
 * transforms apply the style's scale, then the squash, then the body's turn, and a part's place
 * among them decides which of these it follows. The mesh form can add a rim afterwards, which it
 * finds by looking for triangles in the exact outline colour.
 */
#include "game/art/figure_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "game/art/back_gear_painter.h"
#include "game/art/figure_decor.h"
#include "game/art/figure_skeleton.h"
#include "game/art/head_painter.h"
#include "game/art/shape_kit.h"
#include "game/art/weapon_painter.h"

namespace dash::game::art {
namespace {

constexpr float kOutline = 0.028f;
constexpr float kTau = 6.2831853f;
constexpr Color kWrap = Color::Hex(0xE8E2D0);

// Colours of the far side of the body are dimmed so the near limbs read in front.
FigureStyle FarSide(const FigureStyle& s) {
  // The outline colour is left as it is: WithRim matches it exactly, so a dimmed one would lose
  // the rim round the far limbs.
  FigureStyle far = s;
  far.skin = ShapeKit::Shade(s.skin, 0.8f);
  far.outfitMain = ShapeKit::Shade(s.outfitMain, 0.78f);
  far.outfitAccent = ShapeKit::Shade(s.outfitAccent, 0.8f);
  far.trousers = ShapeKit::Shade(s.trousers, 0.78f);
  far.armourColor = ShapeKit::Shade(s.armourColor, 0.8f);
  return far;
}

void Leg(MeshBuilder& b, const FigureStyle& s, const FigureProportions& pr,
         const FigureSkeleton::Limb& leg) {
  const float r = pr.limbRadius;
  ShapeKit::Limb(b, leg.root, leg.joint, r * 1.25f, r * 1.05f, s.trousers, s.outline, kOutline);
  ShapeKit::Limb(b, leg.joint, leg.end, r * 1.02f, r * 0.8f, s.trousers, s.outline, kOutline);
  // Shin wraps, then the shoe pointing along the foot.
  Vec2 shin = leg.end - leg.joint;
  b.SetColor(s.outline);
  // Laid down first in the outline colour and slightly thicker, so the wrap drawn over it is left
  // with a dark edge.
  b.Capsule(leg.joint + shin * 0.55f, leg.end, r * 0.9f + kOutline * 0.6f, r * 0.8f);
  b.SetColor(kWrap);
  b.Capsule(leg.joint + shin * 0.58f, leg.end - shin * 0.05f, r * 0.82f, r * 0.72f);
  b.SetColor(ShapeKit::Shade(kWrap, 0.8f));
  for (float f : {0.66f, 0.8f}) {
    Vec2 at = leg.joint + shin * f;
    b.Circle(at, r * 0.3f);
  }
  // The pose has no ankle angle here: the foot stays at a right angle to the shin and tips with
  // it.
  Vec2 footDir = FigureSkeleton::Direction(leg.lowerDeg + 90);
  ShapeKit::Limb(b, leg.end + Vec2{0, -0.02f}, leg.end + footDir * 0.15f + Vec2{0, -0.03f}, 0.062f,
                 0.05f, s.shoes, s.outline, kOutline);
}

void Hand(MeshBuilder& b, const FigureStyle& s, Vec2 at, bool worn) {
  // Only wrapped fists change the hand itself; other weapons worn on the hand leave it bare skin.
  if (worn && s.weapon == WeaponKind::kFists) {
    ShapeKit::Ball(b, at, 0.088f, kWrap, s.outline, kOutline);
    b.SetColor(s.outfitAccent);
    b.Ellipse(at + Vec2{0, -0.02f}, 0.085f, 0.03f);
    return;
  }
  ShapeKit::Ball(b, at, 0.066f, s.skin, s.outline, kOutline);
}

void Arm(MeshBuilder& b, const FigureStyle& s, const FigureProportions& pr,
         const FigureSkeleton::Limb& arm, bool front, bool kunai) {
  const float r = pr.limbRadius * 0.92f;
  ShapeKit::Limb(b, arm.root, arm.joint, r * 1.15f, r, s.outfitMain, s.outline, kOutline);
  Color fore = s.bareForearms ? s.skin : s.trousers;
  ShapeKit::Limb(b, arm.joint, arm.end, r * 0.92f, r * 0.78f, fore, s.outline, kOutline);
  // Bracer or sleeve cuff.
  Vec2 f = arm.end - arm.joint;
  b.SetColor(s.bareForearms ? s.outfitAccent : kWrap);
  b.Capsule(arm.joint + f * 0.55f, arm.joint + f * 0.85f, r * 0.86f, r * 0.8f);
  if (s.armour && front) {
    // Shoulder plate.
    b.Push();
    b.Translate(arm.root.x, arm.root.y);
    // Limb angles run 90 degrees ahead of those Rotate takes, so the subtraction lines the local x
    // axis up with the upper arm. The same correction is used for the forearm and the held weapon.
    b.Rotate(arm.upperDeg - 90);
    ShapeKit::Ball(b, {0.04f, 0}, 0.17f, s.armourColor, s.outline, kOutline);
    b.SetColor(s.outfitAccent);
    b.Circle({0.04f, 0}, 0.04f);
    b.Pop();
  }
  if (kunai) {
    b.Push();
    b.Translate(arm.end.x, arm.end.y);
    // The extra 160 degrees turn the knife almost back along the forearm, in a reversed grip.
    b.Rotate(arm.lowerDeg - 90 + 160);
    // The weapon painter picks its shape from the style, so a copy with another weapon draws the
    // knife and leaves the fighter's own weapon alone.
    FigureStyle k = s;
    k.weapon = WeaponKind::kKunai;
    b.Scale(0.8f);
    WeaponPainter::Paint(b, k);
    b.Pop();
  }
}

void Torso(MeshBuilder& b, const FigureStyle& s, const FigureProportions& pr,
           const FigureSkeleton& k, const FigurePose& p) {
  const Vec2 up = FigureSkeleton::Direction(k.torsoDeg + 180);
  // The up direction turned a quarter clockwise: up (0, 1) gives forwards (1, 0), so the clothes
  // lean with the trunk.
  const Vec2 fwd{up.y, -up.x};
  // Hips, then the trunk from a narrow waist to the chest.
  ShapeKit::Limb(b, k.hip - fwd * 0.05f, k.hip + fwd * 0.05f, pr.waistRadius * 1.02f,
                 pr.waistRadius * 1.02f, s.trousers, s.outline, kOutline);
  // Breathing widens only the chest, by 5% at breathe = 1; the waist and the height hold still.
  const float chest = pr.chestRadius * (1 + 0.05f * p.breathe);
  const float waist = pr.waistRadius;
  const float h = pr.torso;
  // The trunk as a tapered, rounded outline in the torso's frame (x forwards, y up).
  auto at = [&](float x, float y) { return k.hip + fwd * x + up * y; };
  // The points go round from the back of the waist, along the front and down the back. Widths
  // scale with the radii and heights with the torso, so one outline fits every build.
  std::vector<Point> trunk = {at(-waist * 0.95f, 0.02f),     at(waist * 0.95f, 0.02f),
                              at(waist * 1.08f, h * 0.3f),   at(chest * 1.02f, h * 0.62f),
                              at(chest * 0.86f, h * 0.8f),   at(chest * 0.45f, h * 0.9f),
                              at(-chest * 0.35f, h * 0.9f),  at(-chest * 0.82f, h * 0.82f),
                              at(-chest * 0.98f, h * 0.62f), at(-waist * 1.0f, h * 0.3f)};
  ShapeKit::OutlinedPolygon(b, trunk, ShapeKit::Shade(s.outfitMain, 0.8f), s.outline, kOutline);
  // A lighter patch that nearly fills the front but stops at about half the width behind, leaving
  // the darker trunk visible as a shaded back.
  std::vector<Point> lit = {
      at(-waist * 0.45f, 0.04f),    at(waist * 0.9f, 0.04f),      at(waist * 1.0f, h * 0.3f),
      at(chest * 0.95f, h * 0.62f), at(chest * 0.8f, h * 0.78f),  at(chest * 0.4f, h * 0.87f),
      at(-chest * 0.3f, h * 0.87f), at(-chest * 0.55f, h * 0.7f), at(-waist * 0.55f, h * 0.3f)};
  b.SetColor(s.outfitMain);
  b.ConvexPolygon(lit);
  const Vec2 top = k.hip + up * (h * 0.74f);
  // Lapels: the crossed front of the jacket.
  b.SetColor(s.outfitAccent);
  b.Triangle(top + fwd * (chest * 0.2f) + up * (chest * 0.7f),
             top + fwd * (chest * 0.95f) + up * (chest * 0.25f),
             k.hip + up * (pr.torso * 0.42f) + fwd * (chest * 0.7f));
  b.SetColor(ShapeKit::Shade(s.outfitMain, 0.7f));
  // A smaller, darker triangle within the first leaves the accent colour showing as a border.
  b.Triangle(top + fwd * (chest * 0.35f) + up * (chest * 0.55f),
             top + fwd * (chest * 0.8f) + up * (chest * 0.2f),
             k.hip + up * (pr.torso * 0.48f) + fwd * (chest * 0.62f));
  if (s.armour) {
    b.Push();
    b.Translate(k.chest.x, k.chest.y);
    b.Rotate(-k.torsoDeg);
    b.SetColor(s.outline);
    // The plate spans -0.55 to 1.05 chest radii, so it sits towards the front. This larger copy
    // leaves an edge of kOutline round it.
    b.RoundedRectangle(-chest * 0.55f - kOutline, -0.16f - kOutline, chest * 1.6f + 2 * kOutline,
                       0.34f + 2 * kOutline, 0.08f);
    b.SetColor(s.armourColor);
    b.RoundedRectangle(-chest * 0.55f, -0.16f, chest * 1.6f, 0.34f, 0.07f);
    b.SetColor(ShapeKit::Tint(s.armourColor, 0.25f));
    b.RoundedRectangle(-chest * 0.4f, 0.04f, chest * 1.2f, 0.08f, 0.03f);
    b.SetColor(s.outfitAccent);
    for (int i = 0; i < 3; ++i) b.Circle({-chest * 0.3f + chest * 0.5f * i, -0.1f}, 0.025f);
    b.Pop();
  }
  // Sash at the waist with a knot hanging at the back.
  b.Push();
  b.Translate(k.hip.x + up.x * 0.12f, k.hip.y + up.y * 0.12f);
  b.Rotate(-k.torsoDeg);
  const float half = pr.waistRadius + 0.03f;
  b.SetColor(s.outline);
  b.RoundedRectangle(-half - kOutline, -0.045f - kOutline, 2 * (half + kOutline),
                     0.09f + 2 * kOutline, 0.03f);
  b.SetColor(s.outfitAccent);
  b.RoundedRectangle(-half, -0.045f, 2 * half, 0.09f, 0.03f);
  b.SetColor(ShapeKit::Shade(s.outfitAccent, 0.75f));
  b.Rectangle(-half, -0.045f, 2 * half, 0.025f);
  // The sway moves only the two lower corners, so the knot stays fixed to the sash while its end
  // swings and trails further back as the scarf lifts.
  float sway = 0.06f * std::sin(kTau * p.phase) - 0.1f * p.scarfWave;
  b.Quad({-half + 0.02f, 0}, {-half - 0.05f + sway, -0.2f}, {-half - 0.12f + sway, -0.18f},
         {-half - 0.02f, 0.01f});
  b.Pop();
}

void Scarf(MeshBuilder& b, const FigureStyle& s, const FigureSkeleton& k, const FigurePose& p) {
  if (!s.scarf) return;
  for (int t = 0; t < 2; ++t) {
    std::vector<Point> pts;
    // With scarfWave at 1 a tail streams back, its tip about 0.83 behind the neck and 0.14 below;
    // at 0 it hangs, 0.48 behind and 0.69 below.
    float droop = 1 - p.scarfWave;
    for (int i = 0; i <= 7; ++i) {
      float f = static_cast<float>(i) / 7;
      // Multiplying by f makes the ripple grow from nothing at the neck, so the tail never comes
      // loose there.
      float wave = 0.05f * std::sin(kTau * (p.phase * 2 + f + t * 0.35f)) * f;
      pts.push_back(k.neck + Vec2{-0.08f - f * (0.75f - 0.35f * droop) - t * 0.06f * f,
                                  -0.04f - f * (0.1f + 0.55f * droop) + wave - t * 0.07f * f});
    }
    ShapeKit::Ribbon(b, pts, 0.2f, 0.1f, s.outline, s.outline);
    ShapeKit::Ribbon(b, pts, 0.15f, 0.06f,
                     t == 0 ? s.scarfColor : ShapeKit::Shade(s.scarfColor, 0.8f),
                     ShapeKit::Shade(s.scarfColor, 0.7f));
  }
}

void Collar(MeshBuilder& b, const FigureStyle& s, const FigureSkeleton& k) {
  if (!s.scarf) return;
  // Kept apart from the tails because it is drawn later: they go behind the body, while this wraps
  // over the neck.
  ShapeKit::Limb(b, k.neck + Vec2{-0.1f, -0.05f}, k.neck + Vec2{0.1f, -0.03f}, 0.09f, 0.09f,
                 s.scarfColor, s.outline, kOutline);
}

}  // namespace

Vec2 FigurePainter::Extent(const FigureStyle& style) {
  // Wide enough for a thrust's streak past the weapon's point, tall enough for a crest or a seal
  // on the back.
  float halfWidth = std::max(2.2f, 1.35f + 1.35f * WeaponPainter::Reach(style.weapon));
  // Wings need at least 2.7 each side. A weapon with a reach of 1 already gives 1.35 + 1.35 = 2.7.
  if (style.backGear == BackGearKind::kWings) halfWidth = std::max(halfWidth, 2.7f);
  // Paint scales everything it draws by the same factor, so the extent must follow it.
  return Vec2{halfWidth, 3.45f} * style.scale;
}

float FigurePainter::Depth(const FigureStyle& style) { return 0.75f * style.scale; }

Mesh FigurePainter::Paint(const FigureStyle& style, const FigurePose& pose) {
  MeshBuilder b;
  b.SetDetailScale(kDetail);
  Paint(b, style, pose);
  Mesh figure = b.Build();
  // The mesh is already scaled by now, so the rim's width has to be scaled to match.
  return style.rim.a > 0 ? WithRim(figure, style.outline, style.rim, kRimWidth * style.scale)
                         : figure;
}

Mesh FigurePainter::WithRim(const Mesh& figure, Color outline, Color rim, float width) {
  // The outline shapes bound the silhouette, so copies of them nudged out along the diagonals
  // and the axes, drawn in the rim colour behind the figure, leave a rim of `width` round it;
  // inside the silhouette the figure covers them again.
  const std::vector<MeshVertex>& v = figure.Vertices();
  const std::vector<std::uint32_t>& idx = figure.Indices();
  std::vector<std::uint32_t> edges;
  // Adding to t instead of subtracting from the unsigned size lets an empty list end the loop at
  // once, with no wrap to a huge number.
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    // Requires an exact match at all three corners, so a shape that fades out of the outline
    // colour gets no rim.
    if (v[idx[t]].color == outline && v[idx[t + 1]].color == outline &&
        v[idx[t + 2]].color == outline) {
      edges.insert(edges.end(), {idx[t], idx[t + 1], idx[t + 2]});
    }
  }
  // Half the square root of 2, so a diagonal copy moves as far as a straight one.
  const float d = width * 0.7071f;
  const Vec2 offsets[] = {{width, 0}, {-width, 0}, {0, width}, {0, -width},
                          {d, d},     {-d, d},     {d, -d},    {-d, -d}};
  Mesh out;
  // Corners are not shared between the copied triangles, so eight copies need eight vertices and
  // eight indices for every edge index.
  out.Reserve(edges.size() * 8 + v.size(), edges.size() * 8 + idx.size());
  for (Vec2 o : offsets) {
    for (size_t t = 0; t + 2 < edges.size(); t += 3) {
      std::uint32_t corner[3];
      for (int i = 0; i < 3; ++i) {
        const MeshVertex& src = v[edges[t + static_cast<size_t>(i)]];
        corner[i] = out.AddVertex({src.x + o.x, src.y + o.y, rim});
      }
      out.AddTriangle(corner[0], corner[1], corner[2]);
    }
  }
  // Goes in last so that the figure covers the inner part of the copies.
  out.Append(figure);
  return out;
}

// Adds to a builder the caller owns and applies no rim; that is done only by the form returning a
// mesh.
void FigurePainter::Paint(MeshBuilder& b, const FigureStyle& s, const FigurePose& p) {
  const FigureProportions pr = FigureProportions::For(s.build);
  const FigureSkeleton k = FigureSkeleton::Solve(pr, p);
  const FigureStyle far = FarSide(s);
  b.Push();
  b.Scale(s.scale, s.scale);
  // A hidden figure loses its body and the other decorations but still gets its smoke, so a puff
  // can outlast the one who vanished in it.
  if (p.visible) {
    // Decorations behind the figure stay unsquashed, so a spinning figure keeps its trails.
    FigureDecor::SealRing(b, s, p);
    FigureDecor::SpeedLines(b, p);
    FigureDecor::FallLines(b, p, k.head.y + pr.headRadius);
    b.Push();
    b.Scale(p.squash, 1);
    // Ground shadow.
    b.SetColor(Color::Black().WithAlpha(0.22f));
    // Drawn before the body's turn so it stays flat on the ground, and moved by only half the
    // hip's shift so it remains roughly under the feet.
    b.Ellipse({k.hip.x * 0.5f, 0.02f}, 0.48f, 0.075f);
    FigureDecor::Aura(b, s, p);
    b.Push();
    // Turns the body about the hip: the later Translate brings the hip to the origin, where the
    // rotation acts, and this one puts it back.
    b.Translate(k.hip.x, k.hip.y);
    b.Rotate(p.bodyTurn);
    b.Translate(-k.hip.x, -k.hip.y);
    Scarf(b, s, k, p);
    BackGearPainter::Paint(b, s, k, p);
    // The far arm and leg come before the torso and the near ones after it, so the trunk hides the
    // joints of the far side.
    Arm(b, far, pr, k.backArm, false, p.kunaiInBackHand);
    Hand(b, far, k.backArm.end, WeaponPainter::WornOnHand(s.weapon));
    Leg(b, far, pr, k.backLeg);
    Torso(b, s, pr, k, p);
    Leg(b, s, pr, k.frontLeg);
    // Neck and head.
    ShapeKit::Limb(b, k.neck - FigureSkeleton::Direction(k.torsoDeg + 180) * 0.06f, k.head, 0.075f,
                   0.07f, s.headgear == HeadgearKind::kHood ? s.headgearColor : s.skin, s.outline,
                   kOutline);
    Collar(b, s, k);
    b.Push();
    b.Translate(k.head.x, k.head.y);
    b.Rotate(-k.headDeg);
    HeadPainter::Paint(b, s, pr.headRadius, p);
    b.Pop();
    Arm(b, s, pr, k.frontArm, true, false);
    b.Push();
    b.Translate(k.frontArm.end.x, k.frontArm.end.y);
    // The pose's weapon angle is relative to the forearm: with the forearm at 90 and the weapon at
    // 0 the weapon points along +x.
    b.Rotate(k.frontArm.lowerDeg + p.weapon - 90);
    WeaponPainter::Paint(b, s);
    b.Pop();
    if (s.weapon == WeaponKind::kBow) {
      // The string joins both hands, so it is drawn after the Pop, in the figure's coordinates and
      // not the weapon's.
      WeaponPainter::BowString(b, s, k.frontArm.end, k.frontArm.lowerDeg + p.weapon - 90,
                               k.backArm.end, p.bowDraw, p.arrowNocked);
    }
    // Painted over the weapon so that the hand seems to close round the grip.
    Hand(b, s, k.frontArm.end, WeaponPainter::WornOnHand(s.weapon));
    FigureDecor::Glow(b, s, p, k.frontArm.end);
    FigureDecor::Glow(b, s, p.backGlow, k.backArm.end);
    FigureDecor::Impact(b, s, p, k.frontLeg.end);
    b.Pop();
    b.Pop();
    // Both the turn and the squash have been popped here, so the slash, dust and stars keep their
    // shape while the body spins. They use the skeleton's unturned positions.
    FigureDecor::Slash(b, s, p, k, pr.upperArm + pr.forearm);
    // The rearmost foot, at ground level, since the puffs drift backwards from this point.
    FigureDecor::Dust(b, p, {std::min(k.frontLeg.end.x, k.backLeg.end.x), 0});
    FigureDecor::Dizzy(b, p, k.head, pr.headRadius);
  }
  FigureDecor::Smoke(b, p);
  b.Pop();
}

}  // namespace dash::game::art
