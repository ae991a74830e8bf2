#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/color.h"
#include "engine/view/renderer.h"

namespace dash {

// A one-shot burst: `count` particles leave the object's origin together when it is shown (or
// Play is called), fly out under gravity and drag, shrink or grow and change colour, and are gone
// after `startLifetime` seconds. Motion is worked out in closed form from the time since the
// burst, so it does not depend on the frame rate, and every particle is drawn from `seed`, so the
// same burst replays identically.
class ParticleSystem : public Renderer {
 public:
  enum class Shape {
    kCircle,  // round dots
    kSpark,   // streaks stretched along their velocity
    kStar,    // four-pointed glints that spin
    kRing,    // hollow rings, usually one growing shock wave
  };

  // What one particle looks like at a moment, in the object's own units.
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0;  // radius (circle, star, ring) or half length (spark)
    float spin = 0;  // degrees
    Color color;
    bool alive = false;
  };

  float startLifetime = 0.5f;  // seconds; the burst is over (and draws nothing) after this
  int count = 12;
  float minSpeed = 2, maxSpeed = 5;  // units per second
  float directionDegrees = 90;       // centre of the emission cone, in the object's frame
  float spreadDegrees = 360;         // width of the cone
  Vec2 emitOffset{};                 // where the burst leaves from, in the object's frame
  float emitRadius = 0;              // particles start up to this far from that point
  float gravity = 0;                 // units per second squared, pulling towards -y
  float drag = 0;                    // per second: velocity falls as exp(-drag * t)
  // Each particle lives between (1 - lifetimeJitter) and 1 times startLifetime.
  float lifetimeJitter = 0.3f;
  float startSize = 0.12f, endSize = 0;
  float sizeJitter = 0.3f;  // fraction by which a particle's size may be smaller
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  Shape shape = Shape::kCircle;
  float sparkStretch = 0.06f;  // seconds of travel a spark's streak covers
  float ringWidth = 0.25f;     // ring thickness as a fraction of its radius
  std::uint32_t seed = 1;
  // When set, the seed is mixed with the frame and the place of each burst so that copies of one
  // template differ, still reproducibly in a reproducible run.
  bool varySeedPerBurst = true;
  bool useUnscaledTime = false;
  bool playOnEnable = true;

  // Starts the burst again from its first moment. Showing the object starts it at its next
  // update, so settings made right after adding the component still apply.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_ || pending_; }
  // Seconds since the burst began.
  float time() const { return time_; }
  // The seed the current burst uses.
  std::uint32_t burstSeed() const { return burstSeed_; }

  // The particles as they are at time `t` of the current burst (all dead once t is past the
  // lifetime). Pure: reading it changes nothing.
  std::vector<Particle> ParticlesAt(float t) const;
  int AliveCount() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool Bounds(WorldBounds& out) const override;
  void Draw(const DrawContext& ctx) override;

 private:
  struct Seedling {
    Vec2 start;
    Vec2 velocity;
    float life = 0;
    float sizeScale = 1;
    float spin0 = 0, spinRate = 0;
  };
  void Emit();
  Particle At(const Seedling& s, float t) const;

  void StartIfPending();

  std::vector<Seedling> seedlings_;
  std::uint32_t burstSeed_ = 0;
  float time_ = 0;
  bool playing_ = false;
  bool pending_ = false;  // shown, burst not emitted yet
};

}  // namespace dash
