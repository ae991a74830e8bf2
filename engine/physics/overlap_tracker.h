#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace dash {

// Remembers which collider pairs overlapped at the last pass, so that an overlap produces one
// begin when it starts and none while it lasts. Buffers are reused between passes.
class OverlapTracker {
 public:
  // Collider id values, smaller first.
  using Pair = std::pair<std::uint64_t, std::uint64_t>;

  void BeginPass() { current_.clear(); }
  // A pair may be added twice (two triggers find each other); it counts once.
  void Add(std::uint64_t a, std::uint64_t b);
  // Appends to `started`, in ascending order, the pairs of this pass that were not overlapping
  // at the previous one; this pass becomes the previous one.
  void EndPass(std::vector<Pair>& started);

  // Drops every remembered pair with this collider, so it begins afresh when it comes back
  // (after being disabled or removed).
  void Forget(std::uint64_t collider);

 private:
  std::vector<Pair> previous_;
  std::vector<Pair> current_;
};

}  // namespace dash
