/*
 * Guards each call to the ad service with two checks, the slot's destroyed flag and the service's
 * lifetime token, because the driver pointer itself does not own the service.
 */
#include "engine/ads/ad_handle.h"

#include <string>

#include "engine/core/log.h"

namespace dash {

AdHandle::AdHandle(std::shared_ptr<AdSlot> slot, AdDriver& driver, std::weak_ptr<void> driverLife,
                   std::function<void(const AdEvent&)> notify)
    : slot_(std::move(slot)), driver_(&driver), driverLife_(std::move(driverLife)) {
  slot_->notify = std::move(notify);
}

AdDriver* AdHandle::Reach(std::string_view call) const {
  // Destruction is tested first, so it is the reason logged when both apply.
  const char* why = slot_->destroyed        ? "that was destroyed"
                    : driverLife_.expired() ? "whose ad service is gone"
                                            : nullptr;
  if (!why) return driver_;
  LogLine(std::string("ads: ") + std::string(call) + " on " + AdFormatName(slot_->format) +
          " ad '" + slot_->unitId + "' " + why + "; ignored");
  return nullptr;
}

void AdHandle::Load(const AdRequest& request) {
  if (AdDriver* d = Reach("Load")) d->Load(slot_, request);
}

void AdHandle::Show() {
  if (AdDriver* d = Reach("Show")) d->Show(slot_);
}

void AdHandle::Hide() {
  if (AdDriver* d = Reach("Hide")) d->Hide(slot_);
}

void AdHandle::Destroy() {
  // Makes a second call harmless, as when the destructor follows an explicit Destroy.
  if (slot_->destroyed) return;
  if (!driverLife_.expired()) driver_->Destroy(slot_);
  slot_->destroyed = true;
  slot_->loaded = slot_->visible = slot_->showing = false;
  // The slot is shared and may outlive this handle, so its callback is dropped here.
  slot_->notify = nullptr;
}

}  // namespace dash
