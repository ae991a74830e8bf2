/*
 * Gives the ad tests a common frame step, an event log and a backend that remembers drawing. A
 * test hooks the log to an ad with Watch; each callback then becomes a string paired with its
 * frame, and the test compares strings, counts and frames. The backend holds the texts and mesh
 * bounds of the latest frame, so a test asks about drawing right after stepping.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ads/banner_ad.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_video_ad.h"
#include "engine/core/runtime.h"
#include "engine/render/null_render_backend.h"

namespace dash::test {

constexpr float kDt = 1.0f / 60.0f;

// Every callback an ad made, with the frame it arrived in.
struct AdLog {
  explicit AdLog(Runtime& runtime) : rt(runtime) {}

  void Add(std::string event) {
    // Both vectors grow together, so index i in one belongs to index i in the other; FrameOf
    // relies on this.
    events.push_back(std::move(event));
    frames.push_back(rt.frameCount());
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }
  // Frame of the first `event`, or 0.
  uint64_t FrameOf(const std::string& event) const {
    for (size_t i = 0; i < events.size(); ++i) {
      if (events[i] == event) return frames[i];
    }
    return 0;
  }

  void Watch(BannerAd& ad) {
    // The handlers keep a pointer to this log and replace earlier ones, so the log must stay in
    // place while the ad can still call back.
    ad.onLoaded = [this] { Add("loaded"); };
    ad.onFailedToLoad = [this](const std::string& why) { Add("failed:" + why); };
  }
  void Watch(InterstitialAd& ad) {
    ad.onLoaded = [this] { Add("loaded"); };
    ad.onFailedToLoad = [this](const std::string& why) { Add("failed:" + why); };
    ad.onOpened = [this] { Add("opened"); };
    ad.onClosed = [this] { Add("closed"); };
  }
  void Watch(RewardedVideoAd& ad) {
    ad.onLoaded = [this] { Add("loaded"); };
    ad.onFailedToLoad = [this](const std::string& why) { Add("failed:" + why); };
    ad.onStarted = [this] { Add("started"); };
    ad.onRewarded = [this](const std::string& type, double amount) {
      // The amount is cut to a whole number: 1.0 logs as rewarded:coins:1, and 2.9 would log as 2.
      Add("rewarded:" + type + ":" + std::to_string(static_cast<int>(amount)));
    };
    ad.onClosed = [this] { Add("closed"); };
  }

  Runtime& rt;
  std::vector<std::string> events;
  std::vector<uint64_t> frames;
};

// A headless backend that keeps what was drawn in the last frame.
class RecordingBackend : public NullRenderBackend {
 public:
  using NullRenderBackend::NullRenderBackend;

  void BeginFrame(Color clear) override {
    NullRenderBackend::BeginFrame(clear);
    // Emptied when a frame begins, not when it ends, so the contents can still be read between
    // frames.
    texts.clear();
    meshBounds.clear();
  }
  bool Drew(const std::string& text) const {
    for (const auto& t : texts) {
      if (t == text) return true;
    }
    return false;
  }

  std::vector<std::string> texts;
  std::vector<MeshBounds> meshBounds;

 private:
  // Meshes come in viewport pixels already (identity transform).
  void DoDrawMesh(const Mesh& mesh, const Affine2D&, Color) override {
    meshBounds.push_back(mesh.Bounds());
  }
  void DoDrawText(std::string_view utf8, float, float, float, Color, TextAlign, VerticalAlign,
                  FontWeight) override {
    texts.emplace_back(utf8);
  }
};

}  // namespace dash::test
