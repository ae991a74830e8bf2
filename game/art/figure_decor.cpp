/*
 * Draws the effects round a figure into the caller's mesh builder, taking moments and strengths
 * from the pose and colours mostly from the style. Nothing is kept between calls, so the same pose
 * gives the same shapes, and movement comes only from the pose's fields changing. A negative
 * moment switches an effect off, while zero is already its first instant; the two kinds of streak
 * lines are off at zero as well. Transforms pushed here are popped before returning, so the
 * caller's own stays in force.
 */
#include "game/art/figure_decor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/reduced_motion.h"
#include "game/art/shape_kit.h"
#include "game/art/weapon_painter.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Rounding down keeps the result in 0..1 for negative input too: -0.25 gives 0.75, where cutting
// off the whole part would give -0.25.
float Fract(float v) { return v - std::floor(v); }

}  // namespace

void FigureDecor::Aura(MeshBuilder& b, const FigureStyle& s, const FigurePose& p) {
  if (!s.aura) return;
  // Two whole cycles per unit of phase, so the pulse joins up when the phase wraps from 1 to 0.
  const float pulse = 1 + 0.07f * std::sin(kTau * p.phase * 2);
  b.Push();
  b.Translate(0, 1.05f);
  b.Scale(0.8f * pulse, 1.25f * pulse);
  b.CircleGradient({0, 0}, 1.0f, s.auraColor.WithAlpha(0.42f), s.auraColor.WithAlpha(0));
  b.Pop();
  // Soft flame tongues rising from the shoulders and sides.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 4; ++i) {
      float t = static_cast<float>(i) / 3;
      // The offsets by row and side keep the tongues from flickering in step.
      float flicker = 0.5f + 0.5f * std::sin(kTau * (p.phase * 2 + i * 0.31f + side * 0.17f));
      // From the lowest tongue to the highest, the base moves in from 0.55 to 0.43 and up from
      // 0.35 to 1.7, following the body's outline.
      Vec2 base{side * (0.55f - 0.12f * t), 0.35f + 1.35f * t};
      Vec2 tip = base + Vec2{side * 0.1f, 0.3f + 0.3f * flicker};
      b.Triangle(base + Vec2{-0.14f, -0.08f}, base + Vec2{0.14f, -0.08f}, tip,
                 s.auraColor.WithAlpha(0.3f), s.auraColor.WithAlpha(0.3f),
                 ShapeKit::Tint(s.auraColor, 0.4f).WithAlpha(0));
    }
  }
}

void FigureDecor::SpeedLines(MeshBuilder& b, const FigurePose& p) {
  if (p.speedLines <= 0) return;
  const float strength = std::clamp(p.speedLines, 0.0f, 1.0f);
  for (int i = 0; i < 7; ++i) {
    float y = 0.28f + 0.25f * static_cast<float>(i);
    // Each line slides backwards twice per unit of phase, from its own starting offset, and fades
    // as it goes so the jump back to the start shows less.
    float run = Fract(p.phase * 2 + static_cast<float>(i) * 0.37f);
    float x0 = -0.3f - run * 0.9f;
    // The remainder cycles through 0, 1, 2, giving base lengths 0.45, 0.625 and 0.8; full strength
    // stretches them by 1.2.
    float len = (0.45f + 0.35f * static_cast<float>((i * 7) % 3) / 2) * (0.6f + 0.6f * strength);
    Point pts[] = {{x0, y}, {x0 - len, y}};
    float alpha = 0.55f * strength * (1 - run * 0.7f);
    ShapeKit::Ribbon(b, pts, 0.045f, 0.0f, Color::White().WithAlpha(alpha),
                     Color::White().WithAlpha(0));
  }
}

void FigureDecor::Slash(MeshBuilder& b, const FigureStyle& s, const FigurePose& p,
                        const FigureSkeleton& k, float armLength) {
  if (p.slash < 0) return;
  const float t = std::clamp(p.slash, 0.0f, 1.0f);
  // The arc runs a little inside the weapon's point, so longer weapons cut wider arcs without any
  // table of sizes.
  const float radius = armLength + WeaponPainter::Reach(s.weapon) * 0.85f;
  const Vec2 center = k.chest + Vec2{0.02f, 0.12f};
  const Color core = Color::White().WithAlpha(0.95f * (1 - t * 0.6f));
  const Color glow = s.slashColor.WithAlpha(0.7f * (1 - t * 0.5f));
  const Color clear = s.slashColor.WithAlpha(0);
  // Degrees; a negative sweep runs the arc the other way. Kinds 3 and 4 return before these are
  // used, and an unknown kind leaves both at 0, so the check for a tiny arc further down draws
  // nothing for it.
  float start = 0, sweep = 0;
  switch (p.slashKind) {
    case 0:
      start = 170;
      sweep = 200;
      break;  // horizontal sweep, seen from the side
    case 1:
      start = -75;
      sweep = 165;
      break;  // rising
    case 2:
      start = 125;
      sweep = -175;
      break;  // falling
    case 5:
      start = -65;
      sweep = 135;
      break;  // guard flash
    default:
      break;
  }
  if (p.slashKind == 4) {
    // A whirl: two blades of light chasing each other round a flat ring about the waist.
    const float turn = t * 720;
    // Fades in over the first tenth and out over the last 0.15, so the whirl neither pops in nor
    // cuts off: t = 0.05 and t = 0.925 both give 0.5.
    const float fade = std::min({1.0f, t / 0.1f, (1 - t) / 0.15f});
    b.Push();
    b.Translate(0.05f, center.y - 0.3f);
    b.Scale(1, 0.3f);
    b.CircleGradient({0, 0}, radius + 0.2f, s.slashColor.WithAlpha(0.18f * fade),
                     s.slashColor.WithAlpha(0));
    for (int i = 0; i < 2; ++i) {
      // The two blades stay half a turn apart and make two full turns over the whole move.
      const float lead = -turn + 180.0f * static_cast<float>(i);
      ShapeKit::Crescent(b, {0, 0}, radius + 0.1f, lead + 210, lead, 0.5f,
                         s.slashColor.WithAlpha(0.75f * fade), clear);
      ShapeKit::Crescent(b, {0, 0}, radius, lead + 170, lead, 0.3f,
                         Color::White().WithAlpha(0.95f * fade), s.slashColor.WithAlpha(0.4f));
    }
    b.Pop();
    return;
  }
  if (p.slashKind == 3) {
    // Thrust: a long wedge straight ahead and a star at its point.
    const float reach = radius * 1.3f;
    const Vec2 from = center + Vec2{0.15f, -0.02f};
    // The front end gets to full reach by t = 0.3, then the back end catches up with it by t = 1,
    // so the streak shoots out and closes up at its point. At t = 0.65 it covers the outer half.
    float head = std::min(1.0f, t / 0.3f), tail = std::max(0.0f, (t - 0.3f) / 0.7f);
    Point pts[] = {from + Vec2{reach * tail, 0}, from + Vec2{reach * head, 0}};
    ShapeKit::Ribbon(b, pts, 0.02f, 0.24f * (1 - tail), clear, glow);
    ShapeKit::Ribbon(b, pts, 0.01f, 0.1f * (1 - tail), clear, core);
    if (t < 0.6f) {
      b.SetColor(core);
      b.Star(from + Vec2{reach * head, 0}, 4, 0.26f * (1 - t), 0.06f, 45 + 90 * t);
    }
    return;
  }
  if (p.slashKind == 5) {
    // Half a sine wave: nothing at either end of the move and brightest at its middle.
    float a = std::sin(std::numbers::pi_v<float> * t);
    ShapeKit::Crescent(b, center + Vec2{0.1f, -0.1f}, 0.62f, start, start + sweep, 0.12f,
                       Color::Hex(0xC8F4FF).WithAlpha(0.8f * a), clear);
    return;
  }
  // The same timing as the thrust, now along the arc. For the rising cut at t = 0.65 the tail is
  // 0.5, so the light spans 7.5 to 90 degrees.
  float head = std::min(1.0f, t / 0.3f), tail = std::max(0.0f, (t - 0.3f) / 0.7f);
  float a0 = start + sweep * tail, a1 = start + sweep * head;
  // The ends meet at t = 0 and t = 1, leaving no arc to draw. Returning before Push keeps the
  // transform stack balanced.
  if (std::abs(a1 - a0) < 2) return;
  b.Push();
  if (p.slashKind == 0) {
    // A level sweep is an ellipse seen edge-on.
    b.Translate(center.x, center.y - 0.05f);
    b.Scale(1, 0.42f);
    // Takes the centre to the origin before the squeeze, so the arc flattens about its own centre
    // instead of being pulled down towards the ground.
    b.Translate(-center.x, -center.y);
  }
  ShapeKit::Crescent(b, center, radius + 0.08f, a0, a1, 0.5f * (1 - 0.5f * tail), glow, clear);
  ShapeKit::Crescent(b, center, radius, a0, a1, 0.3f * (1 - 0.6f * tail), core,
                     s.slashColor.WithAlpha(0.5f));
  ShapeKit::Crescent(b, center, radius - 0.02f, a0, a1, 0.08f * (1 - 0.6f * tail),
                     Color::White().WithAlpha(core.a), Color::White().WithAlpha(0.6f * core.a));
  b.Pop();
}

void FigureDecor::Dust(MeshBuilder& b, const FigurePose& p, Vec2 at) {
  if (p.dust < 0) return;
  // Wrapped, not clamped, so a pose may let this value run past 1 for a steady trail of puffs.
  const float t = Fract(p.dust);
  for (int i = 0; i < 3; ++i) {
    float f = Fract(t + static_cast<float>(i) / 3);
    b.SetColor(Color::Hex(0xD9CBB0).WithAlpha(0.55f * (1 - f)));
    b.Circle(at + Vec2{-0.15f - 0.5f * f - 0.1f * i, 0.05f + 0.12f * f}, 0.05f + 0.1f * f);
  }
}

void FigureDecor::Smoke(MeshBuilder& b, const FigurePose& p) {
  if (p.smoke < 0) return;
  const float t = std::clamp(p.smoke, 0.0f, 1.0f);
  // Rises over the first 0.15 and then falls evenly to 0; both formulas give 1 where they meet,
  // and t = 0.575 gives 0.5.
  const float alpha = t < 0.15f ? t / 0.15f : (1 - t) / 0.85f;
  for (int i = 0; i < 9; ++i) {
    float a = static_cast<float>(i) * 40.0f * std::numbers::pi_v<float> / 180;
    float d = 0.15f + 0.55f * t;
    Vec2 c = p.smokeAt + Vec2{d * std::cos(a) * 0.9f, 1.0f + d * std::sin(a) * 1.1f + 0.2f * t};
    float r = 0.26f + 0.2f * t + 0.04f * static_cast<float>(i % 3);
    b.SetColor(Color::Hex(0x8E8AA0).WithAlpha(0.9f * alpha));
    // The darker disc, larger and a little lower, shows as a shaded rim under the pale one.
    b.Circle(c + Vec2{0.02f, -0.03f}, r);
    b.SetColor(Color::Hex(0xE9E6F2).WithAlpha(0.95f * alpha));
    b.Circle(c, r * 0.85f);
  }
}

void FigureDecor::Dizzy(MeshBuilder& b, const FigurePose& p, Vec2 head, float headRadius) {
  if (p.dizzy < 0) return;
  const Vec2 c = head + Vec2{0, headRadius + 0.2f};
  for (int i = 0; i < 3; ++i) {
    // This value counts turns and is not clamped, so the stars keep circling, a third of a turn
    // apart.
    float a = kTau * (p.dizzy + static_cast<float>(i) / 3);
    Vec2 at = c + Vec2{0.3f * std::cos(a), 0.09f * std::sin(a)};
    // The sine that sets the height also sets the size: 0.1 at the top of the ring, 0.06 at the
    // bottom.
    float size = 0.08f + 0.02f * std::sin(a);
    b.SetColor(Color::Hex(0x15131C));
    b.Star(at, 5, size + 0.025f, (size + 0.025f) * 0.45f, 90 + 40 * a);
    b.SetColor(Color::Hex(0xFFD84A));
    b.Star(at, 5, size, size * 0.45f, 90 + 40 * a);
  }
}

void FigureDecor::Glow(MeshBuilder& b, const FigureStyle& s, const FigurePose& p, Vec2 at) {
  Glow(b, s, p.glow, at);
}

void FigureDecor::Glow(MeshBuilder& b, const FigureStyle& s, float strength, Vec2 at) {
  if (strength < 0) return;
  const float g = std::clamp(strength, 0.0f, 1.0f);
  // Strength 0 still draws a halo of radius 0.15, so a caller that wants no glow must pass a
  // negative value.
  b.CircleGradient(at, 0.15f + 0.3f * g, s.slashColor.WithAlpha(0.8f), s.slashColor.WithAlpha(0));
  b.SetColor(Color::White().WithAlpha(0.9f));
  b.Circle(at, 0.04f + 0.05f * g);
}

void FigureDecor::Impact(MeshBuilder& b, const FigureStyle& s, const FigurePose& p, Vec2 foot) {
  if (p.impact < 0) return;
  const float t = std::clamp(p.impact, 0.0f, 1.0f);
  const float fade = 1 - t;
  const Vec2 at = foot + Vec2{0.12f, 0};
  // The flash itself; a player who asked for calm sees only the streaks.
  if (!ReducedMotion()) {
    b.CircleGradient(at, 0.25f + 0.35f * t, s.slashColor.WithAlpha(0.75f * fade),
                     s.slashColor.WithAlpha(0));
    b.SetColor(Color::White().WithAlpha(0.85f * fade));
    b.Ring(at, 0.1f + 0.5f * t, 0.14f + 0.54f * t);
    b.SetColor(Color::White().WithAlpha(fade));
    b.Star(at, 4, 0.42f * (1 - 0.5f * t), 0.07f, 20 + 60 * t);
  }
  // Short streaks thrown forward from the blow.
  for (int i = 0; i < 4; ++i) {
    // The four streaks fan out at -50, -17, 16 and 49 degrees.
    float a = (-50 + 33.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180;
    Vec2 dir{std::cos(a), std::sin(a)};
    Point pts[] = {at + dir * (0.25f + 0.4f * t), at + dir * (0.45f + 0.6f * t)};
    ShapeKit::Ribbon(b, pts, 0.06f * fade, 0.0f, Color::White().WithAlpha(fade),
                     s.slashColor.WithAlpha(0));
  }
}

void FigureDecor::FallLines(MeshBuilder& b, const FigurePose& p, float headTop) {
  if (p.fallLines <= 0) return;
  const float strength = std::clamp(p.fallLines, 0.0f, 1.0f);
  for (int i = 0; i < 6; ++i) {
    float x = -0.45f + 0.18f * static_cast<float>(i);
    float run = Fract(p.phase * 2 + static_cast<float>(i) * 0.41f);
    // The streaks start above the head and run upwards, which reads as the figure dropping past
    // them.
    float y0 = headTop + 0.1f + run * 0.5f;
    float len = (0.7f + 0.3f * static_cast<float>((i * 5) % 3)) * strength;
    Point pts[] = {{x, y0}, {x, y0 + len}};
    ShapeKit::Ribbon(b, pts, 0.05f, 0.0f, Color::White().WithAlpha(0.6f * strength * (1 - run)),
                     Color::White().WithAlpha(0));
  }
}

void FigureDecor::SealRing(MeshBuilder& b, const FigureStyle& s, const FigurePose& p) {
  if (p.sealRing < 0) return;
  const float t = std::clamp(p.sealRing, 0.0f, 1.0f);
  // Eases out: the seal opens fast and settles, being 0.75 of full size at t = 0.5.
  const float grow = 1 - (1 - t) * (1 - t);
  const float alpha = std::min(1.0f, t / 0.2f);
  const Color light = ShapeKit::Tint(s.slashColor, 0.3f);
  b.Push();
  b.Translate(0, 0.02f);
  // Flattens what is drawn up to the matching Pop, so round shapes look as if they lie on the
  // ground.
  b.Scale(1, 0.24f);
  b.CircleGradient({0, 0}, 1.0f * grow, light.WithAlpha(0.5f * alpha), light.WithAlpha(0));
  b.SetColor(Color::White().WithAlpha(0.95f * alpha));
  b.Ring({0, 0}, 0.8f * grow, 0.88f * grow);
  b.SetColor(light.WithAlpha(0.85f * alpha));
  b.Ring({0, 0}, 0.55f * grow, 0.61f * grow);
  // Marks between the rings, turning as the seal forms.
  for (int i = 0; i < 8; ++i) {
    float a = (static_cast<float>(i) * 45 + 90 * t) * std::numbers::pi_v<float> / 180;
    Vec2 c{0.7f * grow * std::cos(a), 0.7f * grow * std::sin(a)};
    b.SetColor(Color::White().WithAlpha(0.9f * alpha));
    b.Circle(c, 0.06f * grow);
  }
  b.Pop();
  // Motes of light rising off the seal.
  for (int i = 0; i < 5; ++i) {
    // Drawn after the Pop, so the motes rise upright. They fade to nothing at the top, which hides
    // the jump back down.
    float f = Fract(t * 1.5f + static_cast<float>(i) * 0.2f);
    float x = (static_cast<float>(i) - 2) * 0.17f * grow;
    b.SetColor(Color::White().WithAlpha(0.8f * alpha * (1 - f)));
    b.Star({x, 0.1f + 0.9f * f}, 4, 0.05f, 0.015f, 45);
  }
}

}  // namespace dash::game::art
