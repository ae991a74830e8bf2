/*
 * Plays particle bursts in a runtime with a camera and a headless backend, and checks their
 * lifetime, repeatability, bounds, motion and clock. Stage::Burst makes a system with a fixed seed
 * and known settings, which a test may then change before calling Play to start afresh.
 * ParticlesAt gives the particles at a chosen age without running any frames, so motion can be
 * checked directly. Tests of the clock step the runtime instead, and there the first frame after a
 * start shows time 0, so n steps reach (n - 1) / 60 seconds.
 */
#include "engine/view/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/null_render_backend.h"
#include "engine/view/camera.h"
#include "engine/view/render_system.h"

namespace dash::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A runtime with a camera and a headless backend that counts what is drawn.
struct Stage {
  Runtime rt;
  NullRenderBackend backend{1280, 720};
  Stage() {
    rt.CreateObject("camera").AddComponent<Camera>().orthographicSize = 5;
    rt.System<RenderSystem>().SetBackend(&backend);
  }
  // The backend is destroyed before rt, being declared after it, so the render system must let go
  // of it here.
  ~Stage() { rt.System<RenderSystem>().SetBackend(nullptr); }
  ParticleSystem& Burst(Vec3 at = {}, std::uint32_t seed = 7) {
    GameObject& o = rt.CreateObject("burst");
    o.transform().SetPosition(at);
    auto& p = o.AddComponent<ParticleSystem>();
    p.seed = seed;
    // With variation off the burst depends on the given seed alone, not on the frame or the place,
    // so tests can repeat it.
    p.varySeedPerBurst = false;
    p.count = 20;
    p.startLifetime = 0.5f;
    return p;
  }
  // Counting takes a real frame, so each call also moves the burst's clock on.
  int MeshesDrawn() {
    rt.Step(1, kDt);
    return backend.Stats().meshes;
  }
};

TEST(ParticleSystem, DrawsWhileAliveAndNothingAfterItsLifetime) {
  Stage s;
  ParticleSystem& p = s.Burst();
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(s.MeshesDrawn(), 1);
  EXPECT_EQ(p.time(), 0) << "the first frame shows the burst's first moment";
  EXPECT_GT(p.AliveCount(), 0);
  s.rt.Step(27, kDt);  // 0.45 s in
  EXPECT_TRUE(p.isPlaying());
  // The clock stood at 27/60 = 0.45 s; four more steps bring it to 31/60, about 0.517 s.
  s.rt.Step(4, kDt);  // past 0.5 s
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.AliveCount(), 0);
  WorldBounds b;
  // With no particle alive there is no box to give, and Bounds reports that by returning false.
  EXPECT_FALSE(p.Bounds(b));
  EXPECT_EQ(s.MeshesDrawn(), 0);
}

TEST(ParticleSystem, EveryParticleDiesWithinItsJitteredLifetime) {
  Stage s;
  ParticleSystem& p = s.Burst();
  p.lifetimeJitter = 0.5f;
  p.Play();
  int aliveAtStart = 0, aliveLate = 0;
  for (const auto& q : p.ParticlesAt(0.01f)) aliveAtStart += q.alive;
  // A jitter of 0.5 puts lifetimes between 0.25 and 0.5 s, so at 0.3 s some particles are already
  // gone.
  for (const auto& q : p.ParticlesAt(0.3f)) aliveLate += q.alive;
  EXPECT_EQ(aliveAtStart, 20);
  // Some particles live only half the lifetime, none outlives it.
  EXPECT_LT(aliveLate, 20);
  // Just past the full lifetime, so that rounding at exactly 0.5 cannot decide the result.
  for (const auto& q : p.ParticlesAt(0.5001f)) EXPECT_FALSE(q.alive);
}

TEST(ParticleSystem, SameSeedReplaysTheSameBurstAndAnotherSeedDoesNot) {
  Stage s;
  ParticleSystem& a = s.Burst({0, 0, 0}, 11);
  ParticleSystem& b = s.Burst({0, 0, 0}, 11);
  ParticleSystem& c = s.Burst({0, 0, 0}, 12);
  s.rt.Step(1, kDt);
  auto pa = a.ParticlesAt(0.2f), pb = b.ParticlesAt(0.2f), pc = c.ParticlesAt(0.2f);
  ASSERT_EQ(pa.size(), 20u);
  ASSERT_EQ(pb.size(), 20u);
  int differ = 0;
  for (size_t i = 0; i < pa.size(); ++i) {
    EXPECT_EQ(pa[i].position, pb[i].position);
    EXPECT_EQ(pa[i].size, pb[i].size);
    differ += pa[i].position == pc[i].position ? 0 : 1;
  }
  // Asking for more than 15 of the 20 leaves room for a few particles that happen to match under
  // both seeds.
  EXPECT_GT(differ, 15);
  // Replaying starts the same burst again.
  auto before = a.ParticlesAt(0.1f);
  a.Play();
  auto after = a.ParticlesAt(0.1f);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].position, after[i].position);
}

TEST(ParticleSystem, VariedSeedsDependOnlyOnFrameAndPlace) {
  Stage s;
  // The return type is spelled out because a plain lambda would deduce a value and try to copy the
  // component.
  auto make = [&](Vec3 at) -> ParticleSystem& {
    ParticleSystem& p = s.Burst(at, 5);
    p.varySeedPerBurst = true;
    // The seed is chosen when a burst starts, so the burst is started again after the variation is
    // switched on.
    p.Play();
    return p;
  };
  ParticleSystem& a = make({1, 2, 0});
  ParticleSystem& b = make({1, 2, 0});
  ParticleSystem& c = make({3, 2, 0});
  EXPECT_EQ(a.burstSeed(), b.burstSeed());
  EXPECT_NE(a.burstSeed(), c.burstSeed());
  s.rt.Step(1, kDt);
  // Only a is replayed, so b still holds the seed from the earlier frame to compare with.
  a.Play();
  EXPECT_NE(a.burstSeed(), b.burstSeed()) << "a later frame draws a new burst";
}

TEST(ParticleSystem, BoundsHoldEveryLiveParticleAndFollowTheObject) {
  Stage s;
  ParticleSystem& p = s.Burst({4, 1, 0});
  p.gravity = 9;
  p.minSpeed = p.maxSpeed = 3;
  // Nine steps put the clock at 8/60, about 0.13 s, well within the 0.5 s lifetime.
  s.rt.Step(9, kDt);
  WorldBounds b;
  ASSERT_TRUE(p.Bounds(b));
  int inside = 0, alive = 0;
  for (const auto& q : p.ParticlesAt(p.time())) {
    if (!q.alive) continue;
    ++alive;
    // Particle positions are relative to the object while Bounds is in world space, so the
    // object's place is added before comparing.
    Vec2 w = q.position + Vec2{4, 1};
    inside += w.x >= b.min.x && w.x <= b.max.x && w.y >= b.min.y && w.y <= b.max.y;
  }
  EXPECT_GT(alive, 0);
  EXPECT_EQ(inside, alive);
  // Particles have spread out from the origin: the box is wider than one particle.
  EXPECT_GT(b.size().x, 2 * p.startSize);
}

TEST(ParticleSystem, MotionFollowsSpeedDragAndGravityInClosedForm) {
  Stage s;
  ParticleSystem& p = s.Burst();
  // One particle with no spread and no jitter, sent along +x, has a path that can be worked out by
  // hand.
  p.count = 1;
  p.spreadDegrees = 0;
  p.directionDegrees = 0;
  p.minSpeed = p.maxSpeed = 4;
  p.gravity = 10;
  p.drag = 0;
  p.lifetimeJitter = 0;
  p.Play();
  auto q = p.ParticlesAt(0.2f).front();
  // Without drag x is speed times time: 4 * 0.2 = 0.8.
  EXPECT_NEAR(q.position.x, 0.8f, 1e-4f);
  EXPECT_NEAR(q.position.y, -0.2f, 1e-4f);  // -g t^2 / 2
  p.drag = 5;
  p.Play();
  auto slowed = p.ParticlesAt(0.2f).front();
  // With drag k the distance is v (1 - e^(-kt)) / k. Here kt is 5 * 0.2 = 1, which gives about
  // 0.506 instead of 0.8.
  EXPECT_NEAR(slowed.position.x, 4 * (1 - std::exp(-1.0f)) / 5, 1e-4f);
}

TEST(ParticleSystem, RestartsWhenShownAgainAndKeepsTimeOnUnscaledClock) {
  Stage s;
  ParticleSystem& p = s.Burst();
  s.rt.Step(12, kDt);
  // Twelve steps reach 11/60, about 0.183 s, so the 0 further down can only come from a restart.
  EXPECT_GT(p.time(), 0.15f);
  p.gameObject().SetActive(false);
  EXPECT_FALSE(p.isPlaying());
  p.gameObject().SetActive(true);
  s.rt.Step(1, kDt);
  EXPECT_EQ(p.time(), 0);
  EXPECT_TRUE(p.isPlaying());

  ParticleSystem& paused = s.Burst();
  ParticleSystem& ui = s.Burst();
  ui.useUnscaledTime = true;
  s.rt.time().timeScale = 0;
  s.rt.Step(7, kDt);
  EXPECT_EQ(paused.time(), 0);
  // Seven steps, the first of them at time 0, make 6/60 = 0.1 s on the unscaled clock, while the
  // burst on scaled time stays at 0.
  EXPECT_NEAR(ui.time(), 0.1f, 1e-4f);
  s.rt.time().timeScale = 1;
}

TEST(ParticleSystem, BadSettingsDrawNothingRatherThanFail) {
  Stage s;
  ParticleSystem& none = s.Burst();
  none.count = -3;
  none.Play();
  EXPECT_EQ(none.AliveCount(), 0);
  ParticleSystem& broken = s.Burst();
  // NaN makes every ordered comparison false, so a plain "time is past the lifetime" check would
  // never end this burst.
  broken.startLifetime = std::nanf("");
  broken.minSpeed = std::nanf("");
  broken.Play();
  s.rt.Step(1, kDt);
  EXPECT_FALSE(broken.isPlaying());
  WorldBounds b;
  EXPECT_FALSE(broken.Bounds(b));
}

}  // namespace
}  // namespace dash::test
