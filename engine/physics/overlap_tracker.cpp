/*
 * Turns each pass's overlapping pairs into begins by sorting them and subtracting those of the
 * pass before.
 */
#include "engine/physics/overlap_tracker.h"

#include <algorithm>
#include <iterator>

namespace dash {

void OverlapTracker::Add(std::uint64_t a, std::uint64_t b) {
  current_.push_back(a < b ? Pair{a, b} : Pair{b, a});
}

void OverlapTracker::EndPass(std::vector<Pair>& started) {
  // Both unique and set_difference need sorted input: current {1-2, 1-3} against previous {1-2}
  // leaves 1-3 as started.
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
  std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                      std::back_inserter(started));
  previous_.swap(current_);
}

void OverlapTracker::Forget(std::uint64_t collider) {
  std::erase_if(previous_,
                [collider](const Pair& p) { return p.first == collider || p.second == collider; });
}

}  // namespace dash
