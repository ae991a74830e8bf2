/*
 * Builds a flying ball of fire and its explosion as meshes, each worked out from a position u in
 * the clip, with no particle state carried from frame to frame. LookFor turns a state name into a
 * look number, and the length, looping and drawing methods branch on it. DrawMoment gives Cached a
 * key and a function that builds the matching mesh, then draws the result. Shapes go in back to
 * front, so the order of calls within a builder decides what covers what.
 */
#include "game/art/fire_bomb_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/reduced_motion.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kRad = std::numbers::pi_v<float> / 180;
constexpr Color kWhiteHot = Color::Hex(0xFFF8D6);
constexpr Color kYellow = Color::Hex(0xFFD23F);
constexpr Color kOrange = Color::Hex(0xFF8A1F);
constexpr Color kRed = Color::Hex(0xE23E1B);
constexpr Color kEmber = Color::Hex(0x8E1D10);
constexpr Color kSmokeShade = Color::Hex(0x3B3440);
constexpr Color kSmokeLight = Color::Hex(0x6E6676);

// One cache for every FireBombArt, made on the first call. The unnamed namespace keeps it to this
// file, so look numbers 0 and 1 in its keys cannot meet those of another art class.
std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
Vec2 Dir(float degrees) { return {std::cos(degrees * kRad), std::sin(degrees * kRad)}; }

// The ball in flight. `frame` picks the flicker, `u` moves what runs round the loop.
Mesh FlyMesh(int frame, float u) {
  MeshBuilder b;
  b.SetDetailScale(140);
  const float r =
      FireBombArt::kBallRadius * 0.92f * (1 + 0.06f * (EffectPainter::Noise(frame) - 0.5f));
  EffectPainter::Glow(b, {0, 0}, r * 1.8f, kOrange.WithAlpha(0.38f));
  // A comet tail of fire behind the ball, hotter layers inside shorter ones.
  struct Layer {
    Color color;
    float width, length;
  };
  const Layer layers[] = {{kRed, 1.0f, 0.62f}, {kOrange, 0.8f, 0.45f}, {kYellow, 0.55f, 0.28f}};
  for (int l = 0; l < 3; ++l) {
    const Layer& layer = layers[l];
    const float len = layer.length * (0.85f + 0.3f * EffectPainter::Noise(frame, 40 + l));
    // Two full waves per loop, so u = 1 lands where u = 0 began and the loop shows no jump. The
    // swirls and sparks below also use whole multiples of u.
    const float wiggle = 0.06f * std::sin(kTau * (u * 2 + 0.3f * static_cast<float>(l)));
    const Point tip{-r - len, wiggle};
    const Point centre{-r * 0.2f, 0};
    Point prev{};
    // A fan over the rear half of a flattened ellipse, from 90 to 270 degrees, rounds off the
    // tail's root. Step 0 only records the first point; the other 12 each add a triangle.
    for (int i = 0; i <= 12; ++i) {
      float a = (90 + 180.0f * static_cast<float>(i) / 12) * kRad;
      Point p{r * layer.width * std::cos(a) * 0.6f, r * layer.width * std::sin(a)};
      if (i > 0) b.Triangle(centre, prev, p, layer.color, layer.color, layer.color);
      prev = p;
    }
    const Point top{0, r * layer.width}, bottom{0, -r * layer.width};
    b.Triangle(top, tip, centre, layer.color, layer.color.WithAlpha(0.15f), layer.color);
    b.Triangle(centre, tip, bottom, layer.color, layer.color.WithAlpha(0.15f), layer.color);
  }
  // Tongues licking back off the top and bottom, each flickering on its own.
  for (int i = 0; i < 4; ++i) {
    // The angles come out as 115, 140, 245 and 220 degrees: two tongues above and their mirror
    // images below.
    const float a = (i < 2 ? 115.0f : 245.0f) + (i % 2 ? 25.0f : 0.0f) * (i < 2 ? 1 : -1);
    const float len = 0.18f + 0.22f * EffectPainter::Noise(frame, i);
    Vec2 base = Dir(a) * (r * 0.8f);
    Vec2 tip = base + Vec2{-len - 0.1f, base.y * 0.35f};
    EffectPainter::Flame(b, base, tip, r * 0.55f, kRed.WithAlpha(0.9f), kOrange);
  }
  // The ball: a dark rim, then hotter layers towards the front.
  b.SetColor(kEmber);
  b.Circle({0, 0}, r);
  b.SetColor(kRed);
  b.Circle({0.015f, 0.01f}, r * 0.9f);
  b.SetColor(kOrange);
  b.Circle({0.04f, 0.02f}, r * 0.72f);
  // Hot swirls turning inside.
  for (int i = 0; i < 3; ++i) {
    float a = kTau * (u + static_cast<float>(i) / 3);
    Vec2 c = Vec2{0.04f, 0.02f} + Vec2{std::cos(a), std::sin(a)} * (r * 0.36f);
    b.SetColor(kYellow.WithAlpha(0.85f));
    b.Circle(c, r * 0.2f);
  }
  b.SetColor(kYellow);
  b.Circle({0.06f, 0.03f}, r * 0.46f);
  b.SetColor(kWhiteHot);
  b.Circle({0.08f, 0.045f}, r * 0.24f);
  // Sparks thrown off behind.
  for (int i = 0; i < 7; ++i) {
    float f = EffectPainter::Fract(u * 2 + static_cast<float>(i) / 7);
    float spread = (EffectPainter::Noise(i, 7) * 2 - 1) * 0.32f;
    Vec2 at{-r - 0.05f - 0.5f * f, spread * (0.3f + f)};
    Color c = Color::Lerp(kYellow, kRed, f).WithAlpha(1 - f);
    b.SetColor(c);
    b.Star(at, 4, 0.06f * (1 - 0.6f * f), 0.02f, 45.0f * static_cast<float>(i));
  }
  return b.Build();
}

// A puffy cartoon fireball: every blob drawn in three tones, darkest first, so the union reads
// as one billowing ball with a hot heart.
void Fireball(MeshBuilder& b, float k, float size) {
  Color outer, middle, inner;
  // Two colour ramps joined at k = 0.45, where both give red, orange and yellow for the three
  // tones. Changing the end colours of one side alone would make the fire snap there.
  if (k < 0.45f) {
    float t = k / 0.45f;
    outer = Color::Lerp(kOrange, kRed, t);
    middle = Color::Lerp(kYellow, kOrange, t);
    inner = Color::Lerp(kWhiteHot, kYellow, t);
  } else {
    float t = (k - 0.45f) / 0.55f;
    outer = Color::Lerp(kRed, kEmber, t);
    middle = Color::Lerp(kOrange, kRed, t);
    inner = Color::Lerp(kYellow, kOrange, t);
  }
  const int blobs = 9;
  // Eight blobs sit round a ring at 45 degree steps with some jitter, and the ninth fills the
  // middle. The noise depends on i alone, so a blob keeps its bearing from frame to frame while
  // size and colour change.
  auto place = [&](int i) {
    if (i == blobs - 1) return Vec2{0, 0.05f};
    float n = EffectPainter::Noise(i, 11);
    return Dir(45.0f * static_cast<float>(i) + 25 * n) * ((0.42f + 0.18f * n) * size);
  };
  auto radius = [&](int i) {
    return (i == blobs - 1 ? 0.6f : 0.36f + 0.14f * EffectPainter::Noise(i, 12)) * size;
  };
  // Each tone is a full pass over the blobs. Finishing one blob before the next would lay dark
  // rims over its neighbours' bright middles.
  for (int i = 0; i < blobs; ++i) {
    b.SetColor(outer);
    b.Circle(place(i), radius(i));
  }
  for (int i = 0; i < blobs; ++i) {
    b.SetColor(middle);
    b.Circle(place(i) * 0.8f + Vec2{0, 0.03f * size}, radius(i) * 0.74f);
  }
  if (k < 0.85f) {
    for (int i = 0; i < blobs; ++i) {
      // The heart is opaque until k = 0.6 and reaches zero at 0.85, where the pass stops; k = 0.7
      // gives 0.6.
      b.SetColor(inner.WithAlpha(1 - std::max(0.0f, k - 0.6f) / 0.25f));
      b.Circle(place(i) * 0.5f + Vec2{0, 0.05f * size}, radius(i) * 0.45f);
    }
  }
}

Mesh ExplosionMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  const float seconds = u * FireBombArt::kExplosionLength;
  // Smoke left where the fireball burns down, rising and thinning away; drawn behind the fire.
  const float s = Clamp01((u - 0.3f) / 0.7f);
  if (s > 0) {
    const float alpha = std::min(1.0f, s / 0.2f) * (1 - s * s);
    for (int i = 0; i < 8; ++i) {
      float n = EffectPainter::Noise(i, 3);
      Vec2 c = Dir(45.0f * static_cast<float>(i) + 20 + 20 * n) * (0.55f + 0.4f * s);
      c.y = c.y * 0.7f + 0.15f + 0.7f * s;
      float rr = (0.4f + 0.12f * n) * (0.9f + 0.45f * s) * (1 - 0.3f * s * s);
      EffectPainter::Puff(b, c, rr, kSmokeShade.WithAlpha(alpha), kSmokeLight.WithAlpha(alpha));
    }
  }
  // The shock ring racing outwards.
  const float e = EaseOut(Clamp01(u / 0.5f));
  const float ringAlpha = 1 - Clamp01((u - 0.08f) / 0.45f);
  if (ringAlpha > 0) {
    // The radius grows from 0.4 to kExplosionRadius by u = 0.5. The two gradient rings meet with
    // equal alpha at radius - w * 0.4 and fade to nothing at their other edges, so the band has no
    // hard rim.
    const float radius = 0.4f + (FireBombArt::kExplosionRadius - 0.4f) * e;
    const float w = 0.45f * (1 - e) + 0.12f;
    EffectPainter::GradientRing(b, {0, 0}, radius - w, radius - w * 0.4f, kYellow.WithAlpha(0),
                                kYellow.WithAlpha(ringAlpha), 64);
    EffectPainter::GradientRing(b, {0, 0}, radius - w * 0.4f, radius, kOrange.WithAlpha(ringAlpha),
                                kRed.WithAlpha(0), 64);
  }
  // The fireball swells fast, then burns down into the smoke.
  const float k = Clamp01((u - 0.03f) / 0.62f);
  if (k > 0 && k < 1) {
    const float size =
        k < 0.3f ? 0.55f + 0.75f * EaseOut(k / 0.3f) : 1.3f * (1 - 0.75f * (k - 0.3f) / 0.7f);
    Fireball(b, k, size);
  }
  // Embers flung out, slowed by the air and pulled down.
  if (u < 0.95f) {
    for (int i = 0; i < 14; ++i) {
      float n = EffectPainter::Noise(i, 17);
      Vec2 dir = Dir(360.0f * EffectPainter::Noise(i, 18));
      float speed = 3.0f + 2.4f * n;
      // The launch speed decays as exp(-4t) and this is its integral, so a speed of 3 carries an
      // ember less than 0.75. vel below is the derivative of the same path, which keeps the streak
      // lined up with the motion.
      float travel = speed * (1 - std::exp(-4 * seconds)) / 4;
      Vec2 at = dir * (0.3f + travel) + Vec2{0, -1.4f * seconds * seconds};
      Vec2 vel = dir * (speed * std::exp(-4 * seconds)) + Vec2{0, -2.8f * seconds};
      Color c = Color::Lerp(kYellow, kRed, u).WithAlpha(1 - u);
      EffectPainter::Streak(b, at, at - vel * 0.06f, 0.08f * (1 - 0.6f * u), c, c.WithAlpha(0));
    }
  }
  // The first white flash (none for a player who asked for calm).
  if (u < 0.18f && !ReducedMotion()) {
    const float f = u / 0.18f;
    EffectPainter::Glow(b, {0, 0}, 1.0f + 0.8f * f, kWhiteHot.WithAlpha(0.8f * (1 - f)));
    b.SetColor(Color::White().WithAlpha(1 - f));
    b.Circle({0, 0}, 0.45f + 0.4f * f);
  }
  return b.Build();
}

}  // namespace

FireBombArt::FireBombArt() : TechniqueArt(SharedCache()) {}

int FireBombArt::LookFor(std::string_view state) const {
  if (state == "Fly") return 0;
  if (state == "Explosion") return 1;
  return -1;
}

float FireBombArt::DefaultLength(int look) const {
  return look == 1 ? kExplosionLength : kFlyLength;
}
bool FireBombArt::DefaultLoops(int look) const { return look == 0; }

bool FireBombArt::Bounds(WorldBounds& out) const {
  // The extra room on top is for the smoke: at the end a puff's centre can be near 0.95 * 0.7 +
  // 0.85 = 1.5, plus its own radius.
  out = LocalBoxToWorld({-kExplosionRadius - 0.2f, -kExplosionRadius - 0.2f},
                        {kExplosionRadius + 0.2f, kExplosionRadius + 0.6f});
  return true;
}

void FireBombArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  if (m.look == 1) {
    DrawLocal(ctx, Cached(Key(1, m.frames, m.frame), [&] { return ExplosionMesh(m.sampledU()); }));
    return;
  }
  DrawLocal(ctx, Cached(Key(0, m.frames, m.frame), [&] { return FlyMesh(m.frame, m.sampledU()); }));
}

void AddFireBombStates(AnimatorController& c) {
  c.State("Fly", FireBombArt::kFlyLength).Loop();
  c.State("Explosion", FireBombArt::kExplosionLength);
  // A default that is already set is kept, so these states can join a controller that starts
  // elsewhere.
  if (c.defaultState.empty()) c.Default("Fly");
}

}  // namespace dash::game::art
