/*
 * Builds a burst of dark birds as one mesh that follows from progress u alone, with no flock state
 * carried between frames. DrawMoment passes the shared cache a key and a builder, the builder
 * calls FlockMesh, and FlockMesh lays down fading feathers first and then calls Bird for each
 * flyer. Differences between birds come from Noise on the bird's index, so a bird keeps its own
 * size, speed and wing phase through the clip.
 */
#include "game/art/bird_flock_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr int kBirds = 11;
constexpr Color kInk = Color::Hex(0x15121C);
constexpr Color kSheen = Color::Hex(0x4B3F66);
constexpr Color kEye = Color::Hex(0xFF5A3C);
constexpr Color kFeather = Color::Hex(0x2A2433);

// The function-local static is made on the first call and then handed to each BirdFlockArt, so
// flocks on screen together share their meshes.
std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// One bird flying toward +x at `c`, `size` across, its wings at `flap` (-1 down .. 1 up).
void Bird(MeshBuilder& b, Vec2 c, float size, float flap, float alpha) {
  const float s = size;
  const Color ink = kInk.WithAlpha(alpha);
  const Color sheen = kSheen.WithAlpha(alpha);
  // Wings: two swept triangles from the shoulders.
  const Point shoulder{c.x + 0.05f * s, c.y + 0.02f * s};
  // The tip's height follows flap while its x stays put: flap 1 lifts it 0.55 of the size above
  // the centre, 0 folds the wing flat and -1 drops it as far below.
  const Point farTip{c.x - 0.35f * s, c.y + 0.55f * s * flap};
  const Point nearTip{c.x - 0.25f * s, c.y + 0.45f * s * flap - 0.05f * s};
  // The far wing goes down before the body and the near wing after it, which puts the body between
  // them.
  b.Triangle(shoulder, {c.x - 0.2f * s, c.y}, farTip, sheen, ink, sheen);
  b.SetColor(ink);
  b.Ellipse(c, 0.28f * s, 0.1f * s);
  b.Triangle({c.x - 0.22f * s, c.y}, {c.x - 0.45f * s, c.y + 0.09f * s},
             {c.x - 0.45f * s, c.y - 0.09f * s});
  b.Circle({c.x + 0.26f * s, c.y + 0.05f * s}, 0.09f * s);
  b.SetColor(sheen);
  b.Triangle({c.x + 0.33f * s, c.y + 0.07f * s}, {c.x + 0.46f * s, c.y + 0.03f * s},
             {c.x + 0.33f * s, c.y + 0.01f * s});
  b.Triangle(shoulder, {c.x - 0.15f * s, c.y - 0.02f * s}, nearTip, ink, ink, sheen);
  b.SetColor(kEye.WithAlpha(alpha));
  b.Circle({c.x + 0.29f * s, c.y + 0.07f * s}, 0.022f * s);
}

Mesh FlockMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(120);
  const float h = BirdFlockArt::kCentreHeight;
  // A puff of dark feathers where the fighter was, thinning out.
  const float burst = std::clamp(1 - u * 1.6f, 0.0f, 1.0f);
  // burst reaches 0 at u = 0.625, so the later part of the clip skips the puff altogether.
  if (burst > 0) {
    EffectPainter::Glow(b, {0, h}, 1.2f, kSheen.WithAlpha(0.45f * burst));
    for (int i = 0; i < 9; ++i) {
      const float a = kTau * EffectPainter::Noise(i, 41);
      const float r = (0.3f + 0.9f * u) * (0.6f + 0.4f * EffectPainter::Noise(i, 42));
      const Vec2 at{std::cos(a) * r, h + std::sin(a) * r - 0.3f * u};
      b.SetColor(kFeather.WithAlpha(burst));
      b.Ellipse(at, 0.09f, 0.03f);
    }
  }
  for (int i = 0; i < kBirds; ++i) {
    const float n = EffectPainter::Noise(i, 43);
    // Spreads the birds evenly from -1 (bird 0) through 0 (bird 5) to 1 (bird 10). The division
    // needs kBirds above 1.
    const float spread = (static_cast<float>(i) / (kBirds - 1) - 0.5f) * 2;
    const float lead = 0.4f + 0.6f * n;
    const float travel = u * (1.6f + 1.4f * lead);
    // The squared spread sets the outer birds 0.2 ahead of the middle one.
    const Vec2 c{-0.3f + travel + 0.2f * spread * spread,
                 h + spread * (0.5f + 0.5f * u) + 0.15f * std::sin(kTau * (u + n))};
    // Five wingbeats a clip, with n shifting each bird's phase.
    const float flap = std::sin(kTau * (u * 5 + n));
    // Full strength until u = 2/3, then a straight fade to nothing at u = 1.
    const float alpha = std::clamp((1 - u) * 3, 0.0f, 1.0f);
    Bird(b, c, 0.45f + 0.25f * n, flap, alpha);
  }
  return b.Build();
}

}  // namespace

BirdFlockArt::BirdFlockArt() : TechniqueArt(SharedCache()) {}

int BirdFlockArt::LookFor(std::string_view state) const { return state == "Birds" ? 0 : -1; }

float BirdFlockArt::DefaultLength(int) const { return kLength; }
bool BirdFlockArt::DefaultLoops(int) const { return false; }

bool BirdFlockArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-1.5f, -0.3f}, {3.8f, 2.6f});
  return true;
}

void BirdFlockArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  // The mesh may depend only on what the key holds; any new input to FlockMesh has to join the
  // key.
  DrawLocal(ctx, Cached(Key(0, m.frames, m.frame), [&] { return FlockMesh(m.sampledU()); }));
}

void AddBirdFlockStates(AnimatorController& c) {
  c.State("Birds", BirdFlockArt::kLength);
  // A default chosen earlier is kept, so these states can be added to a controller that already
  // has others.
  if (c.defaultState.empty()) c.Default("Birds");
}

}  // namespace dash::game::art
