// Frame cost of the runtime with N moving objects (a body, a box collider, a component that moves
// it and casts one ray a frame), beside raw Box2D doing the same steps and ray casts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "bench/frame_counters.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace dash::bench {
namespace {

constexpr float kDt = 1.0f / 60.0f;
// Neighbours 0.4 off home towards each other still have centres 1.2 apart, so boxes 0.8 wide do
// not touch.
constexpr float kSpacing = 2.0f;
// Reaches the neighbour 2 units ahead, whose near side is 1.6 away, but not the one after it, at
// 3.6.
constexpr float kRay = 3.0f;

// Walks back and forth along x and looks ahead, as an enemy does every frame.
class Walker : public Behaviour {
 public:
  float speed = 1.5f;
  float home = 0;
  int hits = 0;
  void Update() override {
    Vec3 p = transform().position();
    // A step is 1.5 / 60 = 0.025 units, so a walker needs about 16 frames from home to the edge of
    // its band.
    if (p.x > home + 0.4f || p.x < home - 0.4f) speed = -speed;
    transform().SetPosition({p.x + speed * Time::deltaTime(), p.y, 0});
    // The ray starts from the position read before this frame's move.
    hits += static_cast<int>(Physics2D::RaycastAll({p.x, p.y}, {speed > 0 ? 1.0f : -1.0f, 0}, kRay).size());
  }
};

// Fills rows of 50: index 123 is column 23 of row 2, at (46, 4). Both benchmarks use it, so their
// layouts match.
void Place(int i, float& x, float& y) {
  x = static_cast<float>(i % 50) * kSpacing;
  y = static_cast<float>(i / 50) * kSpacing;
}

void BM_RuntimeFrame(benchmark::State& state) {
  Runtime rt;
  rt.time().fixedDeltaTime = kDt;  // one physics step per frame, as the raw loop does
  // Without gravity only the walkers' own moves change the layout; the raw world is set up the
  // same way.
  rt.System<PhysicsSystem>().SetGravity({0, 0});
  int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    float x, y;
    Place(i, x, y);
    GameObject& o = rt.CreateObject("walker");
    o.transform().SetPosition({x, y, 0});
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.8f});
    o.AddComponent<Walker>().home = x;
  }
  // Ten frames run untimed, so first-frame work stays out of the result.
  rt.Step(10, kDt);
  for (auto _ : state) rt.Frame(kDt);
  state.SetItemsProcessed(state.iterations() * n);
  CountFrames(state, 1);
}
// Keep these sizes equal to the raw benchmark's: the reporter pairs the two by the suffix after
// the family name, such as "/100".
BENCHMARK(BM_RuntimeFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct AllHits : b2RayCastCallback {
  std::vector<std::pair<float, b2Fixture*>> hits;
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
    hits.emplace_back(fraction, f);
    // Returning 1 lets the ray go on at full length, so every fixture on it is reported; returning
    // the fraction would clip it to the nearest.
    return 1;
  }
};

void BM_RuntimeFrameRaw(benchmark::State& state) {
  b2World world({0, 0});
  int n = static_cast<int>(state.range(0));
  std::vector<b2Body*> bodies;
  std::vector<float> speeds(static_cast<size_t>(n), 1.5f), homes;
  for (int i = 0; i < n; ++i) {
    float x, y;
    Place(i, x, y);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.fixedRotation = true;
    b2Body* b = world.CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half sizes, so this box is 0.8 by 0.8.
    box.SetAsBox(0.4f, 0.4f);
    b->CreateFixture(&box, 1.0f);
    bodies.push_back(b);
    homes.push_back(x);
  }
  // Shared by all casts, so the hit list keeps its capacity instead of allocating for each ray.
  AllHits cb;
  int total = 0;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      b2Vec2 p = bodies[static_cast<size_t>(i)]->GetPosition();
      float& s = speeds[static_cast<size_t>(i)];
      if (p.x > homes[static_cast<size_t>(i)] + 0.4f || p.x < homes[static_cast<size_t>(i)] - 0.4f) s = -s;
      bodies[static_cast<size_t>(i)]->SetTransform({p.x + s * kDt, p.y}, 0);
      // SetTransform does not wake a body, and one with no velocity falls asleep, which would make
      // the step cheaper than intended.
      bodies[static_cast<size_t>(i)]->SetAwake(true);
    }
    world.Step(kDt, 8, 3);
    for (int i = 0; i < n; ++i) {
      b2Vec2 p = bodies[static_cast<size_t>(i)]->GetPosition();
      cb.hits.clear();
      world.RayCast(&cb, p, {p.x + (speeds[static_cast<size_t>(i)] > 0 ? kRay : -kRay), p.y});
      // Box2D reports fixtures in no set order, so sorting nearest first is part of the measured
      // work.
      std::sort(cb.hits.begin(), cb.hits.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      total += static_cast<int>(cb.hits.size());
    }
  }
  // Keeps the compiler from discarding the hit count as unused.
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations() * n);
  CountFrames(state, 1);
}
BENCHMARK(BM_RuntimeFrameRaw)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dash::bench
