/*
 * Checks what ray queries against the physics world return: which colliders are hit, in what
 * order, and with what distance, point and normal. Tests place boxes, cast rays mostly from the
 * origin along +x, and compare hits with positions worked out from the box edges. The full cast is
 * the reference: the single-collider query is compared with it hit by hit, while the first-hit
 * query is checked against known distances. Queries read the current state, so apart from one test
 * that steps once before its first cast, no step is needed between a change and a ray.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_world.h"

namespace dash::testing {
namespace {

// Keeps the order of the hits, so comparing the result with a list checks order, count and
// duplicates together.
std::vector<ColliderId> HitColliders(const std::vector<RayHit>& hits) {
  std::vector<ColliderId> ids;
  for (const RayHit& h : hits) ids.push_back(h.collider);
  return ids;
}

class RayCastTest : public PhysicsTest {};

TEST_F(RayCastTest, ReportsEveryHitNearestFirstTriggersIncluded) {
  // Created far to near, so creation order (and id order) is the reverse of distance order.
  BodyId farBody = MakeBody(BodyType::Static, 8.0f, 0.0f);
  ColliderId far = MakeBox(farBody, 0.5f, 0.5f);
  BodyId middleBody = MakeBody(BodyType::Kinematic, 5.0f, 0.0f);
  ColliderId middle = MakeBox(middleBody, 0.5f, 0.5f, /*trigger=*/true);
  BodyId nearBody = MakeBody(BodyType::Dynamic, 2.0f, 0.0f);
  ColliderId near = MakeBox(nearBody, 0.5f, 0.5f);

  // Each distance is the box centre minus its half width: 2.0 - 0.5 = 1.5, then 4.5 and 7.5.
  // Divided by the ray length of 10 they give fractions 0.15, 0.45 and 0.75. The ray meets left
  // faces, so the normals point back along -x.
  std::vector<RayHit> hits = world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f);

  // Must stop the test on a mismatch, because the loop uses the hit count to index the three
  // expected distances.
  ASSERT_EQ(HitColliders(hits), (std::vector<ColliderId>{near, middle, far}));
  const float expectedDistance[] = {1.5f, 4.5f, 7.5f};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(hits[i].distance, expectedDistance[i], 1e-4f);
    EXPECT_NEAR(hits[i].fraction, expectedDistance[i] / 10.0f, 1e-5f);
    EXPECT_NEAR(hits[i].point.x, expectedDistance[i], 1e-4f);
    EXPECT_NEAR(hits[i].point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hits[i].normal.y, 0.0f, 1e-5f);
    EXPECT_EQ(hits[i].owner, world_->ColliderOwner(hits[i].collider));
  }
}

TEST_F(RayCastTest, EqualDistancesAreOrderedByColliderId) {
  BodyId upper = MakeBody(BodyType::Static, 3.0f, 0.3f);
  BodyId lower = MakeBody(BodyType::Static, 3.0f, -0.3f);
  // The three front faces are all at x = 2.5 and the ray at y = 0 crosses each box. Ids alternate
  // between the bodies, so sorting by body instead of collider would put first and third next to
  // each other.
  ColliderId first = MakeBox(lower, 0.5f, 0.5f);
  ColliderId second = MakeBox(upper, 0.5f, 0.5f);
  ColliderId third = MakeBox(lower, 0.5f, 0.5f);

  std::vector<RayHit> hits = world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f);

  EXPECT_EQ(HitColliders(hits), (std::vector<ColliderId>{first, second, third}));
}

TEST_F(RayCastTest, CollidersContainingTheOriginComeFirstAtDistanceZero) {
  BodyId ahead = MakeBody(BodyType::Static, 4.0f, 0.0f);
  ColliderId aheadBox = MakeBox(ahead, 0.5f, 0.5f);
  BodyId around = MakeBody(BodyType::Static, 0.0f, 0.0f);
  ColliderId big = MakeBox(around, 2.0f, 2.0f, /*trigger=*/true);
  ColliderId small = MakeBox(MakeBody(BodyType::Dynamic, 0.2f, 0.0f), 0.5f, 0.5f);

  // The origin is inside both boxes: the big one spans -2 to 2 and the small one -0.3 to 0.7 in x.
  // Both tie at distance zero, so the lower id comes first.
  std::vector<RayHit> hits = world_->RayCastAll(0.0f, 0.0f, 0.0f, 1.0f, 10.0f);
  // Straight up: only the two containing boxes lie on this ray.
  ASSERT_EQ(HitColliders(hits), (std::vector<ColliderId>{big, small}));
  for (const RayHit& h : hits) {
    // Exact comparisons, since a hit from inside reports zero and the origin itself rather than a
    // computed surface point. Its normal is the ray direction reversed.
    EXPECT_EQ(h.distance, 0.0f);
    EXPECT_EQ(h.fraction, 0.0f);
    EXPECT_EQ(h.point, (PhysicsVec2{0.0f, 0.0f}));
    EXPECT_EQ(h.normal, (PhysicsVec2{0.0f, -1.0f}));
  }

  hits = world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f);
  ASSERT_EQ(HitColliders(hits), (std::vector<ColliderId>{big, small, aheadBox}))
      << "a containing box must not be reported again where the ray leaves it";
  // The box ahead starts at 4.0 - 0.5 = 3.5.
  EXPECT_NEAR(hits[2].distance, 3.5f, 1e-4f);
}

TEST_F(RayCastTest, RayCastFirstGivesTheNearestOrTheContainingCollider) {
  ColliderId near = MakeBox(MakeBody(BodyType::Static, 3.0f, 0.0f), 0.5f, 0.5f);
  MakeBox(MakeBody(BodyType::Static, 6.0f, 0.0f), 0.5f, 0.5f);

  std::optional<RayHit> hit = world_->RayCastFirst(0.0f, 0.0f, 1.0f, 0.0f, 10.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, near);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);

  // This ray starts at the centre of the near box, so the result is that box at distance zero, not
  // the face where the ray leaves it.
  hit = world_->RayCastFirst(3.0f, 0.0f, -1.0f, 0.0f, 10.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, near);
  EXPECT_EQ(hit->distance, 0.0f);

  // Both boxes lie at x = 2.5 or beyond, so a ray towards -x finds nothing and the optional is
  // empty.
  EXPECT_FALSE(world_->RayCastFirst(0.0f, 0.0f, -1.0f, 0.0f, 10.0f).has_value());
}

TEST_F(RayCastTest, DirectionIsNormalisedAndDistanceLimitsTheRay) {
  MakeBox(MakeBody(BodyType::Static, 5.0f, 0.0f), 0.5f, 0.5f);

  // The front face is at 4.5, just within the 4.6 limit. The direction has length 7, so using it
  // unnormalised would stretch the ray to 32.2 and give other distances and fractions.
  std::vector<RayHit> hits = world_->RayCastAll(0.0f, 0.0f, 7.0f, 0.0f, 4.6f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hits[0].fraction, 4.5f / 4.6f, 1e-5f);

  // With a limit of 4.4 the ray stops 0.1 short; unnormalised it would reach 30.8 and hit the box.
  EXPECT_TRUE(world_->RayCastAll(0.0f, 0.0f, 7.0f, 0.0f, 4.4f).empty());
}

TEST_F(RayCastTest, LayerMaskFiltersByColliderLayer) {
  ColliderId onZero = MakeBox(MakeBody(BodyType::Static, 2.0f, 0.0f), 0.5f, 0.5f, false, 0);
  ColliderId onThree = MakeBox(MakeBody(BodyType::Static, 4.0f, 0.0f), 0.5f, 0.5f, true, 3);
  ColliderId onLast = MakeBox(MakeBody(BodyType::Static, 6.0f, 0.0f), 0.5f, 0.5f, false, 31);
  // One containing the origin, to show the inside test honours the mask too.
  ColliderId insideOnThree = MakeBox(MakeBody(BodyType::Static, 0.0f, 0.0f), 0.5f, 0.5f, false, 3);

  struct Case {
    std::uint32_t mask;
    std::vector<ColliderId> expected;
  };
  // Bit n of the mask admits layer n, so 1u << 3 keeps the two colliders on layer 3. Layer 31
  // needs the top bit, hence the unsigned literals. A mask of zero, or one for a layer without
  // colliders, gives no hits, even from inside a box.
  const Case cases[] = {
      {kAllPhysicsLayers, {insideOnThree, onZero, onThree, onLast}},
      {1u << 3, {insideOnThree, onThree}},
      {(1u << 0) | (1u << 31), {onZero, onLast}},
      {1u << 5, {}},
      {0u, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(HitColliders(world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f, c.mask)), c.expected);
  }
}

TEST_F(RayCastTest, ColliderLayerChangeAppliesToTheNextRay) {
  ColliderId box = MakeBox(MakeBody(BodyType::Static, 2.0f, 0.0f), 0.5f, 0.5f, false, 1);
  const std::uint32_t layerTwoOnly = 1u << 2;
  EXPECT_TRUE(world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f, layerTwoOnly).empty());

  // Moves the box from layer 1 to 2 with no step before the next cast, so the ray must see the new
  // layer at once.
  ASSERT_TRUE(world_->SetColliderLayer(box, 2));

  EXPECT_EQ(HitColliders(world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f, layerTwoOnly)),
            (std::vector<ColliderId>{box}));
}

TEST_F(RayCastTest, DisabledCollidersAndBodiesAreSkipped) {
  BodyId bodyA = MakeBody(BodyType::Static, 2.0f, 0.0f);
  ColliderId a = MakeBox(bodyA, 0.5f, 0.5f);
  BodyId bodyB = MakeBody(BodyType::Dynamic, 4.0f, 0.0f);
  ColliderId b = MakeBox(bodyB, 0.5f, 0.5f, /*trigger=*/true);
  BodyId around = MakeBody(BodyType::Static, 0.0f, 0.0f);
  ColliderId inside = MakeBox(around, 1.0f, 1.0f);
  // Covers a collider that starts disabled, besides those switched off later through the collider
  // or its body.
  BoxDef addedDisabled;
  addedDisabled.enabled = false;
  ColliderId later = world_->AddBox(MakeBody(BodyType::Static, 6.0f, 0.0f), addedDisabled);

  ASSERT_TRUE(world_->SetColliderEnabled(a, false));
  ASSERT_TRUE(world_->SetBodyEnabled(bodyB, false));
  // This body surrounds the ray's origin, so the inside test has to respect the disabled state
  // too.
  ASSERT_TRUE(world_->SetBodyEnabled(around, false));
  EXPECT_TRUE(world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f).empty());

  ASSERT_TRUE(world_->SetColliderEnabled(a, true));
  ASSERT_TRUE(world_->SetBodyEnabled(bodyB, true));
  ASSERT_TRUE(world_->SetBodyEnabled(around, true));
  ASSERT_TRUE(world_->SetColliderEnabled(later, true));
  // Enabling brings the hits back in distance order: the containing box leads at zero although it
  // was created after the boxes at 2 and 4.
  EXPECT_EQ(HitColliders(world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f)),
            (std::vector<ColliderId>{inside, a, b, later}));
}

// Asking about one collider gives exactly what the full cast lists for it, whatever the ray:
// crossing, starting inside, clipped by the distance, masked, disabled or rotated away.
TEST_F(RayCastTest, RayCastColliderAgreesWithTheFullCast) {
  std::vector<ColliderId> colliders;
  colliders.push_back(MakeBox(MakeBody(BodyType::Static, 2.0f, 0.0f), 0.5f, 0.5f));
  colliders.push_back(MakeBox(MakeBody(BodyType::Dynamic, 4.0f, 0.2f), 0.5f, 0.5f, true));
  colliders.push_back(MakeBox(MakeBody(BodyType::Kinematic, 0.0f, 0.0f), 1.0f, 1.0f));
  colliders.push_back(MakeBox(MakeBody(BodyType::Static, 6.0f, 0.0f), 0.5f, 0.5f, false, 3));
  colliders.push_back(MakeBox(MakeBody(BodyType::Static, 8.0f, 0.0f, 0.7f), 0.5f, 0.5f));
  ColliderId off = MakeBox(MakeBody(BodyType::Static, 3.0f, -0.2f), 0.5f, 0.5f);
  ASSERT_TRUE(world_->SetColliderEnabled(off, false));
  colliders.push_back(off);
  BodyId sleeping = MakeBody(BodyType::Static, 5.0f, 0.0f);
  colliders.push_back(MakeBox(sleeping, 0.3f, 0.3f));
  ASSERT_TRUE(world_->SetBodyEnabled(sleeping, false));

  struct Ray {
    const char* name;
    float ox, oy, dx, dy, distance;
    std::uint32_t mask;
  };
  // The slanted ray, for example, enters the box at x = 4 through its left face at (3.5, -0.2) and
  // passes above the box at x = 6. On its way it crosses both disabled boxes, which neither query
  // may report. The ray stopping short ends at x = 2.5, past the front of the box at 2 but before
  // the one at 4.
  const Ray rays[] = {
      {"along the row", -3, 0, 1, 0, 20, kAllPhysicsLayers},
      {"from inside the middle box", 0.5f, 0, 1, 0, 20, kAllPhysicsLayers},
      {"backwards from inside", 0.5f, 0, -1, 0, 20, kAllPhysicsLayers},
      {"stopping short", -3, 0, 1, 0, 5.5f, kAllPhysicsLayers},
      {"layer 3 masked out", -3, 0, 1, 0, 20, ~(1u << 3)},
      {"slanted", -1, -2, 1, 0.4f, 20, kAllPhysicsLayers},
      {"above everything", -3, 3, 1, 0, 20, kAllPhysicsLayers},
      {"zero length", 0, 0, 1, 0, 0, kAllPhysicsLayers},
  };
  for (const Ray& r : rays) {
    SCOPED_TRACE(r.name);
    const std::vector<RayHit> all = world_->RayCastAll(r.ox, r.oy, r.dx, r.dy, r.distance, r.mask);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      SCOPED_TRACE(i);
      // Stays null when the full cast does not list this collider, which the single query must
      // match with an empty result.
      const RayHit* listed = nullptr;
      for (const RayHit& h : all) {
        if (h.collider == colliders[i]) listed = &h;
      }
      std::optional<RayHit> one =
          world_->RayCastCollider(colliders[i], r.ox, r.oy, r.dx, r.dy, r.distance, r.mask);
      // Ends the test on disagreement. Past this line a present result means `listed` is not null,
      // so the comparisons below can dereference it.
      ASSERT_EQ(one.has_value(), listed != nullptr);
      if (!one) continue;
      EXPECT_EQ(one->owner, listed->owner);
      EXPECT_FLOAT_EQ(one->distance, listed->distance);
      EXPECT_FLOAT_EQ(one->point.x, listed->point.x);
      EXPECT_FLOAT_EQ(one->point.y, listed->point.y);
      EXPECT_FLOAT_EQ(one->normal.x, listed->normal.x);
      EXPECT_FLOAT_EQ(one->normal.y, listed->normal.y);
    }
  }
  // A default-constructed id names no collider in this world, and the query answers with an empty
  // result.
  EXPECT_FALSE(world_->RayCastCollider(ColliderId{}, 0, 0, 1, 0, 10).has_value());
}

TEST_F(RayCastTest, DegenerateRaysHitNothing) {
  // The origin sits inside a box, so a cast that skipped the guard would still report it.
  MakeBox(MakeBody(BodyType::Static, 0.0f, 0.0f), 1.0f, 1.0f);
  MakeBox(MakeBody(BodyType::Static, 3.0f, 0.0f), 1.0f, 1.0f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();

  struct Case {
    const char* name;
    float ox, oy, dx, dy, distance;
  };
  // A direction of 1e-45 is above zero, but its square underflows to zero in float, so it has no
  // usable length. The distance of 1e-6 is itself refused: a ray has to be longer than that.
  const Case cases[] = {
      {"zero direction", 0, 0, 0, 0, 10},
      {"zero distance", 0, 0, 1, 0, 0},
      {"distance at the threshold", 0, 0, 1, 0, 1e-6f},
      {"negative distance", 0, 0, 1, 0, -5},
      {"nan distance", 0, 0, 1, 0, nan},
      {"infinite distance", 0, 0, 1, 0, inf},
      {"nan direction", 0, 0, nan, 0, 10},
      {"denormal direction", 0, 0, 1e-45f, 0, 10},
      {"infinite origin", inf, 0, 1, 0, 10},
  };
  // Starts with one stale entry, so a guard that returned early without clearing the caller's
  // buffer would be caught by the first case.
  std::vector<RayHit> hits{RayHit{}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(world_->RayCastAll(c.ox, c.oy, c.dx, c.dy, c.distance).empty());
    world_->RayCastAll(c.ox, c.oy, c.dx, c.dy, c.distance, kAllPhysicsLayers, hits);
    EXPECT_TRUE(hits.empty()) << "the caller's buffer is cleared";
    EXPECT_FALSE(world_->RayCastFirst(c.ox, c.oy, c.dx, c.dy, c.distance).has_value());
  }
  // A tiny step at a huge coordinate rounds to an empty segment in float.
  EXPECT_TRUE(world_->RayCastAll(1e9f, 0.0f, 1.0f, 0.0f, 1e-3f).empty());
}

TEST_F(RayCastTest, SeesTeleportsAndReshapesWithoutAStep) {
  BodyId mover = MakeBody(BodyType::Dynamic, 50.0f, 50.0f);
  ColliderId box = MakeBox(mover, 0.5f, 0.5f);
  // Lets the world process the box at its far position first, so the casts below would fail if
  // they relied on what the last step saw.
  ASSERT_TRUE(world_->Step(kStep));
  EXPECT_TRUE(world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f).empty());

  // Writes the position outright, so the front face is at 6.0 - 0.5 = 5.5 whatever the step did to
  // the body.
  ASSERT_TRUE(world_->SetTransform(mover, 6.0f, 0.0f, 0.0f));
  std::vector<RayHit> hits = world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f);
  ASSERT_EQ(HitColliders(hits), (std::vector<ColliderId>{box}));
  EXPECT_NEAR(hits[0].distance, 5.5f, 1e-4f);

  // Above the ray, then grown down across it.
  ASSERT_TRUE(world_->SetTransform(mover, 6.0f, 3.0f, 0.0f));
  EXPECT_TRUE(world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f).empty());
  // Half extents of 1 and 4 around (6, 3) span x 5 to 7 and y -1 to 7, so the ray at y = 0 now
  // enters at 5.0.
  ASSERT_TRUE(world_->SetBoxShape(box, 1.0f, 4.0f, 0.0f, 0.0f));
  hits = world_->RayCastAll(0.0f, 0.0f, 1.0f, 0.0f, 10.0f);
  ASSERT_EQ(HitColliders(hits), (std::vector<ColliderId>{box}));
  EXPECT_NEAR(hits[0].distance, 5.0f, 1e-4f);
}

TEST_F(RayCastTest, HitsRotatedBoxesOnTheirFaces) {
  // A unit box turned 45 degrees presents a corner at x = 5 - sqrt(2)/2 and faces at 45 degrees.
  ColliderId box = MakeBox(MakeBody(BodyType::Static, 5.0f, 0.0f, 0.78539816f), 0.5f, 0.5f);
  // The ray runs 0.1 above the corner, so it meets the upper left face and not the corner, where
  // the normal would be ambiguous. That face recedes by 0.1 over this height, giving 5 - 0.7071 +
  // 0.1 = 4.3929.
  std::vector<RayHit> hits = world_->RayCastAll(0.0f, 0.1f, 1.0f, 0.0f, 10.0f);
  ASSERT_EQ(HitColliders(hits), (std::vector<ColliderId>{box}));
  EXPECT_NEAR(hits[0].distance, 5.0f - std::sqrt(0.5f) + 0.1f, 1e-4f);
  EXPECT_NEAR(hits[0].normal.x, -std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(hits[0].normal.y, std::sqrt(0.5f), 1e-4f);
}

}  // namespace
}  // namespace dash::testing
