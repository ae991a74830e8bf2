/*
 * Draws a giant hand dropping with its fingers pointing down, as one looping state. LookFor maps
 * the state name to look 0, and DrawMoment asks the cache for the current frame, which HandMesh
 * builds from u, the position within the loop. The cache is one static object handed to the base
 * class by each instance, so hands share finished meshes.
 */
#include "game/art/giant_hand_art.h"

#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr Color kSkin = Color::Hex(0xC9B79C);
constexpr Color kShade = Color::Hex(0x8E7B63);
constexpr Color kLine = Color::Hex(0x3B2F25);
constexpr Color kRune = Color::Hex(0xFFB347);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

Mesh HandMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  // Streaks of the fall above the wrist.
  for (int i = 0; i < 5; ++i) {
    const float x = -0.8f + 0.4f * static_cast<float>(i);
    // Truncating u * 8 gives the noise a new seed eight times per loop, so the streak lengths jump
    // in steps instead of sliding; u = 0.3 uses seed 2.
    const float len = 0.8f + 0.5f * EffectPainter::Noise(i, static_cast<int>(u * 8));
    EffectPainter::Streak(b, {x, 1.6f}, {x, 1.6f + len}, 0.08f, Color::White().WithAlpha(0.7f),
                          Color::White().WithAlpha(0));
  }
  // Wrist and palm, outlined.
  for (int pass = 0; pass < 2; ++pass) {
    // The first pass paints the shapes 0.07 larger in the line colour and the second covers them
    // at true size, so no lines show where fingers meet palm.
    const float o = pass == 0 ? 0.07f : 0;
    b.SetColor(pass == 0 ? kLine : kSkin);
    b.RoundedRectangle(-0.45f - o, 0.9f - o, 0.9f + 2 * o, 0.9f + 2 * o, 0.12f);
    b.Ellipse({0, 0.55f}, 0.85f + o, 0.6f + o, 28);
    // Four fingers pointing down, spread, and the thumb out to the side.
    for (int f = 0; f < 4; ++f) {
      const float x = -0.6f + 0.4f * static_cast<float>(f);
      const float tip = f == 1 || f == 2 ? -0.7f : -0.45f;
      b.Capsule({x, 0.3f}, {x * 1.15f, tip}, 0.16f + o, 10);
    }
    b.Capsule({0.7f, 0.6f}, {1.1f, 0.05f}, 0.17f + o, 10);
  }
  b.SetColor(kShade);
  b.Ellipse({-0.1f, 0.45f}, 0.45f, 0.25f, 20);
  // A glowing seal on the back of the hand.
  const float glow = 0.7f + 0.3f * std::sin(2 * std::numbers::pi_v<float> * u);
  // The glow follows one whole sine wave per loop, between 0.4 and 1, so it has no jump at the
  // wrap.
  EffectPainter::Glow(b, {0, 0.65f}, 0.5f, kRune.WithAlpha(0.5f * glow));
  b.SetColor(kRune.WithAlpha(glow));
  b.Ring({0, 0.65f}, 0.16f, 0.22f, 20);
  return b.Build();
}

}  // namespace

GiantHandArt::GiantHandArt() : TechniqueArt(SharedCache()) {}

int GiantHandArt::LookFor(std::string_view state) const { return state == "Fall" ? 0 : -1; }
float GiantHandArt::DefaultLength(int) const { return kFallLength; }
bool GiantHandArt::DefaultLoops(int) const { return true; }

bool GiantHandArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld({-1.3f, -0.9f}, {1.3f, 3.0f});
  return true;
}

void GiantHandArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  DrawLocal(ctx, Cached(Key(0, m.frames, m.frame), [&] { return HandMesh(m.sampledU()); }));
}

void AddGiantHandStates(AnimatorController& c) {
  c.State("Fall", GiantHandArt::kFallLength).Loop();
  if (c.defaultState.empty()) c.Default("Fall");
}

}  // namespace dash::game::art
