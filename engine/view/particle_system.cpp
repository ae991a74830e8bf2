/*
 * Draws bursts of particles without stepping them one by one. Emit rolls each particle's constants
 * once into `seedlings_`, and At turns those constants plus a time into a position, size and
 * colour, so drawing, bounds and counting agree on the same moment. Enabling the object only marks
 * a burst as pending; whichever of Update or Draw comes first then calls Play. After that Update
 * advances `time_` until it passes the lifetime.
 */
#include "engine/view/particle_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/mesh_builder.h"

namespace dash {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// splitmix32-style generator: tiny, fast, and the same on every platform.
class BurstRandom {
 public:
  explicit BurstRandom(std::uint32_t seed) : state_(seed) {}
  std::uint32_t Next() {
    // The step is odd and unsigned addition wraps, so the state passes through every 32-bit value
    // before it repeats, and a seed of 0 works like the others.
    std::uint32_t z = (state_ += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
  }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

 private:
  std::uint32_t state_;
};

// Folds one more value into a running hash. The result depends on the order of the calls, so
// swapping two inputs gives a different seed.
std::uint32_t Mix(std::uint32_t h, std::uint32_t v) {
  h ^= v + 0x9E3779B9u + (h << 6) + (h >> 2);
  return h;
}

// Replaces NaN and infinity, which std::clamp and std::max would not reliably remove, before they
// can spread into every particle's motion.
float Finite(float v, float fallback = 0) { return std::isfinite(v) ? v : fallback; }

}  // namespace

void ParticleSystem::Play() {
  Emit();
  time_ = 0;
  playing_ = true;
  pending_ = false;
}

// Dropping the seedlings makes ParticlesAt return an empty list afterwards. A burst that simply
// runs out keeps them and can still be sampled.
void ParticleSystem::Stop() {
  playing_ = false;
  pending_ = false;
  seedlings_.clear();
}

void ParticleSystem::StartIfPending() {
  if (pending_) Play();
}

// Nothing is emitted here: Emit reads the settings and the position later, when the pending burst
// starts.
void ParticleSystem::OnEnable() {
  if (playOnEnable) {
    pending_ = true;
    playing_ = false;
    time_ = 0;
  }
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  playing_ = false;
  pending_ = false;
}

void ParticleSystem::Update() {
  if (pending_) {
    Play();
    return;  // the burst's first moment is this frame
  }
  if (!playing_) return;
  time_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Written as a negated test so that a NaN lifetime ends the burst instead of leaving it playing
  // for good. A time exactly equal to the lifetime still counts as playing.
  if (!(time_ <= startLifetime)) playing_ = false;
}

void ParticleSystem::Emit() {
  burstSeed_ = seed;
  if (varySeedPerBurst) {
    Vec3 p = transform().position();
    // Two copies started in one frame differ by their x or y, and one object replayed in place
    // differs by the frame. Copies with equal seed, frame, x and y burst alike.
    burstSeed_ = Mix(burstSeed_, static_cast<std::uint32_t>(runtime().frameCount()));
    burstSeed_ = Mix(burstSeed_, std::bit_cast<std::uint32_t>(p.x));
    burstSeed_ = Mix(burstSeed_, std::bit_cast<std::uint32_t>(p.y));
  }
  BurstRandom random(burstSeed_);
  const int n = std::clamp(count, 0, 4096);
  const float lifetime = std::max(0.0f, Finite(startLifetime));
  const float jitter = std::clamp(Finite(lifetimeJitter), 0.0f, 1.0f);
  const float sizeJ = std::clamp(Finite(sizeJitter), 0.0f, 1.0f);
  seedlings_.assign(static_cast<size_t>(n), {});
  // Each particle takes seven numbers from the generator in a fixed order, even where a jitter is
  // 0. Adding, removing or reordering a draw changes the look of every existing seed.
  for (Seedling& s : seedlings_) {
    // With direction 90 and spread 360, a draw of 0 gives -90 degrees and a draw of 0.75 gives
    // 180.
    float angle =
        (Finite(directionDegrees) + Finite(spreadDegrees) * (random.Unit() - 0.5f)) * kDegToRad;
    float speed = random.Range(Finite(minSpeed), Finite(maxSpeed));
    Vec2 dir{std::cos(angle), std::sin(angle)};
    s.velocity = dir * speed;
    // The start is shifted along the particle's own direction, so a wider `emitRadius` still looks
    // like flight straight out from one point.
    s.start = Vec2{Finite(emitOffset.x), Finite(emitOffset.y)} +
              dir * (Finite(emitRadius) * random.Unit());
    // Jitter only shortens a life: 0.5 s with jitter 0.3 gives 0.35 to 0.5 s, so no particle
    // outlasts the moment Update stops the burst.
    s.life = lifetime * (1 - jitter * random.Unit());
    s.sizeScale = 1 - sizeJ * random.Unit();
    s.spin0 = random.Range(0, 360);
    s.spinRate = random.Range(-540, 540);
  }
}

ParticleSystem::Particle ParticleSystem::At(const Seedling& s, float t) const {
  Particle p;
  // The negated comparisons also reject a NaN time, and refusing a life of 0 keeps the division
  // for `age` below valid. The particle returned is dead.
  if (!(t >= 0) || !(t <= s.life) || s.life <= 0) return p;
  const float k = std::max(0.0f, Finite(drag));
  // Distance covered under exponential drag: v0 (1 - e^-kt) / k, which tends to v0 t as k -> 0.
  const float travel = k > 1e-4f ? (1 - std::exp(-k * t)) / k : t;
  const float fade = k > 1e-4f ? std::exp(-k * t) : 1.0f;
  const float g = Finite(gravity);
  // Drag slows only the launch velocity; gravity acts undamped. With drag 2 at 0.5 s, `travel` is
  // about 0.32 and `fade` about 0.37. The velocity below is the exact derivative of this position,
  // so spark streaks line up with the path.
  p.position = s.start + s.velocity * travel + Vec2{0, -0.5f * g * t * t};
  p.velocity = s.velocity * fade + Vec2{0, -g * t};
  const float age = t / s.life;
  // `age` runs from 0 to 1 over the particle's own life, so a short-lived one also reaches
  // `endSize`. From 0.12 to 0, half way gives 0.06 before `sizeScale`.
  p.size = std::max(
      0.0f, (Finite(startSize) + (Finite(endSize) - Finite(startSize)) * age) * s.sizeScale);
  p.spin = s.spin0 + s.spinRate * t;
  p.color = Color::Lerp(startColor, endColor, age);
  p.alive = p.size > 0 && p.color.a > 0;
  return p;
}

// Dead particles stay in the list, so an index means the same particle at every time.
std::vector<ParticleSystem::Particle> ParticleSystem::ParticlesAt(float t) const {
  std::vector<Particle> out;
  out.reserve(seedlings_.size());
  for (const Seedling& s : seedlings_) out.push_back(At(s, t));
  return out;
}

int ParticleSystem::AliveCount() const {
  if (!playing_) return 0;
  int alive = 0;
  for (const Seedling& s : seedlings_) alive += At(s, time_).alive ? 1 : 0;
  return alive;
}

bool ParticleSystem::Bounds(WorldBounds& out) const {
  if (!playing_) return false;
  Affine2D m = LocalToWorld();
  bool any = false;
  for (const Seedling& s : seedlings_) {
    Particle p = At(s, time_);
    if (!p.alive) continue;
    float reach = p.size;
    // A spark's tail trails behind by velocity times stretch: size 0.1 at speed 3 with stretch
    // 0.06 reaches 0.28. The box grows by that on all sides, whatever the direction.
    if (shape == Shape::kSpark) reach += p.velocity.Length() * std::max(0.0f, sparkStretch);
    for (Point corner : {Point{p.position.x - reach, p.position.y - reach},
                         Point{p.position.x + reach, p.position.y + reach},
                         Point{p.position.x - reach, p.position.y + reach},
                         Point{p.position.x + reach, p.position.y - reach}}) {
      Point w = m.Apply(corner);
      // The first point replaces whatever the caller had in `out`; otherwise the old box would be
      // merged in. With nothing alive, `out` is left untouched.
      if (!any) {
        out = {{w.x, w.y}, {w.x, w.y}};
        any = true;
      }
      out.Include({w.x, w.y});
    }
  }
  return any;
}

void ParticleSystem::Draw(const DrawContext& ctx) {
  // Covers an object that is drawn before its first Update, so the burst shows from this frame.
  StartIfPending();
  if (!playing_ || seedlings_.empty()) return;
  MeshBuilder b;
  b.SetDetailScale(ctx.pixelsPerUnit);
  for (const Seedling& s : seedlings_) {
    Particle p = At(s, time_);
    if (!p.alive) continue;
    b.SetColor(p.color);
    switch (shape) {
      case Shape::kCircle:
        b.Circle(p.position, p.size);
        break;
      case Shape::kStar:
        b.Star(p.position, 4, p.size, p.size * 0.32f, p.spin);
        break;
      case Shape::kRing:
        b.Ring(p.position, p.size * (1 - std::clamp(ringWidth, 0.02f, 1.0f)), p.size);
        break;
      case Shape::kSpark: {
        // A tapering streak: bright head, clear tail.
        Vec2 tail = p.position - p.velocity * std::max(0.0f, sparkStretch);
        Vec2 along = (p.position - tail).Normalized();
        // A spark without a streak, for instance with `sparkStretch` 0, has no direction; without
        // this its head would collapse to nothing.
        if (along == Vec2{}) along = {1, 0};
        Vec2 side{-along.y * p.size, along.x * p.size};
        Vec2 tip = p.position + along * p.size;
        Color clear = p.color.WithAlpha(0);
        b.Triangle(tip, p.position + side, p.position - side, p.color, p.color, p.color);
        b.Triangle(p.position + side, tail, p.position - side, p.color, clear, p.color);
        break;
      }
    }
  }
  Mesh mesh = b.Build();
  // The whole burst goes out as one mesh in local units, so live particles follow the object when
  // it moves or turns.
  ctx.DrawMesh(mesh, LocalToWorld(), color);
}

}  // namespace dash
