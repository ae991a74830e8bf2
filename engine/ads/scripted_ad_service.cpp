/*
 * An ad service driven by explicit calls instead of time. It records the create, load, show, hide
 * and destroy calls it receives, and leaves loads pending until CompleteLoads answers them. A
 * loaded full-screen ad that is shown stays up until CloseInterstitial or FinishRewarded ends it,
 * or until it is destroyed. Events travel through the frame system to the slots, whose flags carry
 * the state between these steps, so a load must be completed and its event received before Show
 * has an effect.
 */
#include "engine/ads/scripted_ad_service.h"

#include <algorithm>

#include "engine/ads/ad_frame_system.h"
#include "engine/ads/slot_banner_ad.h"
#include "engine/ads/slot_interstitial_ad.h"
#include "engine/core/runtime.h"

namespace dash {
namespace {
std::string Prefix(AdFormat f) {
  return f == AdFormat::Banner         ? "Banner."
         : f == AdFormat::Interstitial ? "Interstitial."
                                       : "RewardedVideo.";
}
}  // namespace

ScriptedAdService::ScriptedAdService(Runtime& runtime)
    : frames_(runtime.System<AdFrameSystem>()),
      rewarded_(NewSlot(AdFormat::RewardedVideo, ""), Driver(), life_.Watch()) {}

ScriptedAdService::~ScriptedAdService() { life_.Expire(); }

std::shared_ptr<AdSlot> ScriptedAdService::NewSlot(AdFormat format, const std::string& unitId) {
  auto slot = std::make_shared<AdSlot>();
  slot->format = format;
  slot->unitId = unitId;
  return slot;
}

// The unit id is copied at the time of the call, so the record stays readable after the slot has
// gone.
void ScriptedAdService::Record(std::string name, const AdSlot& slot, AdRequest request) {
  calls_.push_back({std::move(name), slot.unitId, std::move(request)});
}

std::unique_ptr<BannerAd> ScriptedAdService::CreateBanner(const std::string& unitId,
                                                          AdPosition position) {
  auto slot = NewSlot(AdFormat::Banner, unitId);
  slot->position = position;
  lastBannerPosition_ = position;
  Record("CreateBanner", *slot);
  std::erase_if(banners_, [](const std::weak_ptr<AdSlot>& b) { return b.expired(); });
  banners_.push_back(slot);
  return std::make_unique<SlotBannerAd>(std::move(slot), Driver(), life_.Watch());
}

std::unique_ptr<InterstitialAd> ScriptedAdService::CreateInterstitial(const std::string& unitId) {
  auto slot = NewSlot(AdFormat::Interstitial, unitId);
  Record("CreateInterstitial", *slot);
  return std::make_unique<SlotInterstitialAd>(std::move(slot), Driver(), life_.Watch());
}

void ScriptedAdService::Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) {
  Record(Prefix(slot->format) + "Load", *slot, request);
  slot->request = request;
  slot->loading = true;
  // A slot is queued once however often it loads: a second call replaces the request and adds a
  // record, but the slot still gets one answer.
  bool queued = std::any_of(pending_.begin(), pending_.end(),
                            [&](const std::weak_ptr<AdSlot>& p) { return p.lock() == slot; });
  if (!queued) pending_.push_back(slot);
}

void ScriptedAdService::Show(const std::shared_ptr<AdSlot>& slot) {
  // Recording comes before the checks below, so a show that is then ignored appears in the calls
  // too.
  Record(Prefix(slot->format) + "Show", *slot);
  if (slot->format == AdFormat::Banner) {
    slot->visible = true;
    return;
  }
  // The same rules as a phone: a loaded ad shows once, and one at a time.
  if (!slot->loaded || slot->showing || IsShowingFullScreen()) return;
  slot->loaded = false;
  slot->showing = true;
  // Held weakly, so if the game drops its ad without closing it, the screen counts as free once
  // the slot is gone.
  fullScreen_ = slot;
  bool rewarded = slot->format == AdFormat::RewardedVideo;
  frames_.Deliver(slot, {rewarded ? AdEventKind::Started : AdEventKind::Opened, {}, 0});
}

void ScriptedAdService::Hide(const std::shared_ptr<AdSlot>& slot) {
  Record(Prefix(slot->format) + "Hide", *slot);
  slot->visible = false;
}

void ScriptedAdService::Destroy(const std::shared_ptr<AdSlot>& slot) {
  Record(Prefix(slot->format) + "Destroy", *slot);
  if (fullScreen_.lock() == slot) fullScreen_.reset();
}

int ScriptedAdService::CompleteLoads(bool ok, const std::string& reason) {
  std::vector<std::weak_ptr<AdSlot>> answering;
  // Swapping empties the queue before any event goes out, so a load requested in response waits
  // for the next call instead of being answered in this loop.
  answering.swap(pending_);
  int n = 0;
  for (const auto& weak : answering) {
    auto slot = weak.lock();
    // Dropped and destroyed slots get no answer and are not counted: three queued with one
    // destroyed returns 2.
    if (!slot || slot->destroyed) continue;
    frames_.Deliver(slot, ok ? AdEvent{AdEventKind::Loaded, {}, 0}
                             : AdEvent{AdEventKind::FailedToLoad, reason, 0});
    ++n;
  }
  return n;
}

int ScriptedAdService::PendingLoads() const {
  // Applies the same filter as CompleteLoads, so this is the number that call would return now.
  return static_cast<int>(std::count_if(pending_.begin(), pending_.end(), [](const auto& weak) {
    auto slot = weak.lock();
    return slot && !slot->destroyed;
  }));
}

std::shared_ptr<AdSlot> ScriptedAdService::Showing(AdFormat format) const {
  auto slot = fullScreen_.lock();
  // The result is null unless the ad that is up has this format, which lets callers use it both as
  // a test and to get the slot.
  return slot && !slot->destroyed && slot->showing && slot->format == format ? slot : nullptr;
}

bool ScriptedAdService::IsShowingFullScreen() const {
  return Showing(AdFormat::Interstitial) || Showing(AdFormat::RewardedVideo);
}

bool ScriptedAdService::CloseInterstitial() {
  auto slot = Showing(AdFormat::Interstitial);
  if (!slot) return false;
  // Cleared before delivery, so a callback for Closed can already show the next ad.
  slot->showing = false;
  fullScreen_.reset();
  frames_.Deliver(slot, {AdEventKind::Closed, {}, 0});
  return true;
}

bool ScriptedAdService::FinishRewarded(bool rewarded) {
  auto slot = Showing(AdFormat::RewardedVideo);
  if (!slot) return false;
  slot->showing = false;
  fullScreen_.reset();
  // The reward must be delivered ahead of Closed, the order RewardedVideoAd promises. Passing
  // false sends Closed alone, as when the player leaves early.
  if (rewarded) frames_.Deliver(slot, {AdEventKind::Rewarded, rewardType_, rewardAmount_});
  frames_.Deliver(slot, {AdEventKind::Closed, {}, 0});
  return true;
}

void ScriptedAdService::SetReward(std::string type, double amount) {
  rewardType_ = std::move(type);
  rewardAmount_ = amount;
}

std::vector<ScriptedAdService::Call> ScriptedAdService::CallsNamed(std::string_view name) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    // Names match in full, prefix included, as in "Banner.Load"; the copies keep the order of the
    // calls.
    if (c.name == name) out.push_back(c);
  }
  return out;
}

int ScriptedAdService::VisibleBanners() const {
  int n = 0;
  for (const auto& weak : banners_) {
    auto b = weak.lock();
    // A banner may be shown before it has loaded, so the visible flag alone is not enough to count
    // it.
    if (b && !b->destroyed && b->visible && b->loaded) ++n;
  }
  return n;
}

}  // namespace dash
