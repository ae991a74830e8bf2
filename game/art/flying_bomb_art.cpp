/*
 * Paints the flying bomb and its blast as meshes built from a progress value u and, for the
 * flight, a frame number. LookFor turns a state name into a look number, and the default length,
 * the looping and the choice of painter branch on that number. DrawMoment asks the shared cache
 * for the picture under look, frame count and frame, with FlyMesh or ExplosionMesh as its builder,
 * and draws it in local space. Where the bomb is in the world therefore stays out of the meshes.
 */
#include "game/art/flying_bomb_art.h"

#include <cmath>
#include <numbers>

#include "game/art/blast_painter.h"
#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kRad = std::numbers::pi_v<float> / 180;
constexpr float kR = FlyingBombArt::kBallRadius;
constexpr Color kInk = Color::Hex(0x15131C);
constexpr Color kIron = Color::Hex(0x2C2F38);
constexpr Color kPaper = Color::Hex(0xF4EEDC);
constexpr Color kPaperRed = Color::Hex(0xD7263D);
constexpr Color kSpark = Color::Hex(0xFFE066);

// Created when the first bomb is constructed and held by the static pointer, so the pictures
// outlive the bombs that asked for them.
std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

// A paper wing: a folded triangle from the shoulder, flapping by `angle` above level.
void PaperWing(MeshBuilder& b, Vec2 root, float angle, float shade) {
  const float a = angle * kRad;
  const Vec2 dir{std::cos(a), std::sin(a)};
  const Vec2 tip = root + dir * 0.42f;
  const Vec2 back = root + Vec2{0.3f, -0.02f};
  Point o[] = {root, tip, back};
  b.SetColor(kInk);
  b.Polyline(o, 0.05f, true);
  b.Triangle(root, tip, back, ShapeKit::Shade(kPaper, shade), ShapeKit::Shade(kPaper, shade),
             ShapeKit::Shade(kPaper, shade * 0.85f));
  b.SetColor(ShapeKit::Shade(kPaperRed, shade));
  b.Triangle(tip, tip + (back - tip) * 0.3f, tip + (root - tip) * 0.3f);
}

Mesh FlyMesh(int frame, float u) {
  MeshBuilder b;
  b.SetDetailScale(170);
  // One full sine per loop: beat is 0 at both u = 0 and u = 1, so the wings join up at the wrap.
  // The bob has the opposite sign, so at u = 0.25 the wings are highest and the body is 0.025
  // lower.
  const float beat = std::sin(kTau * u);
  const float bob = -0.025f * beat;
  // Air streaks behind it (it flies along -x).
  for (int i = 0; i < 3; ++i) {
    // bob is added by hand here because the streaks are drawn before the Translate below that
    // moves the rest of the bomb.
    const float y = (static_cast<float>(i) - 1) * 0.16f + bob;
    // A streak fades to nothing as run nears 1, which hides its jump back to the ball.
    const float run = EffectPainter::Fract(u + static_cast<float>(i) * 0.37f);
    const float x0 = kR + 0.05f + 0.15f * run;
    EffectPainter::Streak(b, {x0, y}, {x0 + 0.35f + 0.15f * static_cast<float>(i % 2), y}, 0.035f,
                          Color::White().WithAlpha(0.5f * (1 - run)), Color::White().WithAlpha(0));
  }
  b.Translate(0, bob);
  // The far wing goes in before the ball so that the ball covers its root. It swings from 0 to 90
  // degrees; the near wing, drawn after the ball, swings from -30 to 80.
  PaperWing(b, {0.04f, 0.12f}, 35 + 45 * beat + 10, 0.78f);
  // The ball: ink rim, iron body, a cold highlight and a band.
  b.SetColor(kInk);
  b.Circle({0, 0}, kR + 0.03f);
  b.SetColor(ShapeKit::Shade(kIron, 0.75f));
  b.Circle({0, 0}, kR);
  b.SetColor(kIron);
  b.Circle({-0.03f, 0.03f}, kR * 0.86f);
  b.SetColor(Color::Hex(0x6F7888));
  b.Ellipse({-0.09f, 0.11f}, kR * 0.32f, kR * 0.18f);
  b.SetColor(Color::White().WithAlpha(0.85f));
  b.Circle({-0.12f, 0.13f}, 0.03f);
  b.SetColor(kPaperRed);
  b.Arc({0, 0}, kR * 0.78f, kR * 0.93f, 200, 120);
  // Angry painted eyes on the front (-x).
  b.SetColor(Color::White());
  b.Circle({-kR * 0.5f, 0.02f}, 0.055f);
  b.SetColor(kInk);
  b.Circle({-kR * 0.55f, 0.015f}, 0.028f);
  b.Line({-kR * 0.75f, 0.1f}, {-kR * 0.3f, 0.07f}, 0.025f);
  PaperWing(b, {0.02f, 0.02f}, 25 + 55 * beat, 1.0f);
  // The fuse out of the top, spitting sparks.
  const Vec2 neck{0.06f, kR - 0.01f};
  b.SetColor(kInk);
  b.RoundedRectangle(neck.x - 0.06f, neck.y - 0.02f, 0.12f, 0.08f, 0.02f);
  b.SetColor(Color::Hex(0x8A909C));
  b.RoundedRectangle(neck.x - 0.045f, neck.y - 0.01f, 0.09f, 0.05f, 0.015f);
  Point fuse[] = {neck + Vec2{0, 0.05f}, neck + Vec2{0.05f, 0.13f}, neck + Vec2{0.12f, 0.16f}};
  b.SetColor(kInk);
  b.Polyline(fuse, 0.04f);
  b.SetColor(Color::Hex(0xC9A66B));
  b.Polyline(fuse, 0.02f);
  // Taken from the frame number, so a given frame gets the same flicker whenever its mesh is
  // built.
  const float flicker = EffectPainter::Noise(frame, 9);
  EffectPainter::Glow(b, fuse[2], 0.16f + 0.05f * flicker, Color::Hex(0xFFB347).WithAlpha(0.75f));
  b.SetColor(kSpark);
  b.Star(fuse[2], 5, 0.08f + 0.03f * flicker, 0.03f, 40 * static_cast<float>(frame));
  for (int i = 0; i < 4; ++i) {
    // Two flights per loop, a whole number, so the distances also match at the wrap. The quarter
    // offsets spread the four sparks between 0.04 and 0.2 from the fuse's end.
    const float f = EffectPainter::Fract(u * 2 + static_cast<float>(i) / 4);
    const float a = (40 + 90 * EffectPainter::Noise(i, frame + 3)) * kRad;
    b.SetColor(kSpark.WithAlpha(1 - f));
    b.Circle(fuse[2] + Vec2{std::cos(a), std::sin(a)} * (0.04f + 0.16f * f), 0.016f);
  }
  return b.Build();
}

Mesh ExplosionMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(100);
  BlastPainter::Paint(b, u, FlyingBombArt::kExplosionLength, FlyingBombArt::kExplosionRadius,
                      Color::Hex(0x3A3D46));
  return b.Build();
}

}  // namespace

FlyingBombArt::FlyingBombArt() : TechniqueArt(SharedCache()) {}

int FlyingBombArt::LookFor(std::string_view state) const {
  if (state == "Fly") return 0;
  if (state == "Explosion") return 1;
  return -1;
}

float FlyingBombArt::DefaultLength(int look) const {
  return look == 1 ? kExplosionLength : kFlyLength;
}
bool FlyingBombArt::DefaultLoops(int look) const { return look == 0; }

bool FlyingBombArt::Bounds(WorldBounds& out) const {
  // Sized for the blast and used for both looks: 1.2 + 0.3 = 1.5 each way, while the flight's
  // streaks end no further out than 0.33 + 0.15 + 0.5 = 0.98.
  const float r = kExplosionRadius + 0.3f;
  out = LocalBoxToWorld({-r, -r}, {r, r});
  return true;
}

void FlyingBombArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const float u = m.sampledU();
  const Mesh& mesh = Cached(Key(m.look, m.frames, m.frame),
                            [&] { return m.look == 1 ? ExplosionMesh(u) : FlyMesh(m.frame, u); });
  DrawLocal(ctx, mesh);
}

void AddFlyingBombStates(AnimatorController& c) {
  c.State("Fly", FlyingBombArt::kFlyLength).Loop();
  c.State("Explosion", FlyingBombArt::kExplosionLength);
  // A default chosen earlier is kept.
  if (c.defaultState.empty()) c.Default("Fly");
}

}  // namespace dash::game::art
