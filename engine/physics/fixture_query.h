#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace dash {

// Collects every fixture whose broad-phase box overlaps an area. The buffer is reused, so a
// query in steady state does not allocate.
class FixtureQuery : public b2QueryCallback {
 public:
  const std::vector<b2Fixture*>& Run(const b2World& world, const b2AABB& area);

  bool ReportFixture(b2Fixture* fixture) override;

 private:
  std::vector<b2Fixture*> found_;
};

}  // namespace dash
