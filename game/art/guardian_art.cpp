/*
 * Draws a summoned spectral warrior in two one-shot looks: the whole figure rising, striking and
 * sinking, or just its fist. LookFor numbers the looks 0 and 1, and DefaultLength and DrawMoment
 * rely on the same numbers. GuardianMesh splits u, the 0 to 1 position in the state, into
 * overlapping phases and passes the results to Seal and Warrior, while FistMesh runs its own
 * shorter timing. Finished frames go into one static cache shared by the instances.
 */
#include "game/art/guardian_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/reduced_motion.h"

namespace dash::game::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kJade = Color::Hex(0x5FE0A8);
constexpr Color kDeep = Color::Hex(0x1E8A66);
constexpr Color kPale = Color::Hex(0xD8FFEE);
constexpr Color kGold = Color::Hex(0xFFD36A);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// The clamp lets callers write a phase as (u - start) / length: the result holds 0 before the
// phase and 1 after it, with a soft start and stop between. An input of 0.25 gives about 0.16.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The seal on the street the guardian rises from.
void Seal(MeshBuilder& b, float alpha, float u) {
  b.Push();
  // Flattening the circles to 0.28 of their height lays the seal on the street. The star turns
  // inside this squashed space, so it spins in the plane of the ground.
  b.Scale(1, 0.28f);
  b.SetColor(kJade.WithAlpha(0.55f * alpha));
  b.Ring({0, 0}, 1.0f, 1.12f, 40);
  b.SetColor(kGold.WithAlpha(0.7f * alpha));
  b.Ring({0, 0}, 0.7f, 0.76f, 32);
  b.Star({0, 0}, 6, 0.68f, 0.3f, 360 * u);
  b.Pop();
}

// The warrior, `rise` (0..1) of it above the street, its blade arm swung `swing` (0..1) from raised
// to struck down ahead.
void Warrior(MeshBuilder& b, float rise, float swing, float alpha) {
  // At rise 0 the figure is shifted down by its full height of 2.9, at 0.5 by 1.45, and at 1 its
  // feet are at the origin.
  const float base = -GuardianArt::kHeight * (1 - rise);
  const Color body = kJade.WithAlpha(0.62f * alpha);
  const Color edge = kDeep.WithAlpha(0.8f * alpha);
  const Color core = kPale.WithAlpha(0.75f * alpha);
  b.Push();
  b.Translate(0, base);
  EffectPainter::Glow(b, {0, 1.5f}, 1.6f, kJade.WithAlpha(0.3f * alpha));
  for (int pass = 0; pass < 2; ++pass) {
    // The dark pass is 0.06 larger and forms the rim. The body colour over it is translucent, so
    // the dark also deepens the figure's tone.
    const float o = pass == 0 ? 0.06f : 0;
    b.SetColor(pass == 0 ? edge : body);
    // Legs wrapped in a long skirt of plates, the chest, broad pauldrons.
    b.Triangle({-0.6f - o, 0}, {0.6f + o, 0}, {0, 1.4f + o});
    b.RoundedRectangle(-0.42f - o, 1.1f - o, 0.84f + 2 * o, 0.95f + 2 * o, 0.2f);
    b.Ellipse({-0.5f, 1.95f}, 0.34f + o, 0.2f + o, 18);
    b.Ellipse({0.5f, 1.95f}, 0.34f + o, 0.2f + o, 18);
    // Head in a helmet with two horns.
    b.Circle({0.04f, 2.35f}, 0.26f + o, 20);
    b.Capsule({-0.16f, 2.5f}, {-0.36f, 2.86f}, 0.06f + o, 0.03f + o, 8);
    b.Capsule({0.22f, 2.5f}, {0.44f, 2.86f}, 0.06f + o, 0.03f + o, 8);
  }
  b.SetColor(core);
  b.RoundedRectangle(-0.2f, 1.25f, 0.4f, 0.6f, 0.12f);
  b.SetColor(kGold.WithAlpha(alpha));
  b.Rectangle(0.08f, 2.33f, 0.2f, 0.06f);  // the eye slit
  // The blade arm: from the shoulder, raised behind the head, swung down ahead.
  const float angle = (115 - 150 * swing) * kPi / 180;
  // The arm angle runs from 115 degrees down to -35, passing 40 at half swing. Hand and tip lie on
  // one line from the shoulder, the tip 2.45 away, which is also the outer radius of the sweep
  // arc.
  const Vec2 shoulder{0.5f, 1.95f};
  const Vec2 hand = shoulder + Vec2{0.75f * std::cos(angle), 0.75f * std::sin(angle)};
  const Vec2 tip = hand + Vec2{1.7f * std::cos(angle), 1.7f * std::sin(angle)};
  b.SetColor(edge);
  b.Capsule(shoulder, hand, 0.17f, 10);
  b.SetColor(body);
  b.Capsule(shoulder, hand, 0.12f, 10);
  if (swing > 0.05f && swing < 0.98f) {
    // The sweep of the swing trails behind the blade.
    b.SetColor(kPale.WithAlpha(0.35f * alpha));
    // The arc starts 2 degrees behind the blade and spans the angle already covered, up to 60. At
    // swing 0.2 the blade is at 85 degrees and the arc covers 87 to 117.
    b.Arc(shoulder, 1.0f, 2.45f, (115 - 150 * swing) + 2, std::min(60.0f, 150 * swing), 24);
  }
  EffectPainter::Streak(b, hand, tip, 0.16f, kPale.WithAlpha(alpha), kJade.WithAlpha(0.7f * alpha));
  b.SetColor(kGold.WithAlpha(alpha));
  // The offset is at right angles to the arm, so the cross guard turns with the blade.
  b.Capsule(hand - Vec2{0.12f * std::sin(angle), -0.12f * std::cos(angle)},
            hand + Vec2{0.12f * std::sin(angle), -0.12f * std::cos(angle)}, 0.05f, 6);
  b.Pop();
}

Mesh GuardianMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  // Rise over the first quarter, swing in the middle, sink over the last fifth.
  const float rise = Smooth(u / 0.25f) * (1 - Smooth((u - 0.8f) / 0.2f));
  // The swing runs from u = 0.3 to 0.55, after the rise has finished at 0.25 and well before the
  // sinking starts at 0.8. At 0.5, when the flash begins, it is already about 0.9 complete.
  const float swing = Smooth((u - 0.3f) / 0.25f);
  const float alpha = 0.35f + 0.65f * Smooth(u / 0.15f);
  Seal(b, 1 - Smooth((u - 0.85f) / 0.15f), u);
  Warrior(b, rise, swing, alpha);
  // The strike landing: a flash on the street ahead (none for a player who asked for calm).
  if (u > 0.5f && u < 0.7f && !ReducedMotion()) {
    const float f = (u - 0.5f) / 0.2f;
    EffectPainter::Glow(b, {2.2f, 0.2f}, 0.6f + 0.8f * f, kPale.WithAlpha(0.9f * (1 - f)));
    for (int i = 0; i < 6; ++i) {
      // Six rays spread from 18 to 162 degrees, which keeps them above the street.
      const float a = kPi * (0.1f + 0.8f * static_cast<float>(i) / 5);
      const Vec2 d{std::cos(a), std::sin(a)};
      EffectPainter::Streak(b, Vec2{2.2f, 0.1f} + d * (0.2f + 0.5f * f),
                            Vec2{2.2f, 0.1f} + d * (0.6f + 0.9f * f), 0.07f, kGold.WithAlpha(1 - f),
                            kJade.WithAlpha(0));
    }
  }
  return b.Build();
}

Mesh FistMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  // The punch is fully out at u = 0.45 and holds there until the fade starts at 0.7.
  const float out = Smooth(u / 0.45f);
  const float fade = 1 - Smooth((u - 0.7f) / 0.3f);
  // The square of force, and the fist driven through it.
  b.SetColor(kJade.WithAlpha(0.35f * fade));
  b.RoundedRectangle(0.2f, 0.1f, 2.0f, 1.8f, 0.15f);
  b.SetColor(kPale.WithAlpha(0.8f * fade));
  for (float x : {0.2f, 2.14f}) b.Rectangle(x, 0.1f, 0.06f, 1.8f);
  for (float y : {0.1f, 1.84f}) b.Rectangle(0.2f, y, 2.0f, 0.06f);
  // The fist travels from 0.4 to 1.8, and its front edge ends at 2.45, beyond the square's right
  // side at 2.2.
  const float x = 0.4f + 1.4f * out;
  EffectPainter::Streak(b, {0.3f, 1.0f}, {x, 1.0f}, 0.5f, kJade.WithAlpha(0.1f),
                        kJade.WithAlpha(0.7f * fade));
  b.SetColor(kDeep.WithAlpha(fade));
  b.RoundedRectangle(x - 0.05f, 0.62f, 0.7f, 0.76f, 0.2f);
  b.SetColor(kJade.WithAlpha(fade));
  b.RoundedRectangle(x, 0.67f, 0.6f, 0.66f, 0.18f);
  b.SetColor(kPale.WithAlpha(fade));
  for (int k = 0; k < 4; ++k) {
    b.Capsule({x + 0.5f, 0.78f + 0.15f * static_cast<float>(k)},
              {x + 0.6f, 0.78f + 0.15f * static_cast<float>(k)}, 0.05f, 6);
  }
  return b.Build();
}

}  // namespace

GuardianArt::GuardianArt() : TechniqueArt(SharedCache()) {}

int GuardianArt::LookFor(std::string_view state) const {
  if (state == "Guardian") return 0;
  return state == "GuardianFist" ? 1 : -1;
}
float GuardianArt::DefaultLength(int look) const {
  return look == 0 ? kGuardianLength : kFistLength;
}
bool GuardianArt::DefaultLoops(int) const { return false; }

bool GuardianArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-1.3f, -0.4f}, {3.2f, kHeight + 0.4f});
  return true;
}

void GuardianArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  // The look belongs in the key because both states count their own frames; without it a fist
  // frame could be served for the warrior.
  DrawLocal(ctx, Cached(Key(m.look, m.frames, m.frame), [&] {
              return m.look == 0 ? GuardianMesh(m.sampledU()) : FistMesh(m.sampledU());
            }));
}

void AddGuardianStates(AnimatorController& c) {
  c.State("Guardian", GuardianArt::kGuardianLength);
  c.State("GuardianFist", GuardianArt::kFistLength);
  if (c.defaultState.empty()) c.Default("Guardian");
}

}  // namespace dash::game::art
