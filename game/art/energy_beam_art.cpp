#include "game/art/energy_beam_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// The beam's glow, body and pale tint: the cold blue beam, and the white-hot blast it turns into.
struct Inks {
  Color deep, body, pale;
  float thickness;  // times kThickness
};
constexpr Inks kBeamInks{Color::Hex(0x2F7DFF), Color::Hex(0x7FE9FF), Color::Hex(0xE6FDFF), 1};
constexpr Inks kBlastInks{Color::Hex(0xFF6A1F), Color::Hex(0xFFC35A), Color::Hex(0xFFF4D6), 1.8f};
constexpr float kLengthStep = 0.05f;  // beams within this share a picture

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// A horizontal band from x0 to x1, its colour `mid` on the centre line fading to `edge` at
// +-half.
void Band(MeshBuilder& b, float x0, float x1, float half, Color mid, Color edge) {
  b.RectangleGradient(x0, 0, x1 - x0, half, mid, mid, edge, edge);
  b.RectangleGradient(x0, -half, x1 - x0, half, edge, edge, mid, mid);
}

Mesh BeamMesh(float len, int frame, float u, const Inks& inks) {
  const Color deep = inks.deep, body = inks.body, pale = inks.pale;
  MeshBuilder b;
  b.SetDetailScale(110);
  const float half = EnergyBeamArt::kThickness * inks.thickness / 2;
  const float pulse =
      1 + 0.08f * std::sin(kTau * u * 2) + 0.04f * (EffectPainter::Noise(frame) - 0.5f);
  if (len > 0.02f) {
    // Glow, body, then the white-hot core.
    Band(b, 0, len, half * 1.5f * pulse, deep.WithAlpha(0.45f), deep.WithAlpha(0));
    Band(b, 0, len, half * 0.82f * pulse, body.WithAlpha(0.95f), body.WithAlpha(0.35f));
    Band(b, 0, len, half * 0.36f * pulse, Color::White(), pale.WithAlpha(0.9f));
    // Rings of energy flowing out along the beam.
    const int rings = std::max(1, static_cast<int>(len / 1.6f));
    for (int i = 0; i < rings; ++i) {
      float x = len * EffectPainter::Fract(u + static_cast<float>(i) / static_cast<float>(rings));
      float a = std::min(1.0f, (len - x) / 0.6f);
      b.SetColor(pale.WithAlpha(0.55f * a));
      b.Push();
      b.Translate(x, 0);
      b.Scale(0.28f, 1);
      b.Ring({0, 0}, half * 0.9f * pulse, half * 1.08f * pulse);
      b.Pop();
    }
    // Crackle: bolts that change every sample, running the whole length.
    const int kinks = std::max(3, static_cast<int>(len / 0.28f));
    for (int i = 0; i < 3; ++i) {
      int seed = frame * 7 + i * 131;
      float amplitude = half * (0.75f + 0.35f * static_cast<float>(i));
      EffectPainter::Lightning(b, {0.1f, 0}, {len, 0}, amplitude, kinks, seed,
                               i == 0 ? 0.05f : 0.032f,
                               (i == 0 ? Color::White() : pale).WithAlpha(i == 0 ? 0.95f : 0.75f));
    }
    // Sparks spat off the sides.
    const int sparks = std::max(2, static_cast<int>(len / 1.2f));
    for (int i = 0; i < sparks; ++i) {
      float x = len * EffectPainter::Noise(frame, i);
      float side = EffectPainter::Noise(frame, i + 50) < 0.5f ? -1.0f : 1.0f;
      Vec2 from{x, side * half * 0.7f};
      Vec2 to = from + Vec2{0.18f + 0.2f * EffectPainter::Noise(frame, i + 90), side * 0.22f};
      EffectPainter::Streak(b, from, to, 0.05f, pale.WithAlpha(0.9f), body.WithAlpha(0));
    }
    // The burning tip.
    EffectPainter::Glow(b, {len, 0}, half * 1.7f * pulse, body.WithAlpha(0.8f));
    b.SetColor(Color::White().WithAlpha(0.95f));
    b.Ellipse({len, 0}, half * 0.5f, half * 0.5f * pulse);
    for (int i = 0; i < 3; ++i) {
      float a = (-35 + 35.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180;
      Vec2 d{std::cos(a), std::sin(a)};
      float reach = 0.25f + 0.25f * EffectPainter::Noise(frame, i + 200);
      EffectPainter::Streak(b, Vec2{len, 0} + d * 0.1f, Vec2{len, 0} + d * (0.1f + reach), 0.07f,
                            Color::White().WithAlpha(0.9f), body.WithAlpha(0));
    }
  }
  // The flare where the beam leaves the hands.
  EffectPainter::Glow(b, {0, 0}, half * 2 * pulse, body.WithAlpha(0.85f));
  b.SetColor(Color::White());
  b.Circle({0, 0}, half * 0.62f * pulse);
  b.SetColor(pale.WithAlpha(0.9f));
  b.Star({0, 0}, 4, half * 1.7f * pulse, half * 0.22f, 45 + 90 * u);
  return b.Build();
}

}  // namespace

EnergyBeamArt::EnergyBeamArt() : TechniqueArt(SharedCache()) {}

int EnergyBeamArt::LookFor(std::string_view state) const {
  if (state == "Beam") return 0;
  return state == "BeamBlast" ? 1 : -1;
}

float EnergyBeamArt::DefaultLength(int) const { return kBeamLength; }
bool EnergyBeamArt::DefaultLoops(int) const { return true; }

bool EnergyBeamArt::Bounds(WorldBounds& out) const {
  const float len = std::isfinite(length) ? std::clamp(length, 0.0f, kMaxLength) : 0;
  // The blast is the thicker look; its tip flares a little past the beam's.
  const float reach = kThickness * kBlastInks.thickness * 1.1f;
  out = LocalBoxToWorld({-reach, -reach}, {len + 1.1f, reach});
  return true;
}

void EnergyBeamArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  float full = std::isfinite(length) ? std::clamp(length, 0.0f, kMaxLength) : 0;
  // The blast is the grown beam flaring up: it starts at full length.
  float drawn = m.look == 1 ? full : full * std::min(1.0f, m.stateTime / kGrowSeconds);
  auto steps = static_cast<std::uint32_t>(std::lround(drawn / kLengthStep));
  const float len = static_cast<float>(steps) * kLengthStep;
  const Inks& inks = m.look == 1 ? kBlastInks : kBeamInks;
  DrawLocal(ctx, Cached(Key(m.look, m.frames, m.frame, steps),
                        [&] { return BeamMesh(len, m.frame, m.sampledU(), inks); }));
}

void AddBeamStates(AnimatorController& c) {
  c.State("Beam", EnergyBeamArt::kBeamLength).Loop();
  if (c.defaultState.empty()) c.Default("Beam");
}

}  // namespace dash::game::art
