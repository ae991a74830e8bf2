#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_world.h"

// Counts heap allocations made through operator new while a test asks for it. Box2D allocates
// through its own block allocator (malloc), so what this sees is our own per-step buffers.
namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace dash::testing {
namespace {

class AllocationTest : public PhysicsTest {};

// A kinematic trigger sweeps back and forth through a pile of boxes while a ray is cast every
// step. Once the buffers have grown over one sweep, the next identical sweep allocates nothing.
TEST_F(AllocationTest, SteadyStateStepsAndRaysDoNotAllocate) {
  MakeBox(MakeBody(BodyType::Static, 0.0f, -0.5f), 30.0f, 0.5f);
  for (int i = 0; i < 100; ++i) {
    BodyId body = MakeBody(BodyType::Dynamic, -12.5f + 1.25f * (i % 20), 0.5f + 1.1f * (i / 20));
    MakeBox(body, 0.5f, 0.5f, /*trigger=*/i % 10 == 0);
  }
  BodyId sweeper = MakeBody(BodyType::Kinematic, -15.0f, 1.0f);
  MakeBox(sweeper, 1.0f, 3.0f, /*trigger=*/true);
  for (int i = 0; i < 300; ++i) world_->Step(kStep);

  std::vector<RayHit> hits;
  long raysWithHits = 0;
  long begins = 0;
  auto sweep = [&] {
    for (int i = 0; i < 120; ++i) {
      float x = -15.0f + 30.0f * std::abs(1.0f - i / 60.0f);
      world_->SetTransform(sweeper, x, 1.0f, 0.0f);
      world_->Step(kStep);
      begins += static_cast<long>(world_->BeginEvents().size());
      world_->RayCastAll(-20.0f, 0.5f, 1.0f, 0.0f, 40.0f, kAllPhysicsLayers, hits);
      raysWithHits += hits.empty() ? 0 : 1;
      world_->RayCastFirst(x, 1.0f, 0.0f, -1.0f, 5.0f);
    }
  };
  sweep();

  g_allocations = 0;
  g_counting = true;
  sweep();
  g_counting = false;

  EXPECT_EQ(g_allocations, 0);
  EXPECT_GT(begins, 0) << "the sweep must actually produce events";
  EXPECT_GT(raysWithHits, 0);
}

}  // namespace
}  // namespace dash::testing
