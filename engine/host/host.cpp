#include "engine/host/host.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <optional>

#include "engine/ads/local_ad_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/file_kind.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/host/pad_haptics.h"
#include "engine/host/platform.h"
#include "engine/host/save_upkeep.h"
#include "engine/host/sdl_gamepad_bridge.h"
#include "engine/host/sdl_input_bridge.h"
#include "engine/host/window_events.h"
#include "engine/host/window_settings.h"
#include "engine/render/font_library.h"
#include "engine/render/surface_render_backend.h"
#include "engine/render/window.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/random.h"
#include "engine/services/system_clock.h"
#include "engine/store/data_folder.h"
#include "engine/store/memory_store.h"
#include "engine/store/settings_file.h"
#include "engine/view/render_system.h"

namespace dash {
namespace {
constexpr float kFixedFrame = 1.0f / 60.0f;
}

Host::Host(HostOptions options) : options_(std::move(options)) {}
Host::~Host() = default;

std::filesystem::path Host::DataFolder() const {
  if (!options_.dataDir.empty()) return options_.dataDir;
  return options_.memoryStore ? std::filesystem::path() : DefaultDataFolder();
}

bool Host::InstallServices(Runtime& runtime, std::future<OpenResult>* opening) {
  if (options_.memoryStore) {
    store_ = std::make_shared<MemoryStore>();
  } else {
    OpenResult opened =
        opening && opening->valid() ? opening->get() : platform::OpenSave(DataFolder());
    if (!opened.warning.empty()) LogLine(opened.warning);
    store_ = std::move(opened.store);
  }
  runtime.SetService<KeyValueStore>(store_);
  runtime.SetService<SettingsFile>(settings_);
  runtime.System<SaveUpkeep>();
  if (options_.headless || !options_.screenshotPath.empty()) {
    SystemClock now;
    simulatedClock_ = std::make_shared<FixedClock>(now.LocalToday(), now.UtcNowMs());
    runtime.SetService<Clock>(simulatedClock_);
  } else {
    runtime.SetService<Clock>(std::make_shared<SystemClock>());
  }
  runtime.SetService<Random>(std::make_shared<Random>(options_.seed));
  runtime.SetService<WebRequest>(platform::MakeWebRequest());
  runtime.SetService<AddressOpener>(platform::MakeAddressOpener());
  // The ad card is a system of its own, installed before any scene so it sees taps first.
  runtime.SetService<AdService>(std::make_shared<LocalAdService>(runtime));
  return true;
}

int Host::Run(const InstallGame& install, const AfterFrame& afterFrame) {
  Runtime runtime;
  // The window's keys and the game's share one file, both through this one reader; the window
  // reads its placement from it before the game starts.
  const std::filesystem::path folder = DataFolder();
  settings_ = std::make_shared<SettingsFile>(folder.empty() ? SettingsFile::InMemory()
                                                            : platform::SettingsBacking(folder));
  const bool windowed =
      !options_.headless && options_.screenshotPath.empty() && !platform::kInBrowser;
  // The save opens (a new one is made and synced to disk) while the window does: neither needs
  // the other, and both take a while before the first frame.
  std::future<OpenResult> opening;
  if (windowed && !options_.memoryStore) {
    opening = std::async(std::launch::async,
                         [folder = DataFolder()] { return platform::OpenSave(folder); });
  }
  std::unique_ptr<Window> window;
  if (windowed) {
    window = OpenWindow();
    if (!window) return 1;
  }
  if (!InstallServices(runtime, &opening)) return 1;
  // Headless and screenshot runs stay silent; a window opens its sound device once it exists.
  runtime.SetService<AudioDevice>(std::make_shared<RecordingAudioDevice>());
  install(runtime);
  int code = 0;
  if (!options_.screenshotPath.empty()) {
    code = RunScreenshot(runtime, afterFrame);
  } else if (options_.headless) {
    code = RunHeadless(runtime, afterFrame);
  } else if constexpr (platform::kInBrowser) {
    code = RunInBrowser(runtime, afterFrame);
  } else {
    code = RunWindowed(runtime, *window, afterFrame);
    window.reset();
  }
  runtime.NotifyApplicationQuit();
  if (store_) store_->Save();
  return code;
}

void Host::FixedFrame(Runtime& runtime) {
  runtime.Frame(kFixedFrame);
  ++frames_;
  if (!simulatedClock_) return;
  clockRemainderMs_ += kFixedFrame * 1000.0;
  auto whole = static_cast<int64_t>(clockRemainderMs_);
  simulatedClock_->Advance(whole);
  clockRemainderMs_ -= static_cast<double>(whole);
}

int Host::RunHeadless(Runtime& runtime, const AfterFrame& afterFrame) {
  // Nothing is drawn: with no backend the frame skips rendering, while layout and visibility,
  // which follow the screen size and the camera, work as in a window.
  runtime.input().SetScreenSize(1280, 720);
  runtime.LoadSceneImmediately(options_.startScene);
  auto begin = std::chrono::steady_clock::now();
  double simulated = 0;
  while (!runtime.quitRequested() && (options_.seconds <= 0 || simulated < options_.seconds)) {
    FixedFrame(runtime);
    simulated += kFixedFrame;
    if (afterFrame && !afterFrame(runtime)) break;
  }
  double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  speed_ = real > 0 ? simulated / real : 0;
  return 0;
}

std::shared_ptr<FontLibrary> Host::LoadFonts() {
  std::string why;
  std::shared_ptr<FontLibrary> fonts =
      FontLibrary::Create(FontSearchPaths::FromEnvironment(), &why);
  if (!fonts) {
    error_ = why;
    return nullptr;
  }
  if (!fonts->Warning().empty()) LogLine(fonts->Warning());
  return fonts;
}

int Host::RunScreenshot(Runtime& runtime, const AfterFrame& afterFrame) {
  // The picture is written beside its path and renamed over it: only a regular file (or nothing)
  // may be replaced that way, never a device, a pipe or a link to elsewhere.
  for (const std::string& path : {options_.screenshotPath, options_.screenshotPath + ".partial"}) {
    const std::string what = NotARegularFile(path, false);
    if (!what.empty()) {
      error_ = "cannot write " + options_.screenshotPath + ": " + path + " is " + what +
               ", not a regular file";
      return 1;
    }
  }
  std::string why;
  std::shared_ptr<FontLibrary> fonts = LoadFonts();
  if (!fonts) return 1;
  auto backend = SurfaceRenderBackend::Create(options_.screenshotWidth, options_.screenshotHeight,
                                              fonts, &why);
  if (!backend) {
    error_ = "cannot render the screenshot: " + why;
    return 1;
  }
  runtime.System<RenderSystem>().SetBackend(backend.get());
  Viewport v = backend->View();
  runtime.input().SetScreenSize(v.w, v.h);
  runtime.LoadSceneImmediately(options_.startScene);
  for (int i = 0; i < options_.screenshotFrames && !runtime.quitRequested(); ++i) {
    FixedFrame(runtime);
    if (afterFrame && !afterFrame(runtime)) break;
  }
  int code = 0;
  if (!backend->SaveScreenshot(options_.screenshotPath, &why)) {
    error_ = "cannot write " + options_.screenshotPath + ": " + why;
    code = 1;
  }
  runtime.System<RenderSystem>().SetBackend(nullptr);
  return code;
}

std::unique_ptr<Window> Host::OpenWindow() {
  std::string why;
  std::shared_ptr<FontLibrary> fonts = LoadFonts();
  if (!fonts) return nullptr;
  WindowPlacement placed = WindowSettings::Read(*settings_);
  WindowOptions wo;
  wo.title = options_.title;
  wo.width = placed.width;
  wo.height = placed.height;
  wo.hasPosition = placed.hasPosition;
  wo.x = placed.x;
  wo.y = placed.y;
  wo.fullscreen = options_.fullscreen || placed.fullscreen;
  std::unique_ptr<Window> window = Window::Create(wo, fonts, &why);
  if (!window) {
    error_ = why;
    return nullptr;
  }
  window_ = window->Handle();
  return window;
}

void Host::OpenSound(Runtime& runtime) {
  runtime.SetService<AudioDevice>(std::make_shared<SdlAudioDevice>(
      SdlAudioDeviceOptions{[](const std::string& w) { LogLine(w); }, {}}));
}

int Host::RunWindowed(Runtime& runtime, Window& window, const AfterFrame& afterFrame) {
  SdlRenderBackend& backend = window.Backend();
  runtime.System<RenderSystem>().SetBackend(&backend);
  SdlInputBridge bridge(
      runtime.input(), [&](float x, float y) { return window.WindowToViewport(x, y); },
      [&] { return backend.View(); });
  WindowEvents windowEvents(runtime.input());
  // Without a pad layer (no joystick support here) the keyboard and the mouse still play.
  const bool pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!pads) LogLine(std::string("no gamepads: ") + SDL_GetError());
  std::optional<SdlGamepadBridge> padBridge;
  if (pads) {
    padBridge.emplace(runtime.input());
    runtime.SetService<Haptics>(std::make_shared<PadHaptics>(*padBridge));
  }
  auto saveSettings = [&] {
    WindowSettings::Write(*settings_, window.Placement());
    std::string why;
    if (!settings_->Save(&why)) LogLine(why);
  };
  Viewport v = backend.View();
  runtime.input().SetScreenSize(v.w, v.h);
  runtime.LoadSceneImmediately(options_.startScene);

  uint64_t last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  // Where vsync is missing (or claimed and not honoured) nothing would hold the loop back: it
  // would draw as fast as it can and keep a core busy on an idle menu. So it waits out the rest
  // of each display refresh itself; with working vsync the present has already waited.
  const double minFrameSeconds = 1.0 / window.RefreshRate();
  double simulated = 0;
  bool running = true;
  bool hiddenFrameRun = false;
  bool soundOpened = false;
  while (running && !runtime.quitRequested()) {
    const uint64_t frameStart = SDL_GetPerformanceCounter();
    if (!soundOpened && frames_ > 0) {
      // Probing the sound device takes a while (longest when there is none), so the first frame
      // is shown before it is opened.
      soundOpened = true;
      OpenSound(runtime);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (window.HandleEvent(e)) continue;
      if (windowEvents.Handle(e)) {
        if (!windowEvents.focused()) saveSettings();  // the player may close it from afar
        continue;
      }
      if (padBridge && padBridge->Handle(e)) continue;
      bridge.Handle(e);
    }
    bridge.ReportCover();
    if (!running) break;
    // Hidden, one last frame lets the game see the focus go (a run pauses); then nothing is
    // animated or drawn until the window is back, and its first frame does not count the absence.
    if (windowEvents.hidden()) {
      if (hiddenFrameRun) {
        SDL_WaitEventTimeout(nullptr, 100);
        last = SDL_GetPerformanceCounter();
        continue;
      }
      hiddenFrameRun = true;
    } else {
      hiddenFrameRun = false;
    }
    v = backend.View();
    runtime.input().SetScreenSize(v.w, v.h);
    float dt = kFixedFrame;
    if (options_.fixedFrames) {
      FixedFrame(runtime);
    } else {
      uint64_t now = SDL_GetPerformanceCounter();
      dt = static_cast<float>(static_cast<double>(now - last) / freq);
      last = now;
      runtime.Frame(dt);
      ++frames_;
    }
    simulated += dt;
    if (afterFrame && !afterFrame(runtime)) break;
    if (options_.seconds > 0 && simulated >= options_.seconds) break;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq;
    if (spent < minFrameSeconds) {
      SDL_Delay(static_cast<Uint32>((minFrameSeconds - spent) * 1000.0));
    }
  }
  saveSettings();
  runtime.System<RenderSystem>().SetBackend(nullptr);
  runtime.SetService<Haptics>(nullptr);
  padBridge.reset();
  if (pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  window_ = nullptr;
  return 0;
}

}  // namespace dash
