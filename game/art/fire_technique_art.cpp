/*
 * Draws the streaming, standing and falling fire of the techniques. The constructor fixes which of
 * three shapes an object has and its length, while the state name only decides whether it burns or
 * dies down. DrawMoment turns that and the clock into a heat and a frame, rounds both to steps,
 * and asks Cached for the mesh under a key made from those steps.
 */
#include "game/art/fire_technique_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kWhiteHot = Color::Hex(0xFFF8D6);
constexpr Color kYellow = Color::Hex(0xFFD23F);
constexpr Color kOrange = Color::Hex(0xFF8A1F);
constexpr Color kRed = Color::Hex(0xE23E1B);
constexpr Color kEmber = Color::Hex(0x8E1D10);
constexpr Color kSmoke = Color::Hex(0x3B3440);

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// The gout: layered tongues of fire fanning out from the hands, hottest in the middle, with
// sparks racing ahead. `heat` 0..1 scales how far and bright it burns.
Mesh BlastMesh(float length, int frame, float t, float heat) {
  MeshBuilder b;
  b.SetDetailScale(110);
  // Even at no heat the fire keeps 0.35 of its length: a blast of length 4 reaches 1.4 at heat 0,
  // 2.7 at 0.5 and 4 at full heat.
  const float reach = length * (0.35f + 0.65f * heat);
  EffectPainter::Glow(b, {reach * 0.5f, 0}, reach * 0.55f, kOrange.WithAlpha(0.35f * heat));
  const Color outer[] = {kEmber, kRed, kOrange, kYellow};
  // The inner colour of one layer is the outer colour of the next, which lets the layers run into
  // each other. Both tables need one entry per pass of the layer loop.
  const Color inner[] = {kRed, kOrange, kYellow, kWhiteHot};
  for (int layer = 0; layer < 4; ++layer) {
    const float k = 1 - 0.2f * static_cast<float>(layer);
    const int tongues = 7;
    for (int i = 0; i < tongues; ++i) {
      const float n = EffectPainter::Noise(frame + i * 3, layer + 11);
      const float along = reach * k * (0.55f + 0.45f * n);
      // Spreads the seven tongues evenly from -0.8 * k to 0.8 * k, so the hotter, shorter layers
      // also open less wide.
      const float lift = (static_cast<float>(i) / (tongues - 1) - 0.5f) * 1.6f * k;
      const float wave = 0.08f * std::sin(kTau * (t * 3 + 0.37f * static_cast<float>(i)));
      const Vec2 base{0.05f, lift * 0.1f};
      const Vec2 tip{along, lift * (0.8f + 0.6f * n) + wave + 0.06f * static_cast<float>(layer)};
      EffectPainter::Flame(b, base, tip, 0.55f * k, outer[layer].WithAlpha(0.9f * heat + 0.1f),
                           inner[layer]);
    }
  }
  for (int i = 0; i < 9; ++i) {
    const float f = EffectPainter::Fract(t * 2.5f + static_cast<float>(i) / 9);
    const float y = (EffectPainter::Noise(i, 5) - 0.5f) * 0.9f;
    // Sparks run from 0.3 to 1.05 of the reach, a little past the flames, and have faded out by
    // the time they start again.
    const Vec2 at{reach * (0.3f + 0.75f * f), y + 0.3f * f};
    const Color c = Color::Lerp(kYellow, kRed, f).WithAlpha((1 - f) * heat);
    EffectPainter::Streak(b, at, at - Vec2{0.22f, 0.04f}, 0.05f, c, c.WithAlpha(0));
  }
  return b.Build();
}

// The field: a row of flames standing on the ground across `width`, each flickering on its own,
// with a glowing bed of embers and smoke rising off the tops.
Mesh FieldMesh(float width, int frame, float t, float heat) {
  MeshBuilder b;
  b.SetDetailScale(110);
  const float half = width / 2;
  EffectPainter::Glow(b, {0, 0.5f}, half * 1.1f, kOrange.WithAlpha(0.3f * heat));
  b.SetColor(kEmber.WithAlpha(0.85f * heat));
  b.Quad({-half, -0.05f}, {half, -0.05f}, {half, 0.08f}, {-half, 0.08f});
  for (int i = 0; i < 4; ++i) {
    const float n = EffectPainter::Noise(i, 31);
    const float rise = EffectPainter::Fract(t * 0.8f + n);
    // One noise value sets both where a puff stands and where in its climb it begins. The smoke
    // goes in before the flames and so stays behind them.
    EffectPainter::Puff(b, {-half + width * (0.15f + 0.7f * n), 1.3f + 0.9f * rise},
                        0.25f + 0.2f * rise, kSmoke.WithAlpha(0.45f * (1 - rise) * heat),
                        kSmoke.WithAlpha(0.25f * (1 - rise) * heat));
  }
  // At least five flames, otherwise 3.2 per unit rounded down: width 1 gives 5, width 4 gives 12.
  // Each is 1.5 slots wide before k narrows it, so neighbours in the back layer overlap.
  const int flames = std::max(5, static_cast<int>(width * 3.2f));
  const Color outer[] = {kRed, kOrange, kYellow};
  const Color inner[] = {kOrange, kYellow, kWhiteHot};
  for (int layer = 0; layer < 3; ++layer) {
    const float k = 1 - 0.28f * static_cast<float>(layer);
    for (int i = 0; i < flames; ++i) {
      const float x = -half + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(flames);
      const float n = EffectPainter::Noise(frame + i * 7, layer + 3);
      const float h = (0.8f + 0.9f * n) * k * heat;
      const float sway = 0.12f * std::sin(kTau * (t * 2 + 0.23f * static_cast<float>(i)));
      EffectPainter::Flame(b, {x, 0}, {x + sway, h}, width / static_cast<float>(flames) * 1.5f * k,
                           outer[layer], inner[layer]);
    }
  }
  return b.Build();
}

// The falling ball: a hot head below, the flames streaming up behind it.
Mesh FallingMesh(int frame, float t) {
  MeshBuilder b;
  b.SetDetailScale(140);
  const float r = 0.32f;
  EffectPainter::Glow(b, {0, 0}, r * 2.2f, kOrange.WithAlpha(0.4f));
  const Color outer[] = {kRed, kOrange, kYellow};
  for (int layer = 0; layer < 3; ++layer) {
    const float k = 1 - 0.3f * static_cast<float>(layer);
    for (int i = 0; i < 3; ++i) {
      const float n = EffectPainter::Noise(frame + i, layer + 21);
      const float x = (static_cast<float>(i) - 1) * r * 0.6f * k;
      const float sway = 0.06f * std::sin(kTau * (t * 3 + static_cast<float>(i)));
      EffectPainter::Flame(b, {x, 0}, {x * 1.4f + sway, r + (0.7f + 0.5f * n) * k}, r * 1.1f * k,
                           outer[layer], kWhiteHot);
    }
  }
  b.SetColor(kEmber);
  // The discs slip further down as they get hotter, since the ball falls towards -y. They cover
  // the feet of the flames, which start at y = 0.
  b.Circle({0, 0}, r);
  b.SetColor(kRed);
  b.Circle({0, -0.02f}, r * 0.88f);
  b.SetColor(kOrange);
  b.Circle({0, -0.05f}, r * 0.68f);
  b.SetColor(kYellow);
  b.Circle({0, -0.08f}, r * 0.44f);
  b.SetColor(kWhiteHot);
  b.Circle({0, -0.1f}, r * 0.22f);
  return b.Build();
}

}  // namespace

// The length is the reach of a blast or the width of a field; the falling ball has a fixed size
// and bounds whatever is passed.
FireTechniqueArt::FireTechniqueArt(FireLook look, float length)
    : TechniqueArt(SharedCache()), look_(look), length_(length) {}

// 0 burning (flaring up first), 1 dying down.
int FireTechniqueArt::LookFor(std::string_view state) const {
  return state.ends_with("End") ? 1 : 0;
}

float FireTechniqueArt::DefaultLength(int) const { return 0.5f; }
bool FireTechniqueArt::DefaultLoops(int look) const { return look == 0; }

bool FireTechniqueArt::Bounds(WorldBounds& out) const {
  switch (look_) {
    case FireLook::kBlast:
      out = LocalBoxToWorld({-0.3f, -1.0f}, {length_ + 0.6f, 1.2f});
      break;
    case FireLook::kField:
      out = LocalBoxToWorld({-length_ / 2 - 0.3f, -0.2f}, {length_ / 2 + 0.3f, 2.6f});
      break;
    case FireLook::kFalling:
      out = LocalBoxToWorld({-0.8f, -0.8f}, {0.8f, 1.6f});
      break;
  }
  return true;
}

void FireTechniqueArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  // Burning: full heat a tenth of a second in. Dying: cooling over the clip.
  const float heat = m.look == 1 ? 1 - m.sampledU() : std::min(1.0f, m.stateTime / 0.1f);
  // Heat is rounded to tenths, giving steps 0 to 10, so a flare or a fade needs only a few meshes:
  // 0.64 becomes step 6.
  const int heatStep = static_cast<int>(heat * 10 + 0.5f);
  const float t = m.stateTime;
  const int frame = static_cast<int>(t * kSamplesPerSecond) % 24;
  // Packs look_, the length in hundredths and the heat step into one number: a field of 3.5 at
  // full heat gives 1000000 + 35000 + 10 = 1035010. Lengths must stay below 100, or their digits
  // run into those of look_.
  const auto extra = static_cast<std::uint32_t>(static_cast<int>(look_) * 1000000 +
                                                static_cast<int>(length_ * 100) * 100 + heatStep);
  const Mesh& mesh = Cached(Key(m.look, 24, frame, extra), [&] {
    // Heat and time are rebuilt from the rounded steps rather than taken from the exact moment, so
    // the mesh suits every moment that shares its key.
    const float h = static_cast<float>(heatStep) / 10;
    const float ft = static_cast<float>(frame) / kSamplesPerSecond;
    switch (look_) {
      case FireLook::kBlast:
        return BlastMesh(length_, frame, ft, h);
      case FireLook::kField:
        return FieldMesh(length_, frame, ft, h);
      case FireLook::kFalling:
        break;
    }
    // kFalling leaves the switch to end here, which gives the function a return on every path.
    return FallingMesh(frame, ft);
  });
  DrawLocal(ctx, mesh);
}

}  // namespace dash::game::art
