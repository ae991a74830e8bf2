#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_driver.h"
#include "engine/ads/ad_service.h"
#include "engine/ads/owner_life.h"
#include "engine/ads/slot_rewarded_video_ad.h"
#include "engine/core/vec.h"

namespace dash {

class AdFrameSystem;
class RenderBackend;
class Runtime;

// Stands in for the phone's ad network on the desktop: loads finish after a short delay, and
// the ads are drawn by the game itself so the player sees where they would be.
//
// All timing is in unscaled seconds, so a paused game (time scale 0) still gets its ads. While a
// card covers the view, the pointer's presses and releases are taken from the input before the
// interface and the game see them; a tap on the card's close control closes it. Layout for taps
// follows the input's screen size, so everything works headless with nothing drawn.
//
// The ads draw over the interface: the overlay is added on the first Show, after making sure the
// interface system (and so its overlay) exists. GUI hooks still draw on top of everything.
//
// Make it before the interface system, as the host does (a log line warns otherwise), and keep
// it no longer than its runtime; the game's ad objects may outlive it and then do nothing.
class LocalAdService : public AdService, private AdDriver {
 public:
  static constexpr float kDefaultLoadDelay = 0.5f;
  static constexpr float kDefaultRewardedSeconds = 5;
  static constexpr const char* kNoFill = "no fill";

  explicit LocalAdService(Runtime& runtime);
  ~LocalAdService() override;
  LocalAdService(const LocalAdService&) = delete;
  LocalAdService& operator=(const LocalAdService&) = delete;

  std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  RewardedVideoAd& RewardedVideo() override { return rewarded_; }
  bool IsShowingFullScreen() const override;

  // Setters refuse negative or non-finite values (false, nothing changed). They apply to loads
  // and shows that start afterwards.
  bool SetLoadDelay(float seconds);
  bool SetRewardedSeconds(float seconds);
  // Loads that finish from now on fail with "no fill".
  void SetFailLoads(bool fail) { failLoads_ = fail; }
  void SetReward(std::string type, double amount);
  // The line in the middle of every card (the game's own house ad).
  void SetHouseAdText(std::string text) { houseAd_ = std::move(text); }

  // Centre of the card's close control in input pixels (origin bottom-left).
  Vec2 CloseControlPosition() const;
  // Seconds left on the rewarded video's countdown; 0 when none is running.
  float RewardedSecondsLeft() const;
  // Banners loaded and shown right now.
  int VisibleBanners() const;
  // The latest request of any ad, as the game sent it.
  const AdRequest& LastRequest() const { return lastRequest_; }

  // Draws the shown banners, then the card (the overlay calls it).
  void Draw(RenderBackend& backend) const;

 private:
  struct PendingLoad {
    std::weak_ptr<AdSlot> slot;
    uint64_t requestedFrame;
    float delay;
    double elapsed = 0;
  };
  struct Card {
    std::weak_ptr<AdSlot> slot;
    AdFormat format;
    uint64_t shownFrame;
    float duration;  // of the countdown; 0 for an interstitial
    std::string rewardType;
    double rewardAmount;
    double elapsed = 0;
    bool rewarded = false;
    bool closePressed = false;
  };

  void Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) override;
  void Show(const std::shared_ptr<AdSlot>& slot) override;
  void Hide(const std::shared_ptr<AdSlot>& slot) override;
  void Destroy(const std::shared_ptr<AdSlot>& slot) override;

  AdDriver& Driver() { return *this; }
  std::shared_ptr<AdSlot> NewSlot(AdFormat format, const std::string& unitId);
  void Tick();
  void TickCard();
  void TickLoads();
  bool OnCloseControl(Vec2 inputPixels) const;
  void EnsureOverlay();
  const Card* LiveCard() const;

  Runtime& runtime_;
  AdFrameSystem& frames_;
  OwnerLife life_;
  SlotRewardedVideoAd rewarded_;
  std::vector<std::weak_ptr<AdSlot>> banners_;
  std::vector<PendingLoad> loads_;
  std::optional<Card> card_;
  AdRequest lastRequest_;
  float loadDelay_ = kDefaultLoadDelay;
  float rewardedSeconds_ = kDefaultRewardedSeconds;
  bool failLoads_ = false;
  std::string rewardType_ = "coins";
  double rewardAmount_ = 1;
  std::string houseAd_ = "Thanks for playing!\nOn a phone, an ad shows here.";
  bool overlayAdded_ = false;
};

}  // namespace dash
