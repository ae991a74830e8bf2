#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad_driver.h"
#include "engine/ads/ad_service.h"
#include "engine/ads/owner_life.h"
#include "engine/ads/slot_rewarded_video_ad.h"

namespace dash {

class AdFrameSystem;
class Runtime;

// A test double for the ad network: nothing happens until the test says so. Loads stay pending
// until CompleteLoads; a shown ad stays up until CloseInterstitial / FinishRewarded. The
// callbacks those cause arrive during the next runtime frame, as they would from a phone. Every
// call the game makes is recorded, with its unit id and request.
class ScriptedAdService : public AdService, private AdDriver {
 public:
  struct Call {
    // "CreateBanner", "CreateInterstitial", "Banner.Load", "Banner.Show", "Banner.Hide",
    // "Banner.Destroy", "Interstitial.Load", "Interstitial.Show", "Interstitial.Destroy",
    // "RewardedVideo.Load", "RewardedVideo.Show".
    std::string name;
    std::string unitId;
    AdRequest request;  // for loads
  };

  explicit ScriptedAdService(Runtime& runtime);
  ~ScriptedAdService() override;
  ScriptedAdService(const ScriptedAdService&) = delete;
  ScriptedAdService& operator=(const ScriptedAdService&) = delete;

  std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  RewardedVideoAd& RewardedVideo() override { return rewarded_; }
  bool IsShowingFullScreen() const override;

  // Answers every pending load, in request order; returns how many there were.
  int CompleteLoads(bool ok, const std::string& reason = "no fill");
  int PendingLoads() const;
  // Closes the interstitial on screen (onClosed). False when none is up.
  bool CloseInterstitial();
  // Ends the rewarded video on screen: onRewarded first when `rewarded`, then onClosed. False
  // when none is up.
  bool FinishRewarded(bool rewarded);
  void SetReward(std::string type, double amount);

  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<Call> CallsNamed(std::string_view name) const;
  void ClearCalls() { calls_.clear(); }
  // Banners loaded and shown right now.
  int VisibleBanners() const;
  // Where the latest banner was asked to go.
  AdPosition LastBannerPosition() const { return lastBannerPosition_; }

 private:
  void Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) override;
  void Show(const std::shared_ptr<AdSlot>& slot) override;
  void Hide(const std::shared_ptr<AdSlot>& slot) override;
  void Destroy(const std::shared_ptr<AdSlot>& slot) override;

  AdDriver& Driver() { return *this; }
  std::shared_ptr<AdSlot> NewSlot(AdFormat format, const std::string& unitId);
  void Record(std::string name, const AdSlot& slot, AdRequest request = {});
  // The full-screen ad of `format` on screen, or null.
  std::shared_ptr<AdSlot> Showing(AdFormat format) const;

  AdFrameSystem& frames_;
  OwnerLife life_;
  SlotRewardedVideoAd rewarded_;
  std::vector<std::weak_ptr<AdSlot>> banners_;
  std::vector<std::weak_ptr<AdSlot>> pending_;
  std::weak_ptr<AdSlot> fullScreen_;
  std::vector<Call> calls_;
  std::string rewardType_ = "coins";
  double rewardAmount_ = 1;
  AdPosition lastBannerPosition_ = AdPosition::Bottom;
};

}  // namespace dash
