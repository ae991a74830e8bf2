/*
 * Simulates an ad network inside the game: loads wait in a list until their delay has passed, and
 * a shown full-screen ad becomes the single card held in card_. The ad objects reach the service
 * through the driver calls, which change the shared slots; the frame system runs Tick, which
 * advances the card and the loads and hands events back through Deliver. Slots are held weakly, so
 * a dropped ad object simply falls out of the lists. Drawing happens separately, in an overlay
 * that reads the same state without changing it.
 */
#include "engine/ads/local_ad_service.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/ad_frame_system.h"
#include "engine/ads/ad_layout.h"
#include "engine/ads/ad_painter.h"
#include "engine/ads/slot_banner_ad.h"
#include "engine/ads/slot_interstitial_ad.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/ui/ui_system.h"
#include "engine/view/render_system.h"

namespace dash {
namespace {
// Sums of float frame times fall just short of round numbers (30 frames of 1/60 s).
constexpr double kTimeSlack = 1e-4;

bool IsFullScreen(AdFormat f) { return f != AdFormat::Banner; }

AdFrameSystem& InstallFrames(Runtime& runtime) {
  // The check has to precede the System call below, because afterwards the frame system exists and
  // the wrong order can no longer be detected.
  if (!runtime.FindSystem<AdFrameSystem>() && runtime.FindSystem<UiSystem>()) {
    LogLine(
        "ads: the ad service was made after the interface system; taps on an ad card will "
        "reach the interface too. Make the ad service before any scene.");
  }
  return runtime.System<AdFrameSystem>();
}
}  // namespace

// rewarded_ takes a watch on life_ while it is being built, so life_ must stay declared before it
// in the class. The tick is registered with a watch as well, since its lambda captures this.
LocalAdService::LocalAdService(Runtime& runtime)
    : runtime_(runtime),
      frames_(InstallFrames(runtime)),
      rewarded_(NewSlot(AdFormat::RewardedVideo, ""), Driver(), life_.Watch()) {
  frames_.AddTick(life_.Watch(), [this] { Tick(); });
}

LocalAdService::~LocalAdService() {
  // First, so the rewarded video's own end does not call back into a half-destroyed service.
  life_.Expire();
}

std::shared_ptr<AdSlot> LocalAdService::NewSlot(AdFormat format, const std::string& unitId) {
  auto slot = std::make_shared<AdSlot>();
  slot->format = format;
  slot->unitId = unitId;
  return slot;
}

std::unique_ptr<BannerAd> LocalAdService::CreateBanner(const std::string& unitId,
                                                       AdPosition position) {
  auto slot = NewSlot(AdFormat::Banner, unitId);
  slot->position = position;
  // Expired entries are swept only when another banner is made; until then VisibleBanners and Draw
  // skip them.
  std::erase_if(banners_, [](const std::weak_ptr<AdSlot>& b) { return b.expired(); });
  banners_.push_back(slot);
  return std::make_unique<SlotBannerAd>(std::move(slot), Driver(), life_.Watch());
}

std::unique_ptr<InterstitialAd> LocalAdService::CreateInterstitial(const std::string& unitId) {
  return std::make_unique<SlotInterstitialAd>(NewSlot(AdFormat::Interstitial, unitId), Driver(),
                                              life_.Watch());
}

bool LocalAdService::SetLoadDelay(float seconds) {
  // The finite test is needed for NaN, which would pass the comparison with zero. Zero itself is
  // accepted and means the load ends on the first tick of a later frame.
  if (!std::isfinite(seconds) || seconds < 0) return false;
  loadDelay_ = seconds;
  return true;
}

bool LocalAdService::SetRewardedSeconds(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return false;
  rewardedSeconds_ = seconds;
  return true;
}

void LocalAdService::SetReward(std::string type, double amount) {
  rewardType_ = std::move(type);
  rewardAmount_ = amount;
}

void LocalAdService::Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) {
  slot->request = request;
  lastRequest_ = request;
  slot->loading = true;
  // A second load before the first is done replaces it: one answer per slot.
  std::erase_if(loads_, [&](const PendingLoad& p) { return p.slot.lock() == slot; });
  loads_.push_back({slot, runtime_.frameCount(), loadDelay_});
}

void LocalAdService::Show(const std::shared_ptr<AdSlot>& slot) {
  if (!IsFullScreen(slot->format)) {
    slot->visible = true;
    EnsureOverlay();
    return;
  }
  if (slot->showing) return;
  if (!slot->loaded) {
    LogLine(std::string("ads: ") + AdFormatName(slot->format) +
            " ad shown before it loaded; ignored");
    return;
  }
  // Asks LiveCard rather than card_, so a leftover card whose ad has been destroyed does not block
  // the next one.
  if (LiveCard()) {
    LogLine(std::string("ads: ") + AdFormatName(slot->format) +
            " ad shown while another ad covers the view; ignored");
    return;
  }
  slot->loaded = false;  // each load shows once
  slot->showing = true;
  bool rewarded = slot->format == AdFormat::RewardedVideo;
  // Duration and reward are copied into the card, so the setters cannot change an ad that is
  // already up.
  card_ = Card{.slot = slot,
               .format = slot->format,
               .shownFrame = runtime_.frameCount(),
               .duration = rewarded ? rewardedSeconds_ : 0.0f,
               .rewardType = rewardType_,
               .rewardAmount = rewardAmount_};
  EnsureOverlay();
  frames_.Deliver(slot, {rewarded ? AdEventKind::Started : AdEventKind::Opened, {}, 0});
}

void LocalAdService::Hide(const std::shared_ptr<AdSlot>& slot) { slot->visible = false; }

void LocalAdService::Destroy(const std::shared_ptr<AdSlot>& slot) {
  // Dropping the card here sends no Closed event, unlike a tap on the close control.
  if (card_ && card_->slot.lock() == slot) card_.reset();
  std::erase_if(loads_, [&](const PendingLoad& p) { return p.slot.lock() == slot; });
}

// card_ can outlast its ad until the next tick, so the other methods ask here whether it still
// counts. The pointer leads into card_ and is valid only until that is reset or replaced.
const LocalAdService::Card* LocalAdService::LiveCard() const {
  if (!card_) return nullptr;
  auto slot = card_->slot.lock();
  return slot && !slot->destroyed && slot->showing ? &*card_ : nullptr;
}

bool LocalAdService::IsShowingFullScreen() const { return LiveCard() != nullptr; }

void LocalAdService::Tick() {
  TickCard();
  TickLoads();
}

void LocalAdService::TickCard() {
  if (!LiveCard()) {
    card_.reset();
    return;
  }
  Card& card = *card_;
  std::shared_ptr<AdSlot> slot = card.slot.lock();
  // The frame of the Show is skipped, because its delta covers time before the card was up. With
  // frames of 0.25 s, a 5 s countdown ends on the 20th later frame.
  if (runtime_.frameCount() != card.shownFrame) {
    card.elapsed += runtime_.time().unscaledDeltaTime;
    // The rewarded flag limits this to one event per show. The card then stays up until it is
    // closed.
    if (card.format == AdFormat::RewardedVideo && !card.rewarded &&
        card.elapsed + kTimeSlack >= card.duration) {
      card.rewarded = true;
      frames_.Deliver(slot, {AdEventKind::Rewarded, card.rewardType, card.rewardAmount});
    }
  }

  // A click: pressed and released on the close control. The card swallows every press.
  Input& input = runtime_.input();
  // The press must begin on the control as well, so sliding onto it before letting go does not
  // close the card. Handling the press before the release lets a tap that falls within one frame
  // work.
  if (input.GetMouseButtonDown(0)) card.closePressed = OnCloseControl(input.pointerDownPosition());
  bool close = false;
  if (input.GetMouseButtonUp(0)) {
    close = card.closePressed && OnCloseControl(input.pointerUpPosition());
    card.closePressed = false;
  }
  // Must follow the reads above, and runs on every tick with a live card, including the one that
  // closes it.
  input.ConsumePointer();
  if (!close) return;
  // State is cleared before the event goes out, so a Closed callback finds the screen free and may
  // show another ad. The card reference points into card_ and must not be used after the reset.
  slot->showing = false;
  card_.reset();
  frames_.Deliver(slot, {AdEventKind::Closed, {}, 0});
}

void LocalAdService::TickLoads() {
  const uint64_t frame = runtime_.frameCount();
  const float dt = runtime_.time().unscaledDeltaTime;
  // Finished slots are collected first and answered after the sweep, so nothing set off by Deliver
  // can alter loads_ while erase_if walks it.
  std::vector<std::shared_ptr<AdSlot>> done;
  std::erase_if(loads_, [&](PendingLoad& p) {
    auto slot = p.slot.lock();
    if (!slot || slot->destroyed) return true;
    // With a delay of 0.5 s and frames of 0.25 s, a load requested in frame 10 reaches 0.25 in
    // frame 11 and finishes in frame 12.
    if (p.requestedFrame == frame) return false;  // never in the frame of the request
    p.elapsed += dt;
    if (p.elapsed + kTimeSlack < p.delay) return false;
    done.push_back(std::move(slot));
    return true;
  });
  for (auto& slot : done) {
    // A missing unit id is reported ahead of the forced failure. The loaded flag is not set here
    // but in AdSlot::Receive.
    if (slot->unitId.empty()) {
      frames_.Deliver(slot, {AdEventKind::FailedToLoad, "missing ad unit id", 0});
    } else if (failLoads_) {
      frames_.Deliver(slot, {AdEventKind::FailedToLoad, kNoFill, 0});
    } else {
      frames_.Deliver(slot, {AdEventKind::Loaded, {}, 0});
    }
  }
}

bool LocalAdService::OnCloseControl(Vec2 p) const {
  const Input& input = runtime_.input();
  float w = static_cast<float>(input.screenWidth()), h = static_cast<float>(input.screenHeight());
  Rect r = LayoutAdCard(w, h).closeControl;
  // The layout counts from the top, so the pointer is flipped first: in a view 600 high, an input
  // y of 580 becomes 20. CloseControlPosition flips the other way.
  float y = h - p.y;  // input counts from the bottom
  return p.x >= r.x && p.x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

Vec2 LocalAdService::CloseControlPosition() const {
  const Input& input = runtime_.input();
  float w = static_cast<float>(input.screenWidth()), h = static_cast<float>(input.screenHeight());
  Rect r = LayoutAdCard(w, h).closeControl;
  return {r.x + r.w / 2, h - (r.y + r.h / 2)};
}

float LocalAdService::RewardedSecondsLeft() const {
  const Card* card = LiveCard();
  if (!card || card->format != AdFormat::RewardedVideo) return 0;
  // Elapsed time keeps growing after the countdown ends, hence the floor at zero.
  return static_cast<float>(std::max(0.0, card->duration - card->elapsed));
}

int LocalAdService::VisibleBanners() const {
  int n = 0;
  for (const auto& weak : banners_) {
    auto b = weak.lock();
    // Keep this test the same as the one in Draw, or the count will not match what is drawn.
    if (b && !b->destroyed && b->visible && b->loaded) ++n;
  }
  return n;
}

void LocalAdService::EnsureOverlay() {
  if (overlayAdded_) return;
  overlayAdded_ = true;
  // The interface's overlay must come first for the ads to draw over it.
  runtime_.System<UiSystem>();
  // The overlay stays registered after the service is gone, so it checks the watch before touching
  // this.
  runtime_.System<RenderSystem>().AddOverlay([life = life_.Watch(), this](RenderBackend& b) {
    if (auto alive = life.lock()) Draw(b);
  });
}

void LocalAdService::Draw(RenderBackend& backend) const {
  Viewport v = backend.View();
  float w = static_cast<float>(v.w), h = static_cast<float>(v.h);
  for (const auto& weak : banners_) {
    auto b = weak.lock();
    if (b && !b->destroyed && b->visible && b->loaded) {
      AdPainter::DrawBanner(backend, LayoutBannerStrip(b->position, w, h), b->position);
    }
  }
  const Card* card = LiveCard();
  if (!card) return;
  AdCardView view;
  view.message = houseAd_;
  if (card->format == AdFormat::RewardedVideo) {
    float left = RewardedSecondsLeft();
    view.title = "Rewarded video";
    // A zero duration would divide by zero, so it shows an empty bar instead.
    view.progress = card->duration > 0 ? left / card->duration : 0;
    view.closeReady = card->rewarded;
    // Rounding up keeps a started second on display: 4.2 s left reads 5. The slack stops float
    // error from adding one, so 3.00005 reads 3, not 4.
    view.status =
        card->rewarded
            ? "Reward earned"
            : "Reward in " + std::to_string(static_cast<int>(std::ceil(left - kTimeSlack))) + " s";
  } else {
    view.title = "Advertisement";
  }
  AdPainter::DrawCard(backend, LayoutAdCard(w, h), view);
}

}  // namespace dash
