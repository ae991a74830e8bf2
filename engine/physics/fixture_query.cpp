/*
 * Gathers the fixtures in an area into a buffer that each Run overwrites.
 */
#include "engine/physics/fixture_query.h"

namespace dash {

const std::vector<b2Fixture*>& FixtureQuery::Run(const b2World& world, const b2AABB& area) {
  found_.clear();
  world.QueryAABB(this, area);
  return found_;
}

bool FixtureQuery::ReportFixture(b2Fixture* fixture) {
  found_.push_back(fixture);
  // False would end the query early.
  return true;
}

}  // namespace dash
