/*
 * Runs the local ad service inside a real runtime, one fixed 1/60 s frame at a time, and checks
 * when callbacks arrive, what the screen shows and who gets the input. Each test builds its own
 * AdsWorld, makes ads through the service, hooks them to the log, then steps frames or queues
 * taps. Delays are checked as exact frame numbers, so 0.5 s means 30 frames. Show and Load take
 * effect at once in the service's state, while their callbacks come in a later frame, and most
 * tests lean on that split.
 */
#include "engine/ads/local_ad_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/surface_render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/view/render_system.h"
#include "tests/engine/ads/ad_test_support.h"

namespace dash::test {
namespace {

constexpr Vec2 kScreenCentre{640, 360};

// A runtime with the local ad service installed first, as the host does.
struct AdsWorld {
  // Declared first because the service and the log are built from it, and so that it is destroyed
  // after them.
  Runtime rt;
  std::shared_ptr<LocalAdService> ads;
  AdLog log{rt};

  AdsWorld() {
    rt.input().SetScreenSize(1280, 720);
    ads = std::make_shared<LocalAdService>(rt);
    rt.SetService<AdService>(ads);
  }
  void Frames(int n) { rt.Step(n, kDt); }
  // Runs frames until `event` arrives once more; false if it never does.
  bool RunUntil(const std::string& event, int limit = 2000) {
    // Counting from the current total lets a test wait for the same event twice. The log is
    // shared, so an event from another watched ad also ends the wait. The default limit of 2000
    // frames is about 33 s, well past the 5 s countdown.
    const int before = log.Count(event);
    for (int i = 0; i < limit && log.Count(event) == before; ++i) Frames(1);
    return log.Count(event) > before;
  }
  void Tap(Vec2 at) {
    rt.input().QueueTap(at);
    Frames(2);
  }
  std::unique_ptr<InterstitialAd> LoadedInterstitial() {
    auto ad = ads->CreateInterstitial("unit-interstitial");
    // Watching comes before Load, because the wait below can only end through the log.
    log.Watch(*ad);
    ad->Load({});
    EXPECT_TRUE(RunUntil("loaded"));
    return ad;
  }
  RewardedVideoAd& LoadedRewarded() {
    RewardedVideoAd& video = ads->RewardedVideo();
    // The service hands out this ad by reference. Watching it again replaces the handlers, so
    // events are not logged twice.
    log.Watch(video);
    video.Load({}, "unit-rewarded");
    EXPECT_TRUE(RunUntil("loaded"));
    return video;
  }
};

// Counts the raw pointer presses the game's own code gets.
class PointerProbe : public Behaviour {
 public:
  int downs = 0, ups = 0;
  void Update() override {
    downs += runtime().input().GetMouseButtonDown(0);
    ups += runtime().input().GetMouseButtonUp(0);
  }
};

// Keeps the log lines written during its life.
struct LogCapture {
  std::vector<std::string> lines;
  LogSink previous;
  LogCapture() {
    // The new sink takes the place of the old one and points at this object, so captures must end
    // in the reverse order of their making and must not be moved.
    previous = SetLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~LogCapture() { SetLogSink(previous); }
  bool Has(std::string_view part) const {
    for (const auto& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

TEST(LocalAdLoads, AnswerInALaterFrameAfterTheDelayInUnscaledTime) {
  struct Case {
    const char* name;
    bool fail;
    float timeScale;
    float delay;
    uint64_t frame;  // 60 frames a second
    std::string event;
  };
  // With no frame run before Load, the expected frame is delay times 60: 0.5 s gives 30 and 2 s
  // gives 120. A zero delay gives frame 1, and a time scale of 0 changes nothing.
  const Case cases[] = {
      {"success", false, 1, 0.5f, 30, "loaded"},
      {"failure", true, 1, 0.5f, 30, "failed:no fill"},
      {"paused game", false, 0, 0.5f, 30, "loaded"},
      {"no delay still waits a frame", false, 1, 0, 1, "loaded"},
      {"longer delay", false, 1, 2, 120, "loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    w.rt.time().timeScale = c.timeScale;
    w.ads->SetFailLoads(c.fail);
    ASSERT_TRUE(w.ads->SetLoadDelay(c.delay));
    auto ad = w.ads->CreateInterstitial("unit");
    w.log.Watch(*ad);
    ad->Load({});
    EXPECT_TRUE(w.log.events.empty()) << "answered inside Load";
    EXPECT_FALSE(ad->IsLoaded());
    ASSERT_TRUE(w.RunUntil(c.event));
    EXPECT_EQ(w.log.FrameOf(c.event), c.frame);
    EXPECT_EQ(w.log.events.size(), 1u);
    EXPECT_EQ(ad->IsLoaded(), !c.fail);
    // Another full second of frames would expose a repeated answer.
    w.Frames(60);
    EXPECT_EQ(w.log.events.size(), 1u) << "answered twice";
  }
}

TEST(LocalAdLoads, ALoadStartedFromACallbackAnswersInALaterFrame) {
  AdsWorld w;
  // With no delay, the first answer comes in frame 1 and the load it starts must wait for frame 2.
  // An answer in the same frame would mean that the queue also served entries added while it was
  // being delivered.
  w.ads->SetLoadDelay(0);
  auto first = w.ads->CreateInterstitial("first");
  auto second = w.ads->CreateInterstitial("second");
  uint64_t firstFrame = 0, secondFrame = 0;
  first->onLoaded = [&] {
    firstFrame = w.rt.frameCount();
    second->Load({});
  };
  second->onLoaded = [&] { secondFrame = w.rt.frameCount(); };
  first->Load({});
  w.Frames(3);
  ASSERT_NE(firstFrame, 0u);
  EXPECT_EQ(secondFrame, firstFrame + 1);
}

TEST(LocalAdLoads, ALoadWithoutAUnitIdFails) {
  AdsWorld w;
  auto banner = w.ads->CreateBanner("", AdPosition::Bottom);
  w.log.Watch(*banner);
  banner->Load({});
  EXPECT_TRUE(w.RunUntil("failed:missing ad unit id"));
  EXPECT_FALSE(banner->IsLoaded());
}

TEST(LocalAdLoads, SettersRefuseNonsenseAndKeepTheirValue) {
  AdsWorld w;
  for (float bad : {-1.0f, NAN, INFINITY}) {
    EXPECT_FALSE(w.ads->SetLoadDelay(bad)) << bad;
    EXPECT_FALSE(w.ads->SetRewardedSeconds(bad)) << bad;
  }
  auto ad = w.ads->CreateInterstitial("unit");
  w.log.Watch(*ad);
  ad->Load({});
  ASSERT_TRUE(w.RunUntil("loaded"));
  // Frame 30 is the default delay of 0.5 s, which shows that the refused values did not replace
  // it.
  EXPECT_EQ(w.log.FrameOf("loaded"), 30u);
}

TEST(LocalAdLoads, TheServiceKeepsTheRequestExtras) {
  AdsWorld w;
  auto ad = w.ads->CreateInterstitial("unit");
  ad->Load(AdRequest{}.AddExtra("max_ad_content_rating", "T").AddExtra("npa", "1"));
  // Read without running a frame: the request is kept when Load is called, not when it is
  // answered.
  ASSERT_NE(w.ads->LastRequest().FindExtra("npa"), nullptr);
  EXPECT_EQ(*w.ads->LastRequest().FindExtra("npa"), "1");
  EXPECT_EQ(*w.ads->LastRequest().FindExtra("max_ad_content_rating"), "T");
}

TEST(LocalInterstitial, OpensNextFrameAndClosesOnceOnATapOnItsCloseControl) {
  AdsWorld w;
  auto ad = w.LoadedInterstitial();
  ad->Show();
  EXPECT_EQ(w.log.Count("opened"), 0) << "opened inside Show";
  EXPECT_TRUE(w.ads->IsShowingFullScreen());
  EXPECT_FALSE(ad->IsLoaded()) << "a load shows once";
  w.Frames(1);
  EXPECT_EQ(w.log.Count("opened"), 1);

  w.Tap(kScreenCentre);
  EXPECT_TRUE(w.ads->IsShowingFullScreen()) << "only the close control closes it";
  EXPECT_EQ(w.log.Count("closed"), 0);

  w.Tap(w.ads->CloseControlPosition());
  EXPECT_EQ(w.log.Count("closed"), 1);
  EXPECT_FALSE(w.ads->IsShowingFullScreen());
  // The card is gone, so this tap must not produce a second closed event. The Show after it has no
  // load left to use.
  w.Tap(w.ads->CloseControlPosition());
  ad->Show();
  w.Frames(30);
  EXPECT_EQ(w.log.Count("closed"), 1);
  EXPECT_EQ(w.log.Count("opened"), 1) << "shown twice from one load";
}

TEST(LocalInterstitial, TheCloseControlWorksAtAnyScreenSize) {
  struct Size {
    int w, h;
  };
  for (Size size : {Size{640, 360}, Size{2400, 1080}, Size{1080, 1920}, Size{64, 36}}) {
    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
    AdsWorld w;
    w.rt.input().SetScreenSize(size.w, size.h);
    auto ad = w.LoadedInterstitial();
    ad->Show();
    Vec2 close = w.ads->CloseControlPosition();
    // The layout keeps the control in the right half, so moving left by half the width stays on
    // the screen but misses the control. At 64x36 the shift is 32 pixels.
    w.Tap({close.x - static_cast<float>(size.w) / 2, close.y});  // same height, further left
    EXPECT_TRUE(w.ads->IsShowingFullScreen());
    w.Tap(close);
    EXPECT_FALSE(w.ads->IsShowingFullScreen());
  }
}

TEST(LocalInterstitial, APressThatSlidesOntoTheCloseControlDoesNotClose) {
  AdsWorld w;
  auto ad = w.LoadedInterstitial();
  ad->Show();
  // The press and the release go in separate frames and at different points. A release on the
  // control is not enough; the press has to start there too.
  w.rt.input().QueuePointerDown(kScreenCentre);
  w.Frames(1);
  w.rt.input().QueuePointerUp(w.ads->CloseControlPosition());
  w.Frames(1);
  EXPECT_TRUE(w.ads->IsShowingFullScreen());
}

TEST(LocalInterstitial, ShowBeforeTheLoadDoesNothingAndSaysWhy) {
  AdsWorld w;
  LogCapture capture;
  auto ad = w.ads->CreateInterstitial("unit");
  w.log.Watch(*ad);
  ad->Show();
  ad->Load({});
  ad->Show();
  // Ten frames are fewer than the 30 a load takes, so both Show calls, before and after Load, meet
  // an ad that is not loaded.
  w.Frames(10);
  EXPECT_FALSE(w.ads->IsShowingFullScreen());
  EXPECT_EQ(w.log.Count("opened"), 0);
  EXPECT_TRUE(capture.Has("shown before it loaded"));
}

TEST(LocalInterstitial, OnlyOneCardAtATime) {
  AdsWorld w;
  auto first = w.LoadedInterstitial();
  auto second = w.ads->CreateInterstitial("other");
  second->Load({});
  // Forty frames carry the second ad past its 30-frame load, so its Show is refused because of the
  // first card and not for want of a load.
  w.Frames(40);
  ASSERT_TRUE(second->IsLoaded());
  first->Show();
  second->Show();
  w.Frames(1);
  EXPECT_EQ(w.log.Count("opened"), 1);
  EXPECT_TRUE(second->IsLoaded()) << "the refused show must not use up its load";
}

TEST(LocalAdCard, KeepsPressesFromTheInterfaceAndTheGame) {
  AdsWorld w;
  int clicks = 0;
  GameObject& canvas = w.rt.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  GameObject& button = w.rt.CreateObject("button", &canvas.transform());
  // As large as the screen, so that a tap on the close control would also hit the button if the
  // card let it through.
  button.AddComponent<RectTransform>().At({0, 0}).Size({1280, 720});
  button.AddComponent<Image>();
  button.AddComponent<Button>().AddListener([&] { ++clicks; });
  auto& probe = w.rt.CreateObject("probe").AddComponent<PointerProbe>();
  auto ad = w.LoadedInterstitial();

  // Proves that the button and the probe do get taps; without it, the unchanged counts below would
  // mean nothing.
  w.Tap(kScreenCentre);
  ASSERT_EQ(clicks, 1) << "the button must work without a card";
  ASSERT_EQ(probe.downs, 1);

  ad->Show();
  // No frame runs between Show and this tap, so the card has to hold back input from the first
  // frame after Show.
  w.Tap(kScreenCentre);
  w.Tap(w.ads->CloseControlPosition());
  EXPECT_EQ(w.log.Count("closed"), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe.downs, 1);
  // Still the one release from before the card: the release of the closing tap is held back as
  // well, though that tap takes the card away.
  EXPECT_EQ(probe.ups, 1);

  w.Tap(kScreenCentre);
  EXPECT_EQ(clicks, 2) << "taps reach the game again once the card is gone";
}

TEST(LocalAdCard, DestroyingTheShownInterstitialTakesTheCardAwayWithoutCallbacks) {
  AdsWorld w;
  auto& probe = w.rt.CreateObject("probe").AddComponent<PointerProbe>();
  auto ad = w.LoadedInterstitial();
  ad->Show();
  w.Frames(1);
  ad.reset();
  // Checked before another frame runs, so freeing the ad has to clear the card at once. The tap
  // below then reaches the probe as usual.
  EXPECT_FALSE(w.ads->IsShowingFullScreen());
  w.Tap(kScreenCentre);
  EXPECT_EQ(probe.downs, 1);
  EXPECT_EQ(w.log.Count("closed"), 0);
}

TEST(LocalRewardedVideo, RewardsOnceWhenTheCountdownRunsOutEvenWhenPaused) {
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    AdsWorld w;
    w.rt.time().timeScale = timeScale;
    RewardedVideoAd& video = w.LoadedRewarded();
    uint64_t shownAt = w.rt.frameCount();
    video.Show();
    EXPECT_EQ(w.log.Count("started"), 0) << "started inside Show";
    w.Frames(60);
    // One second of the default five has passed. The tolerance is there because sixty float steps
    // of 1/60 need not add up to exactly 1.
    EXPECT_NEAR(w.ads->RewardedSecondsLeft(), 4.0f, 1e-3f);
    ASSERT_TRUE(w.RunUntil("rewarded:coins:1"));
    // Five seconds at 60 frames each is 300, counted from the frame in which Show was called, and
    // it holds with the time scale at 0 too.
    EXPECT_EQ(w.log.FrameOf("rewarded:coins:1") - shownAt, 300u);
    EXPECT_EQ(w.log.FrameOf("started"), shownAt + 1);

    w.Frames(120);
    EXPECT_EQ(w.log.Count("closed"), 0) << "closing is the player's move";
    EXPECT_TRUE(w.ads->IsShowingFullScreen());
    w.Tap(w.ads->CloseControlPosition());
    const std::vector<std::string> expected{"loaded", "started", "rewarded:coins:1", "closed"};
    // Comparing the whole list checks the order as well, and that nothing came twice.
    EXPECT_EQ(w.log.events, expected);
    EXPECT_FALSE(video.IsLoaded());
  }
}

TEST(LocalRewardedVideo, ClosingBeforeTheEndGivesNoReward) {
  AdsWorld w;
  RewardedVideoAd& video = w.LoadedRewarded();
  video.Show();
  w.Frames(120);
  w.Tap(w.ads->CloseControlPosition());
  EXPECT_EQ(w.log.Count("closed"), 1);
  EXPECT_FALSE(w.ads->IsShowingFullScreen());
  // The card was closed after about 2 s of 5. Ten more seconds would let a countdown that was
  // still running reach its end and pay out.
  w.Frames(600);
  const std::vector<std::string> expected{"loaded", "started", "closed"};
  EXPECT_EQ(w.log.events, expected);
}

TEST(LocalRewardedVideo, TheRewardAndCountdownAreSettable) {
  AdsWorld w;
  w.ads->SetReward("gems", 5);
  ASSERT_TRUE(w.ads->SetRewardedSeconds(1));
  RewardedVideoAd& video = w.LoadedRewarded();
  uint64_t shownAt = w.rt.frameCount();
  video.Show();
  ASSERT_TRUE(w.RunUntil("rewarded:gems:5"));
  EXPECT_EQ(w.log.FrameOf("rewarded:gems:5") - shownAt, 60u);
}

TEST(LocalAdDrawing, CardsSayWhatTheyAreAndCountDown) {
  AdsWorld w;
  RecordingBackend backend(1280, 720);
  w.rt.System<RenderSystem>().SetBackend(&backend);
  w.ads->SetHouseAdText("Try the new levels!");

  auto ad = w.LoadedInterstitial();
  ad->Show();
  w.Frames(1);
  EXPECT_TRUE(backend.Drew("Advertisement"));
  EXPECT_TRUE(backend.Drew("Try the new levels!"));
  w.Tap(w.ads->CloseControlPosition());
  EXPECT_FALSE(backend.Drew("Advertisement"));

  RewardedVideoAd& video = w.LoadedRewarded();
  video.Show();
  w.Frames(1);
  // After one frame about 4.98 s are left, shown as 5; after 121 frames about 2.98 s are left,
  // shown as 3. Cutting off the fraction would give 4 and 2.
  EXPECT_TRUE(backend.Drew("Reward in 5 s"));
  w.Frames(120);
  EXPECT_TRUE(backend.Drew("Reward in 3 s"));
  w.Frames(180);
  EXPECT_TRUE(backend.Drew("Reward earned"));
  // The backend is declared after the world and so is destroyed first; the render system must let
  // go of the pointer before that.
  w.rt.System<RenderSystem>().SetBackend(nullptr);
}

TEST(LocalBanner, ShowsAStripATenthOfTheViewHighWhileShownAndLoaded) {
  struct Case {
    AdPosition position;
    float top, bottom;
  };
  // A tenth of 720 is 72, so the bottom strip runs from 648 to 720 and the top one from 0 to 72,
  // with y growing downwards.
  for (const Case& c : {Case{AdPosition::Bottom, 648, 720}, Case{AdPosition::Top, 0, 72}}) {
    SCOPED_TRACE(c.top);
    AdsWorld w;
    RecordingBackend backend(1280, 720);
    w.rt.System<RenderSystem>().SetBackend(&backend);
    auto banner = w.ads->CreateBanner("unit-banner", c.position);
    w.log.Watch(*banner);
    // Show comes before Load on purpose: the banner remembers that it is wanted and appears once
    // the load is answered.
    banner->Show();
    banner->Load({});
    w.Frames(1);
    EXPECT_EQ(w.ads->VisibleBanners(), 0) << "not before it has loaded";
    ASSERT_TRUE(w.RunUntil("loaded"));
    // One more frame makes sure that the recorded drawing comes from a frame that began after the
    // banner had loaded.
    w.Frames(1);
    EXPECT_EQ(w.ads->VisibleBanners(), 1);
    ASSERT_FALSE(backend.meshBounds.empty());
    // Bounds are kept in drawing order, so the front one is the first mesh of the frame, here the
    // strip itself.
    const MeshBounds& strip = backend.meshBounds.front();
    EXPECT_FLOAT_EQ(strip.min_y, c.top);
    EXPECT_FLOAT_EQ(strip.max_y, c.bottom);
    EXPECT_FLOAT_EQ(strip.min_x, 0);
    EXPECT_FLOAT_EQ(strip.max_x, 1280);
    EXPECT_TRUE(backend.Drew("Ad"));

    banner->Hide();
    w.Frames(1);
    EXPECT_EQ(w.ads->VisibleBanners(), 0);
    EXPECT_FALSE(backend.Drew("Ad"));
    banner->Show();
    w.Frames(1);
    EXPECT_TRUE(backend.Drew("Ad"));
    banner->Destroy();
    w.Frames(1);
    EXPECT_EQ(w.ads->VisibleBanners(), 0);
    EXPECT_FALSE(backend.Drew("Ad"));
    w.rt.System<RenderSystem>().SetBackend(nullptr);
  }
}

TEST(LocalAdLifetime, CallbacksToDestroyedAdsAreDropped) {
  struct Case {
    const char* name;
    std::function<void(AdsWorld&)> run;
  };
  // Each case leaves an answer or event outstanding when its ad goes away, then the shared loop
  // runs two more seconds so that it would have time to arrive.
  const Case cases[] = {
      {"interstitial freed before its load answers",
       [](AdsWorld& w) {
         auto ad = w.ads->CreateInterstitial("unit");
         w.log.Watch(*ad);
         ad->Load({});
         w.Frames(10);
         ad.reset();
       }},
      {"banner destroyed before its load answers, then used",
       [](AdsWorld& w) {
         auto banner = w.ads->CreateBanner("unit", AdPosition::Bottom);
         w.log.Watch(*banner);
         banner->Load({});
         banner->Destroy();
         banner->Load({});
         banner->Show();
         w.Frames(60);
       }},
      {"interstitial freed while its opened event is queued",
       [](AdsWorld& w) {
         auto ad = w.ads->CreateInterstitial("unit");
         ad->Load({});
         w.Frames(40);
         // Watched only after the load was answered, so the log stays empty unless the queued
         // opened event gets through.
         w.log.Watch(*ad);
         ad->Show();
         ad.reset();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    LogCapture quiet;
    c.run(w);
    w.Frames(120);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(w.log.events.empty()) << w.log.events.front();
  }
}

TEST(LocalAdLifetime, AnAdMayReplaceItselfFromItsOwnCallback) {
  AdsWorld w;
  std::unique_ptr<InterstitialAd> current = w.LoadedInterstitial();
  int loads = 0;
  // A named std::function, so that the close handler can arm each replacement through the same
  // code.
  std::function<void()> arm = [&] {
    current->onLoaded = [&] { ++loads; };
    // Assigning to current destroys the ad whose onClosed is running. Delivery therefore must not
    // touch that ad after the callback returns.
    current->onClosed = [&] {
      // The game's pattern: a fresh interstitial for the next break, made from the callback.
      current = w.ads->CreateInterstitial("unit-interstitial");
      arm();
      current->Load({});
    };
  };
  arm();
  current->Show();
  w.Tap(w.ads->CloseControlPosition());
  w.Frames(40);
  // The first ad had loaded before its handler was replaced, so this single load belongs to the
  // replacement.
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(current->IsLoaded());
}

TEST(LocalAdLifetime, AdsOutlivingTheirServiceIgnoreCallsAndSaySo) {
  AdsWorld w;
  LogCapture capture;
  auto banner = w.ads->CreateBanner("unit", AdPosition::Top);
  banner->Load({});
  // The runtime and the world each hold a shared pointer to the service; both must let go before
  // it is really gone, here with a load still pending.
  w.rt.SetService<AdService>(nullptr);
  w.ads.reset();
  w.Frames(60);
  banner->Show();
  EXPECT_FALSE(banner->IsLoaded());
  EXPECT_TRUE(capture.Has("ad service is gone"));
}

TEST(LocalAdService, WarnsWhenMadeAfterTheInterfaceSystem) {
  Runtime rt;
  // Asking for the interface system before building the service reverses the order that AdsWorld
  // keeps.
  rt.System<UiSystem>();
  LogCapture capture;
  LocalAdService ads(rt);
  EXPECT_TRUE(capture.Has("after the interface system"));
}

// Real pixels: the card and the banner cover the interface, even when the interface is made
// after the first ad was shown.
TEST(LocalAdDrawing, AdsDrawOverTheInterface) {
  AdsWorld w;
  std::string error;
  auto backend = SurfaceRenderBackend::Create(320, 180, nullptr, &error);
  ASSERT_NE(backend, nullptr) << error;
  w.rt.input().SetScreenSize(320, 180);
  w.rt.System<RenderSystem>().SetBackend(backend.get());
  auto banner = w.ads->CreateBanner("unit", AdPosition::Bottom);
  banner->Show();
  banner->Load({});
  // Thirty frames for the load and one more to draw the strip, all before any canvas exists.
  w.Frames(31);

  GameObject& canvas = w.rt.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  GameObject& cover = w.rt.CreateObject("cover", &canvas.transform());
  cover.AddComponent<RectTransform>().Stretch();
  cover.AddComponent<Image>().color = Color::Hex(0xFF0000);
  w.Frames(1);
  auto pixel = [&](int x, int y) {
    SDL_Surface* s = backend->Surface();
    Uint32 value = 0;
    // Rows are pitch bytes apart, which can be more than width times 4. The copy avoids reading a
    // 32-bit value through a byte pointer, and the surface's own format then splits it into
    // channels.
    SDL_memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return Color::Rgba8(r, g, b);
  };
  EXPECT_EQ(pixel(160, 90), Color::Hex(0xFF0000)) << "the interface draws";
  // The strip is a tenth of 180, so it covers rows 162 to 180, and row 175 lies inside it. Pure
  // red has no green, so a high green value rules out the interface.
  Color strip = pixel(160, 175);
  EXPECT_GT(strip.g, 0.8f) << "the banner is light grey, not the red interface";

  auto ad = w.LoadedInterstitial();
  ad->Show();
  w.Frames(1);
  // Near the top edge, away from the banner. Low red rules out the interface behind the card.
  Color card = pixel(160, 5);
  EXPECT_LT(card.r, 0.2f);
  EXPECT_LT(card.g, 0.2f);
  w.rt.System<RenderSystem>().SetBackend(nullptr);
}

}  // namespace
}  // namespace dash::test
