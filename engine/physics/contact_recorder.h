#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace dash {

// Notes which solid fixture pairs started touching. It only records: nothing may change the
// world while Box2D is inside a callback, so the events go out after the step.
class ContactRecorder : public b2ContactListener {
 public:
  // Collider slots, as stored in the fixtures' user data.
  using SlotPair = std::pair<std::uint32_t, std::uint32_t>;

  void BeginContact(b2Contact* contact) override;

  void Clear() { began_.clear(); }
  const std::vector<SlotPair>& Began() const { return began_; }

 private:
  std::vector<SlotPair> began_;
};

}  // namespace dash
