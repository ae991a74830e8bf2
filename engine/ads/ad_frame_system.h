#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ads/ad_slot.h"
#include "engine/core/runtime_system.h"

namespace dash {

class Runtime;

// Where ad services do their work in the frame: in PreUpdate, after input is read and before the
// update hooks. First each service's tick runs (timers, taps on the ad card), then the events
// queued so far reach the game. An event raised while events are being delivered waits for the
// next frame, so no callback ever runs inside the game call that caused it.
//
// Install it before the interface system (the host makes its ad service before any scene) so
// its tick sees a tap on the ad card before the interface does and can take it away.
class AdFrameSystem : public RuntimeSystem {
 public:
  explicit AdFrameSystem(Runtime& runtime);

  // `tick` runs every frame while `owner` lives.
  void AddTick(std::weak_ptr<void> owner, std::function<void()> tick);
  // Queues `event` for `slot`; dropped if the slot is destroyed before delivery.
  void Deliver(const std::shared_ptr<AdSlot>& slot, AdEvent event);
  size_t PendingEvents() const { return queue_.size(); }

  void PreUpdate() override;

 private:
  struct Tick {
    std::weak_ptr<void> owner;
    std::function<void()> run;
  };
  struct Queued {
    std::weak_ptr<AdSlot> slot;
    AdEvent event;
  };

  std::vector<Tick> ticks_;
  std::vector<Queued> queue_;
  std::vector<Queued> delivering_;
};

}  // namespace dash
