/*
 * Wires a runtime to in-memory, recording and scripted services and drives it by hand. Taps and
 * key presses are only queued; Step then runs the frames that consume them and moves the fake
 * clock and audio along, so game time stands still between calls.
 */
#include "tests/support/sim_world.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/view/render_system.h"

namespace dash::test {

SimWorld::SimWorld(uint64_t seed)
    : runtime(std::make_unique<Runtime>()),
      store(std::make_shared<MemoryStore>()),
      clock(std::make_shared<FixedClock>(LocalDate{2026, 12, 23}, 1'800'000'000'000)),
      random(std::make_shared<Random>(seed)),
      audio(std::make_shared<RecordingAudioDevice>()),
      web(std::make_shared<ScriptedWebRequest>()),
      opener(std::make_shared<RecordingAddressOpener>()),
      render(std::make_unique<NullRenderBackend>(1280, 720)) {
  // The ad service first: it takes taps on its cards before the interface sees them.
  ads = std::make_shared<ScriptedAdService>(*runtime);
  runtime->SetService<KeyValueStore>(store);
  runtime->SetService<Clock>(clock);
  runtime->SetService<Random>(random);
  runtime->SetService<AudioDevice>(audio);
  runtime->SetService<AdService>(ads);
  runtime->SetService<WebRequest>(web);
  runtime->SetService<AddressOpener>(opener);
  // The runtime gets a raw pointer here; this object keeps ownership of the backend.
  runtime->System<RenderSystem>().SetBackend(render.get());
  runtime->input().SetScreenSize(1280, 720);
}

SimWorld::~SimWorld() {
  // Members die in reverse order, so render would go before runtime; detaching it and resetting
  // the runtime first avoids a dangling backend.
  runtime->System<RenderSystem>().SetBackend(nullptr);
  runtime.reset();
}

void SimWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    runtime->Frame(kFrame);
    // Whole milliseconds, carrying the remainder so the clock keeps pace with the frames.
    elapsedMs_ += kFrame * 1000.0;
    // Truncates: successive frames advance 16, 17 and 17 ms, 50 ms per three frames.
    int64_t whole = static_cast<int64_t>(elapsedMs_);
    clock->Advance(whole);
    elapsedMs_ -= static_cast<double>(whole);
    audio->Advance(kFrame);
  }
}

// Rounds to the nearest frame: 0.33 s gives 19.8, so 20 frames.
void SimWorld::Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

void SimWorld::Tap(Vec2 pixels) {
  runtime->input().QueueTap(pixels);
  Step(2);
}

void SimWorld::Click(GameObject& widget) {
  auto* rect = widget.GetComponent<RectTransform>();
  // Without a RectTransform nothing is tapped and no frame runs.
  if (!rect) return;
  Tap(runtime->System<UiSystem>().ScreenCenterOf(*rect));
}

void SimWorld::Press(Key key) {
  runtime->input().QueueKeyDown(key);
  // A frame between down and up lets the game see the key held.
  Step(1);
  runtime->input().QueueKeyUp(key);
  Step(1);
}

}  // namespace dash::test
