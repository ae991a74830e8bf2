/*
 * Draws a round bird that carries a lit fuse, and the blast it ends in. DrawMoment turns the look
 * and progress into either a BirdPose or the two blast meshes. Each moment is split in two layers:
 * a grey one that the body colour multiplies at draw time, and one that keeps its own colours.
 * Both layers of the bird are built from the same BirdPose, so they line up. Since colour stays
 * out of the meshes, birds of different colours can share the cache.
 */
#include "game/art/bomb_bird_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/blast_painter.h"
#include "game/art/effect_painter.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/reduced_motion.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kRad = std::numbers::pi_v<float> / 180;
constexpr float kR = BombBirdArt::kBodyRadius;
constexpr float kOutline = 0.035f;
constexpr Color kInk = Color::Hex(0x15131C);
constexpr Color kBeak = Color::Hex(0xF2A531);
constexpr Color kIron = Color::Hex(0x8A909C);
constexpr Color kSpark = Color::Hex(0xFFE066);

// These values go from LookFor into the cache key and back through DefaultLength, DefaultLoops and
// DrawMoment; -1 is kept free for an unknown state.
enum Look { kFly, kIdle, kDamaged, kExplosion };

std::shared_ptr<PoseMeshCache> SharedCache() {
  static auto cache = std::make_shared<PoseMeshCache>();
  return cache;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// How the bird sits at a moment: wing angle, body offset and squash, and the flinch.
struct BirdPose {
  float wing = 20;  // degrees above level of the near wing
  Vec2 offset{};
  // Applied to the body and face only; wings and tail keep their shape.
  float squash = 1;  // vertical scale of the body
  float flinch = 0;  // 0..1: shut eyes, flash, feathers
};

// Fields that a look leaves alone keep their resting defaults. The explosion has no pose:
// DrawMoment returns before it would ask for one.
BirdPose PoseAt(int look, float u) {
  BirdPose p;
  switch (look) {
    case kFly: {
      // One full sine a clip, so u = 0 and u = 1 match and the loop has no seam. The wing swings
      // between -40 and 70 degrees, and the body sinks a little as the wings rise.
      const float beat = std::sin(kTau * u);
      p.wing = 15 + 55 * beat;
      p.offset.y = -0.04f * beat;
      p.squash = 1 + 0.03f * beat;
      break;
    }
    case kIdle: {
      // Two wingbeats to one slow bob. Both counts must stay whole numbers or the loop would jump.
      const float beat = std::sin(kTau * u * 2);
      p.wing = 5 + 30 * beat;
      p.offset.y = 0.05f * std::sin(kTau * u);
      break;
    }
    case kDamaged: {
      // Knocked back along +x, squashed, then settling.
      const float hit = std::sin(std::numbers::pi_v<float> * Clamp01(u / 0.7f));
      // hit peaks at u = 0.35 and is back to 0 from u = 0.7, so the body has settled while the
      // wing is still dropping from 60 to -10 degrees and flinch is still fading.
      p.wing = 60 - 70 * u;
      p.offset = {0.18f * hit, 0.05f * hit};
      p.squash = 1 - 0.16f * hit;
      p.flinch = 1 - u;
      break;
    }
    default:
      break;
  }
  return p;
}

// One wing, fanned feathers from the shoulder; `angle` turns it up from level (towards +x, the
// bird's back, since it faces -x). The feathers use grey levels (the renderer tints them with the
// body colour); `sheen` draws only a light film over them instead, for the untinted layer.
void Wing(MeshBuilder& b, Vec2 root, float angle, float scale, float shade, bool sheen = false) {
  const Color fill{shade, shade, shade, 1};
  // Counts down so that feather 0, the highest and longest, lands on top. Each later feather hangs
  // 24 degrees lower and is 0.1 of the scale shorter.
  for (int i = 3; i >= 0; --i) {
    const float a = (angle - 24.0f * static_cast<float>(i)) * kRad;
    const Vec2 dir{std::cos(a), std::sin(a)};
    const Vec2 side{-dir.y, dir.x};
    const float len = scale * (0.62f - 0.1f * static_cast<float>(i));
    const Vec2 tip = root + dir * len;
    Point f[] = {root + side * 0.12f * scale, tip, root - side * 0.09f * scale};
    // The film skips ink and fill; drawing them here would cover the tinted wing beneath.
    if (sheen) {
      b.Triangle(f[0], f[1], root, Color::White().WithAlpha(0.05f), Color::White().WithAlpha(0.3f),
                 Color::White().WithAlpha(0.05f));
      continue;
    }
    b.SetColor(kInk);
    // The same triangle pushed out by kOutline and drawn first, so a rim of ink shows round the
    // fill.
    Point o[] = {root + side * (0.12f * scale + kOutline), tip + dir * kOutline,
                 root - side * (0.09f * scale + kOutline)};
    b.ConvexPolygon(o);
    b.SetColor(i % 2 ? fill : ShapeKit::Shade(fill, 0.86f));
    b.ConvexPolygon(f);
  }
}

// The feathered parts the body colour tints: far wing, tail, body, near wing.
Mesh FeatherMesh(const BirdPose& p) {
  MeshBuilder b;
  b.SetDetailScale(150);
  b.Translate(p.offset.x, p.offset.y);
  // The far wing is drawn first, smaller, darker and 12 degrees ahead of the near one, which sets
  // it behind the body.
  Wing(b, {0.12f, 0.14f}, p.wing + 12, 0.9f, 0.62f);
  // Tail feathers at the back (+x).
  for (int i = -1; i <= 1; ++i) {
    // Three feathers at -4, 8 and 20 degrees, the middle one 0.34 long and the outer two 0.30.
    const float a = (12.0f * static_cast<float>(i) + 8) * kRad;
    const Vec2 dir{std::cos(a), std::sin(a)};
    const Vec2 root{kR * 0.7f, -0.02f};
    const Vec2 tip = root + dir * (0.34f - 0.04f * std::abs(static_cast<float>(i)));
    b.SetColor(kInk);
    b.Capsule(root, tip, 0.07f + kOutline, 0.035f + kOutline);
    b.SetColor(Color{0.75f, 0.75f, 0.75f, 1});
    b.Capsule(root, tip, 0.07f, 0.035f);
  }
  // The squash is held inside Push and Pop so that the near wing below isn't flattened. It scales
  // about the body's centre, drawing crown and belly in together.
  b.Push();
  b.Scale(1, p.squash);
  b.SetColor(kInk);
  b.Circle({0, 0}, kR + kOutline);
  b.SetColor(Color{0.72f, 0.72f, 0.72f, 1});
  b.Circle({0, 0}, kR);
  b.SetColor(Color::White());
  b.Circle({-0.03f, 0.03f}, kR * 0.88f);
  // A crest tuft over the brow.
  b.SetColor(kInk);
  b.Triangle({-0.2f, kR * 0.82f}, {-0.05f, kR * 0.95f}, {-0.26f, kR * 1.28f});
  b.SetColor(Color{0.9f, 0.9f, 0.9f, 1});
  b.Triangle({-0.19f, kR * 0.84f}, {-0.08f, kR * 0.93f}, {-0.24f, kR * 1.18f});
  b.Pop();
  // DetailMesh lays its sheen with this same root, angle and scale; change one call and the film
  // slides off the wing.
  Wing(b, {0.06f, 0.02f}, p.wing, 1.0f, 0.95f);
  return b.Build();
}

// What keeps its own colours: belly sheen, gloss, eye, beak, the iron fuse cap, the spark, the
// flash of a blow and loose feathers.
Mesh DetailMesh(const BirdPose& p, int frame, float u) {
  MeshBuilder b;
  b.SetDetailScale(150);
  // Repeats FeatherMesh's shift, and the scale below repeats its squash, to keep the face on the
  // body.
  b.Translate(p.offset.x, p.offset.y);
  b.Push();
  b.Scale(1, p.squash);
  b.SetColor(Color::White().WithAlpha(0.12f));
  b.Ellipse({-0.1f, -0.16f}, kR * 0.55f, kR * 0.4f);
  b.SetColor(Color::White().WithAlpha(0.3f));
  b.Ellipse({-0.12f, kR * 0.5f}, kR * 0.3f, kR * 0.14f);
  // Beak pointing along -x.
  Point beak[] = {{-kR * 0.82f, 0.1f}, {-kR * 1.45f, -0.02f}, {-kR * 0.85f, -0.12f}};
  ShapeKit::OutlinedPolygon(b, beak, kBeak, kInk, 0.028f);
  b.SetColor(ShapeKit::Shade(kBeak, 0.7f));
  b.Triangle({-kR * 0.84f, -0.02f}, {-kR * 1.42f, -0.02f}, {-kR * 0.86f, -0.11f});
  // The eye: white with a cross brow, squeezed shut by a blow.
  const Vec2 eye{-kR * 0.42f, kR * 0.3f};
  // flinch is 1 - u in the damaged look, so the eye stays shut until u = 0.7, the moment the
  // knock-back ends.
  if (p.flinch > 0.3f) {
    b.SetColor(kInk);
    b.Line(eye + Vec2{-0.07f, 0.04f}, eye + Vec2{0.06f, -0.01f}, 0.035f);
    b.Line(eye + Vec2{-0.07f, -0.05f}, eye + Vec2{0.06f, -0.01f}, 0.035f);
  } else {
    b.SetColor(kInk);
    b.Circle(eye, 0.105f);
    b.SetColor(Color::White());
    b.Circle(eye, 0.085f);
    b.SetColor(Color::Hex(0xD7263D));
    b.Circle(eye + Vec2{-0.025f, -0.01f}, 0.045f);
    b.SetColor(kInk);
    b.Circle(eye + Vec2{-0.03f, -0.01f}, 0.025f);
    b.SetColor(Color::White());
    b.Circle(eye + Vec2{-0.04f, 0.01f}, 0.012f);
  }
  b.SetColor(kInk);
  b.Line(eye + Vec2{-0.13f, 0.13f}, eye + Vec2{0.1f, 0.07f}, 0.04f);
  b.Pop();
  // The iron cap and the fuse curling up from the crown, lit at its end.
  Wing(b, {0.06f, 0.02f}, p.wing, 1.0f, 1, true);
  // The cap is placed outside the squash so that it keeps its shape; multiplying by p.squash still
  // lowers it with the crown.
  const Vec2 cap{0.12f, kR * p.squash * 0.92f};
  b.SetColor(kInk);
  b.RoundedRectangle(cap.x - 0.1f, cap.y - 0.04f, 0.2f, 0.12f, 0.03f);
  b.SetColor(kIron);
  b.RoundedRectangle(cap.x - 0.08f, cap.y - 0.02f, 0.16f, 0.08f, 0.02f);
  b.SetColor(ShapeKit::Tint(kIron, 0.4f));
  b.Rectangle(cap.x - 0.06f, cap.y + 0.03f, 0.1f, 0.018f);
  Point fuse[] = {cap + Vec2{0, 0.06f}, cap + Vec2{0.04f, 0.16f}, cap + Vec2{0.12f, 0.22f}};
  b.SetColor(kInk);
  b.Polyline(fuse, 0.05f);
  b.SetColor(Color::Hex(0xC9A66B));
  b.Polyline(fuse, 0.026f);
  const Vec2 tip = fuse[2];
  // Seeded by the frame number, so the spark changes size from frame to frame while a given frame
  // keeps its look.
  const float flicker = EffectPainter::Noise(frame, 5);
  EffectPainter::Glow(b, tip, 0.2f + 0.06f * flicker, Color::Hex(0xFFB347).WithAlpha(0.7f));
  b.SetColor(kSpark);
  b.Star(tip, 6, 0.1f + 0.04f * flicker, 0.035f, 30 * static_cast<float>(frame));
  b.SetColor(Color::White());
  b.Circle(tip, 0.03f);
  for (int i = 0; i < 3; ++i) {
    // Three sparks a third of a cycle apart, each flying out twice a clip. Alpha is 1 - f, so a
    // spark is invisible when f wraps back to 0, and the two whole cycles keep the loops seamless.
    const float f = EffectPainter::Fract(u * 2 + static_cast<float>(i) / 3);
    const float a = (60 + 60 * EffectPainter::Noise(i, frame)) * kRad;
    b.SetColor(kSpark.WithAlpha(1 - f));
    b.Circle(tip + Vec2{std::cos(a), std::sin(a)} * (0.05f + 0.18f * f), 0.018f);
  }
  // Only the damaged look sets flinch, so flying and idling birds skip all this.
  if (p.flinch > 0) {
    // The blow's white flash over the body (none for a player who asked for calm) and feathers
    // knocked loose.
    if (!ReducedMotion()) {
      // Squared so that the flash dies sooner than the feathers: at flinch 0.5 it is down to about
      // 0.19 while they are still at 0.5.
      b.SetColor(Color::White().WithAlpha(0.75f * p.flinch * p.flinch));
      b.Circle({0, 0}, kR + 0.02f);
    }
    for (int i = 0; i < 3; ++i) {
      const float t = 1 - p.flinch;
      const Vec2 at = Vec2{0.3f + 0.35f * t, 0.1f - 0.25f * static_cast<float>(i - 1)} +
                      Vec2{0.1f * static_cast<float>(i), -0.3f * t * t};
      b.Push();
      b.Translate(at.x, at.y);
      b.Rotate(40 + 120 * t + 50 * static_cast<float>(i));
      b.SetColor(kInk.WithAlpha(p.flinch));
      b.Ellipse({0, 0}, 0.1f, 0.04f);
      b.Pop();
    }
  }
  return b.Build();
}

// Loose feathers of the blast, tinted with the body colour.
Mesh BlastFeathers(float u, float seconds) {
  MeshBuilder b;
  b.SetDetailScale(100);
  // The finished blast gives an empty mesh, which DrawMoment tests for before drawing.
  if (u >= 1) return b.Build();
  const float t = u * seconds;
  for (int i = 0; i < 10; ++i) {
    const float n = EffectPainter::Noise(i, 61);
    // Angles from 10 up to 170 degrees throw the feathers upwards and outwards; the t * t term
    // below then brings them down.
    const float a = (10 + 160 * EffectPainter::Noise(i, 62)) * kRad;
    const float speed = 2.4f + 2.0f * n;
    // Closed-form drag, levelling off at speed / 3.5, so a frame needs nothing from the one
    // before.
    const float travel = speed * (1 - std::exp(-3.5f * t)) / 3.5f;
    const Vec2 at = Vec2{std::cos(a), std::sin(a)} * (0.3f + travel) + Vec2{0, -1.2f * t * t};
    b.Push();
    b.Translate(at.x, at.y);
    b.Rotate(360 * n + 300 * t * (EffectPainter::Noise(i, 63) - 0.5f));
    const float alpha = 1 - u * u;
    b.SetColor(kInk.WithAlpha(alpha));
    b.Ellipse({0, 0}, 0.15f, 0.06f);
    b.SetColor(Color{0.85f, 0.85f, 0.85f, alpha});
    b.Ellipse({0, 0}, 0.12f, 0.04f);
    b.Pop();
  }
  return b.Build();
}

Mesh BlastMesh(float u) {
  MeshBuilder b;
  b.SetDetailScale(90);
  // Transparent debris makes Paint skip its own bits. The feathers come from BlastFeathers
  // instead, as a separate mesh, because the fire must not take the body colour.
  BlastPainter::Paint(b, u, BombBirdArt::kExplosionLength, BombBirdArt::kExplosionRadius,
                      Color{0, 0, 0, 0});
  return b.Build();
}

}  // namespace

BombBirdArt::BombBirdArt() : TechniqueArt(SharedCache()) {}

int BombBirdArt::LookFor(std::string_view state) const {
  if (state == "Fly") return kFly;
  if (state == "Idle") return kIdle;
  if (state == "Damaged") return kDamaged;
  if (state == "Explosion") return kExplosion;
  // No look of this art answers to the name.
  return -1;
}

float BombBirdArt::DefaultLength(int look) const {
  switch (look) {
    case kIdle:
      return kIdleLength;
    case kDamaged:
      return kDamagedLength;
    case kExplosion:
      return kExplosionLength;
    default:
      return kFlyLength;
  }
}

bool BombBirdArt::DefaultLoops(int look) const { return look == kFly || look == kIdle; }

bool BombBirdArt::Bounds(WorldBounds& out) const {
  // The box is sized for the blast and used for each look, so it doesn't change when the bird goes
  // off.
  const float r = kExplosionRadius + 0.3f;
  out = LocalBoxToWorld({-r, -r}, {r, r});
  return true;
}

void BombBirdArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const float u = m.sampledU();
  // Multiplied in at draw time and absent from the keys. Any colour baked into a mesh would show
  // up on other birds that share it.
  const Color tint = color * bodyColor;
  if (m.look == kExplosion) {
    // The last key part, 1 or 2, keeps the two layers of one moment apart; without it the second
    // request would have the same key as the first.
    const Mesh& fire = Cached(Key(m.look, m.frames, m.frame, 1), [&] { return BlastMesh(u); });
    DrawLocal(ctx, fire);
    const Mesh& feathers =
        Cached(Key(m.look, m.frames, m.frame, 2), [&] { return BlastFeathers(u, m.length); });
    if (!feathers.Empty()) ctx.DrawMesh(feathers, LocalToWorld(), tint);
    return;
  }
  const BirdPose pose = PoseAt(m.look, u);
  // The tinted body must go down first, since the face, sheen and fuse lie on top of it. Each mesh
  // is drawn before the next Cached call, so no reference is used after the cache has been asked
  // again.
  const Mesh& body = Cached(Key(m.look, m.frames, m.frame, 1), [&] { return FeatherMesh(pose); });
  if (!body.Empty()) ctx.DrawMesh(body, LocalToWorld(), tint);
  const Mesh& detail =
      Cached(Key(m.look, m.frames, m.frame, 2), [&] { return DetailMesh(pose, m.frame, u); });
  DrawLocal(ctx, detail);
}

void AddBombBirdStates(AnimatorController& c) {
  // These names must match the strings in LookFor, and the two looping states match DefaultLoops.
  c.State("Fly", BombBirdArt::kFlyLength).Loop();
  c.State("Idle", BombBirdArt::kIdleLength).Loop();
  c.State("Damaged", BombBirdArt::kDamagedLength);
  c.State("Explosion", BombBirdArt::kExplosionLength);
  if (c.defaultState.empty()) c.Default("Fly");
}

}  // namespace dash::game::art
