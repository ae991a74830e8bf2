#pragma once

#include <memory>

#include "engine/ads/scripted_ad_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/runtime.h"
#include "engine/render/null_render_backend.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/random.h"
#include "engine/services/recording_address_opener.h"
#include "engine/services/scripted_web_request.h"
#include "engine/store/memory_store.h"

namespace dash::test {

// A whole game world for tests: the runtime with fixed 1/60 s frames, an in-memory store, a fake
// clock that moves with the frames, a seeded random source, a recording audio device, scripted
// ads and web, a recording address opener and a null renderer on a 1280x720 screen. Tests tap,
// press keys and step time through it exactly as a player's input would arrive.
class SimWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit SimWorld(uint64_t seed = 1);
  ~SimWorld();
  SimWorld(const SimWorld&) = delete;
  SimWorld& operator=(const SimWorld&) = delete;

  Runtime& rt() { return *runtime; }

  void Step(int frames = 1);
  void Seconds(float seconds);
  // A tap at screen pixels (origin bottom-left): down this frame, up the next. Runs two frames.
  void Tap(Vec2 pixels);
  // A tap at fractions of the screen (0..1 each way, origin bottom-left).
  void TapAt(float fx, float fy) { Tap({fx * width(), fy * height()}); }
  // Taps the centre of an interface widget (an object with a RectTransform).
  void Click(GameObject& widget);
  void Press(Key key);
  void Load(int scene) { runtime->LoadSceneImmediately(scene); }

  float width() const { return 1280; }
  float height() const { return 720; }

  std::unique_ptr<Runtime> runtime;
  std::shared_ptr<MemoryStore> store;
  std::shared_ptr<FixedClock> clock;
  std::shared_ptr<Random> random;
  std::shared_ptr<RecordingAudioDevice> audio;
  std::shared_ptr<ScriptedAdService> ads;
  std::shared_ptr<ScriptedWebRequest> web;
  std::shared_ptr<RecordingAddressOpener> opener;
  std::unique_ptr<NullRenderBackend> render;

 private:
  double elapsedMs_ = 0;
};

}  // namespace dash::test
