/*
 * Runs the ticks of living owners, then delivers queued events, holding both owners and slots
 * weakly so that neither is kept alive by waiting here.
 */
#include "engine/ads/ad_frame_system.h"

#include <algorithm>

namespace dash {

AdFrameSystem::AdFrameSystem(Runtime& /*runtime*/) {}

void AdFrameSystem::AddTick(std::weak_ptr<void> owner, std::function<void()> tick) {
  ticks_.push_back({std::move(owner), std::move(tick)});
}

void AdFrameSystem::Deliver(const std::shared_ptr<AdSlot>& slot, AdEvent event) {
  queue_.push_back({slot, std::move(event)});
}

void AdFrameSystem::PreUpdate() {
  std::erase_if(ticks_, [](const Tick& t) { return t.owner.expired(); });
  // By index: a tick may create another service, which adds a tick.
  for (size_t i = 0; i < ticks_.size(); ++i) {
    // Holds the owner through its own tick; an earlier tick may have released it.
    auto alive = ticks_[i].owner.lock();
    if (!alive) continue;
    // Copied because a tick added during the call can reallocate the vector.
    auto run = ticks_[i].run;
    run();
  }

  delivering_.clear();
  delivering_.swap(queue_);
  for (Queued& q : delivering_) {
    if (auto slot = q.slot.lock()) slot->Receive(q.event);
  }
  delivering_.clear();
}

}  // namespace dash
