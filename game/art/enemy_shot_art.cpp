/*
 * Draws an enemy's flying shot, either a blow dart or a spinning throwing star, as a short looping
 * clip. DrawMoment asks a mesh cache shared by all shots for the current frame, and the lambda it
 * passes builds the mesh with DartMesh or StarMesh. Both shapes point or fly along -x, with their
 * streaks trailing towards +x.
 */
#include "game/art/enemy_shot_art.h"

#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr Color kInk = Color::Hex(0x15131C);
constexpr Color kSteel = Color::Hex(0xD5DEE8);
constexpr Color kSteelDark = Color::Hex(0x6F7A8A);
constexpr Color kTuft = Color::Hex(0xE0303F);

std::shared_ptr<PoseMeshCache> SharedCache() {
  // Made on the first call and then handed to every EnemyShotArt, so shots in the same frame can
  // use one mesh.
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// A dart flying along -x: needle, shaft, a red tuft, and a hissing streak behind.
Mesh DartMesh(int frame, float u) {
  MeshBuilder b;
  b.SetDetailScale(200);
  for (int i = 0; i < 3; ++i) {
    const float y = (static_cast<float>(i) - 1) * 0.045f;
    // The offset of 0.31 per streak keeps the three from starting again together.
    const float run = EffectPainter::Fract(u + static_cast<float>(i) * 0.31f);
    const float x0 = 0.2f + 0.05f * run;
    // The noise depends only on the frame and the streak, so a rebuilt frame looks the same as
    // before.
    const float len = 0.16f + 0.1f * EffectPainter::Noise(frame, i);
    EffectPainter::Streak(b, {x0, y}, {x0 + len, y * 1.6f}, 0.03f,
                          Color::White().WithAlpha(0.65f * (1 - 0.6f * run)),
                          Color::White().WithAlpha(0));
  }
  EffectPainter::Glow(b, {-0.05f, 0}, 0.22f, Color::White().WithAlpha(0.25f));
  // Needle.
  Point needle[] = {{-0.4f, 0}, {-0.16f, 0.022f}, {-0.16f, -0.022f}};
  ShapeKit::OutlinedPolygon(b, needle, kSteel, kInk, 0.018f);
  b.SetColor(kSteelDark);
  b.Triangle({-0.4f, 0}, {-0.16f, -0.022f}, {-0.16f, 0});
  // Shaft.
  b.SetColor(kInk);
  // The ink shape is 0.015 larger on every side than the wood drawn over it, which leaves an even
  // outline.
  b.RoundedRectangle(-0.19f, -0.035f, 0.32f, 0.07f, 0.03f);
  b.SetColor(Color::Hex(0x9C7A45));
  b.RoundedRectangle(-0.175f, -0.02f, 0.29f, 0.04f, 0.02f);
  // Tuft: fibres fanned back, fluttering.
  const float flutter = 0.02f * (EffectPainter::Noise(frame, 7) - 0.5f);
  Point tuft[] = {{0.08f, 0.0f}, {0.3f, 0.1f + flutter}, {0.34f, 0.0f}, {0.3f, -0.1f - flutter}};
  ShapeKit::OutlinedPolygon(b, tuft, kTuft, kInk, 0.02f);
  b.SetColor(ShapeKit::Tint(kTuft, 0.35f));
  b.Triangle({0.1f, 0.01f}, {0.29f, 0.07f + flutter}, {0.3f, 0.01f});
  return b.Build();
}

// A four-point throwing star spinning at `turn` degrees, with a blur ring.
Mesh StarMesh(float turn, float u) {
  MeshBuilder b;
  b.SetDetailScale(200);
  for (int i = 0; i < 2; ++i) {
    // Each streak runs twice per loop, half a cycle apart, so one is halfway when the other starts
    // again.
    const float run = EffectPainter::Fract(u * 2 + 0.5f * static_cast<float>(i));
    const float y = (static_cast<float>(i) - 0.5f) * 0.14f;
    EffectPainter::Streak(b, {0.18f + 0.05f * run, y}, {0.42f + 0.05f * run, y}, 0.035f,
                          Color::White().WithAlpha(0.5f * (1 - run)), Color::White().WithAlpha(0));
  }
  b.SetColor(Color::White().WithAlpha(0.28f));
  b.Ring({0, 0}, 0.17f, 0.24f);
  // Only the star turns; the streaks and the blur ring above are drawn before the rotation and
  // stay level.
  b.Push();
  b.Rotate(turn);
  b.SetColor(kInk);
  b.Star({0, 0}, 4, 0.25f, 0.09f, 0);
  b.SetColor(kSteel);
  b.Star({0, 0}, 4, 0.215f, 0.07f, 0);
  b.SetColor(kSteelDark);
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * 90 * std::numbers::pi_v<float> / 180;
    const Vec2 d{std::cos(a), std::sin(a)}, s{-d.y, d.x};
    // Darkens one side of each point, from the tip to the centre. For i = 1, d is (0, 1) and s is
    // (-1, 0).
    b.Triangle(d * 0.215f, s * 0.07f, {0, 0});
  }
  b.SetColor(kInk);
  b.Circle({0, 0}, 0.045f);
  b.SetColor(Color::Hex(0x3A3D4A));
  b.Circle({0, 0}, 0.028f);
  b.Pop();
  return b.Build();
}

}  // namespace

EnemyShotArt::EnemyShotArt() : TechniqueArt(SharedCache()) {}

int EnemyShotArt::LookFor(std::string_view state) const { return state == "Fly" ? 0 : -1; }
float EnemyShotArt::DefaultLength(int) const { return kFlyLength; }
bool EnemyShotArt::DefaultLoops(int) const { return true; }

bool EnemyShotArt::Bounds(WorldBounds& out) const {
  // The extra 0.15 on +x makes room for the trailing streaks.
  out = LocalBoxToWorld({-kHalfLength, -0.3f}, {kHalfLength + 0.15f, 0.3f});
  return true;
}

void EnemyShotArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  // The mesh is cached per frame, so it must be built from the sampled progress and not the exact
  // time.
  const float u = m.sampledU();
  // The last part of the key keeps darts and stars apart, as both live in the same cache.
  const Mesh& mesh = Cached(Key(m.look, m.frames, m.frame, shuriken ? 1 : 0), [&] {
    // The star turns once a pass of the loop (60 degrees a sampled frame, which a four-point star
    // shows as turning), rolling forward as it flies along -x.
    return shuriken ? StarMesh(360 * u, u) : DartMesh(m.frame, u);
  });
  DrawLocal(ctx, mesh);
}

void AddEnemyShotStates(AnimatorController& c) {
  c.State("Fly", EnemyShotArt::kFlyLength).Loop();
  // A controller that already has a start state keeps it.
  if (c.defaultState.empty()) c.Default("Fly");
}

}  // namespace dash::game::art
