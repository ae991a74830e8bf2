/*
 * Draws an aura round a fighter, in a style and to a reach chosen per animator state. Show appends
 * a state with its look and reach; LookFor turns a state name into its place in that list, counted
 * from 1, and DrawMoment uses that number to find the entry again. AuraMesh then picks the drawing
 * function and gives it the progress u. Meshes sit in one cache shared by all auras, and scattered
 * details come from Noise called with integers, not from a running random source. A state has to
 * go through Show before LookFor can find it.
 */
#include "game/art/sweep_aura_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// The height of the fighter's ray: the middle of its box.
constexpr float kLineY = 0.95f;
using P = EffectPainter;

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

void WindStreaks(MeshBuilder& b, float u, float reach, Color c, int count) {
  for (int i = 0; i < count; ++i) {
    const float y = kLineY + (P::Noise(i, 1) - 0.5f) * 1.3f;
    const float len = 0.5f + 0.9f * P::Noise(i, 2);
    // The fraction falls as u grows, so the streaks run backwards past the fighter and reappear in
    // front. With reach 4, x goes from 4.2 down to -0.4.
    const float x = P::Fract(P::Noise(i, 3) - u * 2.5f) * (reach + 0.6f) - 0.4f;
    P::Streak(b, {x + len, y}, {x - len * 0.4f, y}, 0.07f, c, c.WithAlpha(0));
  }
}

void ChargeWave(MeshBuilder& b, float u, float reach) {
  const Color wind = Color::Hex(0xDFFBFF);
  WindStreaks(b, u, reach, wind.WithAlpha(0.8f), 10);
  const float pulse = 0.85f + 0.15f * std::sin(kTau * u * 2);
  P::Glow(b, {reach * 0.85f, kLineY}, 0.9f * pulse, Color::Hex(0x9FE8FF).WithAlpha(0.45f));
  // The front edge is centre plus radius, 0.95 * reach + 0.3: for reach 4 that is 2.2 + 1.9 = 4.1.
  ShapeKit::Crescent(b, {reach * 0.55f, kLineY}, reach * 0.4f + 0.3f, -70, 70, 0.22f,
                     wind.WithAlpha(0.95f), Color::Hex(0x6FD2FF).WithAlpha(0));
}

void Skarn(MeshBuilder& b, float u, float reach) {
  // The bolts take a new shape 24 times per loop and stand still in between, since both their ends
  // and their seeds depend on this number.
  const int frame = static_cast<int>(u * 24);
  const Color bolt = Color::Hex(0xE6F4FF);
  P::Glow(b, {0.2f, kLineY}, 1.4f, Color::Hex(0x5FA8FF).WithAlpha(0.5f));
  for (int i = 0; i < 3; ++i) {
    const float y0 = kLineY + (i - 1) * 0.35f;
    P::Lightning(b, {0.1f, y0}, {reach, kLineY + (P::Noise(frame, i) - 0.5f) * 0.6f}, 0.3f, 9,
                 frame * 7 + i, 0.07f, bolt.WithAlpha(0.9f));
  }
  for (int i = 0; i < 4; ++i) {
    const float a = kTau * (P::Noise(frame, i + 9));
    P::Lightning(b, {0, kLineY}, {0.9f * std::cos(a), kLineY + 1.0f * std::sin(a)}, 0.15f, 4,
                 frame * 3 + i, 0.05f, Color::Hex(0x9FD0FF));
  }
}

void DustCloud(MeshBuilder& b, float u, float reach) {
  const Color shade = Color::Hex(0x9C8466), light = Color::Hex(0xE3D2B4);
  for (int i = 0; i < 6; ++i) {
    // f is a puff's age: it drifts from 0.4 to 2.0 behind the fighter, swells from 0.3 to 0.8 and
    // fades out before starting over.
    const float f = P::Fract(P::Noise(i, 4) + u * 1.5f);
    const float r = 0.3f + 0.5f * f;
    P::Puff(b, {-0.4f - 1.6f * f, 0.3f + 0.5f * P::Noise(i, 5) + 0.4f * f}, r,
            shade.WithAlpha(0.8f * (1 - f)), light.WithAlpha(0.8f * (1 - f)));
  }
  ShapeKit::Crescent(b, {reach * 0.5f, kLineY - 0.2f}, reach * 0.5f + 0.2f, -60, 60, 0.28f,
                     light.WithAlpha(0.9f), shade.WithAlpha(0));
  WindStreaks(b, u, reach, light.WithAlpha(0.6f), 6);
}

void VortexCut(MeshBuilder& b, float u, float reach) {
  const Color wind = Color::Hex(0xD8FFE0), edge = Color::Hex(0x4FC27A);
  const int rings = 9;
  for (int i = 0; i < rings; ++i) {
    const float s = static_cast<float>(i) / (rings - 1);
    const float x = 0.4f + s * (reach - 0.4f);
    // Drives only the colour; no ring turns. The added s spreads one full colour cycle over the
    // rings, so the tint runs along the funnel three times per loop.
    const float spin = kTau * (u * 3 + s);
    const float ry = 0.55f + 0.35f * s;
    b.Push();
    b.Translate(x, kLineY);
    b.Scale(0.28f, 1);
    P::GradientRing(b, {0, 0}, ry * 0.8f, ry, wind.WithAlpha(0.0f),
                    Color::Lerp(wind, edge, 0.5f + 0.5f * std::sin(spin)).WithAlpha(0.75f), 28);
    b.Pop();
  }
  WindStreaks(b, u, reach, wind.WithAlpha(0.8f), 8);
}

void CentredRing(MeshBuilder& b, float u, float reach) {
  const Color gold = Color::Hex(0xFFE28A), core = Color::Hex(0xFFF8DC);
  // Here reach is the whole width, split over both sides: reach 4 covers -2 to 2.
  const float half = reach * 0.5f;
  P::Glow(b, {0, kLineY}, 1.5f, gold.WithAlpha(0.45f));
  b.Push();
  b.Translate(0, kLineY);
  b.Scale(1, 0.28f);
  const float pulse = 0.9f + 0.1f * std::sin(kTau * u * 4);
  P::GradientRing(b, {0, 0}, half * 0.75f * pulse, half * pulse, gold.WithAlpha(0),
                  gold.WithAlpha(0.85f), 48);
  b.Pop();
  for (float side : {-1.0f, 1.0f}) {
    P::Streak(b, {side * 0.3f, kLineY}, {side * half, kLineY}, 0.18f, core.WithAlpha(0.95f),
              gold.WithAlpha(0.1f));
  }
  for (int i = 0; i < 8; ++i) {
    const float a = kTau * (static_cast<float>(i) / 8 + u);
    // 57.3 turns radians into degrees. Eight arcs 45 degrees apart and 40 long leave gaps of 5.
    ShapeKit::Crescent(b, {0, kLineY}, 1.1f, a * 57.3f, a * 57.3f + 40, 0.08f, core.WithAlpha(0.8f),
                       gold.WithAlpha(0));
  }
}

void PalmPrint(MeshBuilder& b, Vec2 c, float s, Color col) {
  b.SetColor(col);
  b.Ellipse(c, 0.16f * s, 0.2f * s, 14);
  for (int f = 0; f < 4; ++f) {
    // Subtracting 1.5 centres the four fingers on the palm: -0.135, -0.045, 0.045 and 0.135 for s
    // = 1.
    const float fy = c.y + (f - 1.5f) * 0.09f * s;
    b.Capsule({c.x + 0.1f * s, fy}, {c.x + 0.3f * s, fy}, 0.035f * s, 8);
  }
  b.Capsule({c.x - 0.02f * s, c.y - 0.18f * s}, {c.x + 0.14f * s, c.y - 0.3f * s}, 0.035f * s, 8);
}

void PalmStorm(MeshBuilder& b, float u, float reach) {
  const Color gold = Color::Hex(0xFFD45C);
  const int frame = static_cast<int>(u * 30);
  for (int i = 0; i < 14; ++i) {
    const float life = P::Fract(P::Noise(i, 7) + u * 4);
    // The integer division holds a place for three steps of frame, ten places per loop, while life
    // runs through four times; a print can therefore hop to a new place while it fades.
    const float x = 0.5f + P::Noise(i, frame / 3 + 11) * (reach - 0.5f);
    const float y = kLineY + (P::Noise(i, frame / 3 + 12) - 0.5f) * 1.2f;
    PalmPrint(b, {x, y}, 0.9f + 0.8f * life, gold.WithAlpha(0.9f * (1 - life)));
  }
  P::Streak(b, {reach, kLineY}, {0.3f, kLineY}, 0.22f, gold.WithAlpha(0.5f), gold.WithAlpha(0));
}

void BladeBarrage(MeshBuilder& b, float u, float reach) {
  const Color fire = Color::Hex(0xFF8A3C), hot = Color::Hex(0xFFE9A8), steel = Color::Hex(0xDDE6F0);
  for (int i = 0; i < 12; ++i) {
    const float f = P::Fract(P::Noise(i, 8) + u * 3);
    const float x = 0.5f + f * (reach - 0.3f);
    const float y = kLineY + (P::Noise(i, 9) - 0.5f) * 1.0f;
    P::Streak(b, {x, y}, {x - 0.9f, y}, 0.14f, fire.WithAlpha(0.9f), fire.WithAlpha(0));
    b.SetColor(steel);
    b.Triangle({x + 0.28f, y}, {x, y + 0.05f}, {x, y - 0.05f});
    b.SetColor(hot);
    b.Circle({x - 0.04f, y}, 0.05f, 8);
  }
  P::Glow(b, {0.5f, kLineY + 0.5f}, 0.8f, fire.WithAlpha(0.5f));
}

void Blast(MeshBuilder& b, float u, float reach) {
  // The clip's thrust lands at about 0.42: the cone bursts then and fades.
  const float t = std::clamp((u - 0.38f) / 0.4f, 0.0f, 1.0f);
  // t runs from 0 at u = 0.38 to 1 at u = 0.78; outside that span the mesh stays empty. At u =
  // 0.58 with reach 4, t is 0.5 and the cone ends at x = 2.3, half faded.
  if (t <= 0 || t >= 1) return;
  const Color blue = Color::Hex(0x9CDBFF), core = Color::Hex(0xF2FBFF);
  const float x = 0.6f + t * (reach - 0.6f);
  const float a = 1 - t;
  P::Glow(b, {0.7f, kLineY}, 0.8f, core.WithAlpha(0.8f * a));
  b.SetColor(blue.WithAlpha(0.45f * a));
  b.Triangle({0.6f, kLineY}, {x, kLineY + 0.9f * t + 0.2f}, {x, kLineY - 0.9f * t - 0.2f});
  ShapeKit::Crescent(b, {x - 0.6f, kLineY}, 0.6f + 0.5f * t, -60, 60, 0.25f, core.WithAlpha(a),
                     blue.WithAlpha(0));
  WindStreaks(b, u, x, core.WithAlpha(0.7f * a), 6);
}

void Whirl(MeshBuilder& b, float u, float reach) {
  const Color violet = Color::Hex(0xC79BFF), dark = Color::Hex(0x5B2F99),
              eye = Color::Hex(0xFFF3A0);
  for (int head = 0; head < 2; ++head) {
    const float a = kTau * (u * 3 + 0.5f * head);
    std::vector<Point> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (int i = 0; i <= 16; ++i) {
      const float s = static_cast<float>(i) / 16;
      // The angle falls along the body while a grows with u, so the tail follows the head.
      const float ai = a - s * 2.4f;
      pts.push_back({1.0f * std::cos(ai), kLineY + 0.5f * std::sin(ai)});
      widths.push_back(0.22f * (1 - s) + 0.04f);
      colors.push_back(Color::Lerp(violet, dark, s).WithAlpha(0.9f * (1 - s * 0.7f)));
    }
    // The three lists run in parallel, one entry per point. pts[0] is the head, where the eye goes
    // on top of the strip.
    P::Strip(b, pts, widths, colors);
    b.SetColor(eye);
    b.Circle(pts[0], 0.06f, 8);
  }
  WindStreaks(b, u, reach, violet.WithAlpha(0.7f), 8);
}

void ComboAura(MeshBuilder& b, float u) {
  const Color gold = Color::Hex(0xFFCF4A), core = Color::Hex(0xFFF3C4);
  P::Glow(b, {0, kLineY}, 1.3f, gold.WithAlpha(0.35f));
  for (int i = 0; i < 7; ++i) {
    const float x = (static_cast<float>(i) / 6 - 0.5f) * 0.9f;
    const float h = 1.9f + 0.35f * std::sin(kTau * (u * 3 + P::Noise(i, 13)));
    P::Flame(b, {x, 0.1f}, {x * 0.7f, h}, 0.28f, gold.WithAlpha(0.6f), core.WithAlpha(0.5f));
  }
}

Mesh AuraMesh(SweepLook look, float u, float reach) {
  MeshBuilder b;
  b.SetDetailScale(90);
  switch (look) {
    case SweepLook::kChargeWave:
      ChargeWave(b, u, reach);
      break;
    case SweepLook::kSkarn:
      Skarn(b, u, reach);
      break;
    case SweepLook::kDustCloud:
      DustCloud(b, u, reach);
      break;
    case SweepLook::kVortexCut:
      VortexCut(b, u, reach);
      break;
    case SweepLook::kCentredRing:
      CentredRing(b, u, reach);
      break;
    case SweepLook::kPalmStorm:
      PalmStorm(b, u, reach);
      break;
    case SweepLook::kBladeBarrage:
      BladeBarrage(b, u, reach);
      break;
    case SweepLook::kBlast:
      Blast(b, u, reach);
      break;
    case SweepLook::kWhirl:
      Whirl(b, u, reach);
      break;
    case SweepLook::kComboAura:
      ComboAura(b, u);
      break;
    // There is no default case, so a compiler can warn about a new look that is not handled.
    // kCount gives an empty mesh.
    case SweepLook::kCount:
      break;
  }
  return b.Build();
}

}  // namespace

SweepAuraArt::SweepAuraArt() : TechniqueArt(SharedCache()) {}

void SweepAuraArt::Show(std::string state, SweepLook look, float reach) {
  // The place in shown_ is the state's number, so inserting in the middle would renumber the
  // states after it. If a state is shown twice, LookFor finds the first entry, but the later reach
  // still counts in Bounds.
  shown_.push_back({std::move(state), look, reach});
}

int SweepAuraArt::LookFor(std::string_view state) const {
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (shown_[i].state == state) return static_cast<int>(i) + 1;
  }
  return -1;
}

float SweepAuraArt::DefaultLength(int) const { return 1; }
bool SweepAuraArt::DefaultLoops(int) const { return true; }

bool SweepAuraArt::Bounds(WorldBounds& out) const {
  // Starts at 1, so with nothing shown the box still spans -2 to 2. Both sides get the longest
  // reach plus 1.
  float reach = 1;
  for (const Shown& s : shown_) reach = std::max(reach, s.reach);
  out = LocalBoxToWorld({-reach - 1, -0.5f}, {reach + 1, 2.8f});
  return true;
}

void SweepAuraArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  // Look 0 is every state this aura does not show.
  if (m.look <= 0 || m.look > static_cast<int>(shown_.size())) return;
  const Shown& s = shown_[static_cast<std::size_t>(m.look - 1)];
  // Hundredths make the float a whole-number key: 2.001 and 2.004 both give 200 and share one
  // mesh.
  const auto reachKey = static_cast<std::uint32_t>(std::lround(s.reach * 100));
  // The key takes s.look, not m.look: m.look is a place in this object's own list, and the same
  // place may hold another look in another aura using the cache.
  DrawLocal(ctx, Cached(Key(static_cast<int>(s.look), m.frames, m.frame, reachKey),
                        [&] { return AuraMesh(s.look, m.sampledU(), s.reach); }));
}

}  // namespace dash::game::art
