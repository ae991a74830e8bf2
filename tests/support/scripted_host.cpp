/*
 * Runs a real Host while a script, keyed by frame number, feeds it input through SDL's event
 * queue. On each frame Run's callback performs the actions due; PressKey and Tap push a press at
 * once and script its release for the next frame.
 */
#include "tests/support/scripted_host.h"

#include <cstdlib>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/host/window_settings.h"

namespace dash::test {
namespace {

std::filesystem::path FreshFolder() {
  // mkdtemp fills in the X characters in place, so it needs a writable, null-terminated copy.
  // Failure gives an empty path.
  std::string pattern = (std::filesystem::temp_directory_path() / "dashblade-host-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  const char* made = mkdtemp(buf.data());
  return made ? std::filesystem::path(made) : std::filesystem::path();
}

}  // namespace

ScriptedHost::ScriptedHost(int startScene, std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)) {
  // A folder passed in is used as it stands and left behind afterwards, so several hosts can share
  // one.
  if (dataDir_.empty()) {
    dataDir_ = FreshFolder();
    ownsDataDir_ = true;
    // A small window: the software renderer's cost grows with the pixels and tests need few.
    WindowPlacement small;
    small.width = 480;
    small.height = 270;
    WindowSettings::Save(dataDir_ / WindowSettings::kFileName, small, nullptr);
  }
  HostOptions options;
  options.fixedFrames = true;
  options.dataDir = dataDir_;
  options.startScene = startScene;
  host_ = std::make_unique<Host>(options);
}

ScriptedHost::~ScriptedHost() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ec);
}

int ScriptedHost::Run(const Host::InstallGame& install, uint64_t frames) {
  return host_->Run(install, [this, frames](Runtime& rt) {
    const uint64_t now = host_->framesRun();
    auto [begin, end] = script_.equal_range(now);
    // Copied first, so that entries an action adds to the script cannot join this frame's pass.
    std::vector<Action> due;
    for (auto it = begin; it != end; ++it) due.push_back(it->second);
    for (Action& action : due) action(rt);
    // With 3 frames this is true at 0, 1 and 2 and false at 3, after the actions for frame 3 have
    // run.
    return now < frames;
  });
}

Uint32 ScriptedHost::WindowId() const {
  return host_->window() ? SDL_GetWindowID(host_->window()) : 0;
}

SDL_Keycode ScriptedHost::KeyCode(Key key) {
  const int k = static_cast<int>(key);
  // Relies on the letters being consecutive in Key, as the next line does for digits: C is two
  // past A, giving SDLK_a + 2.
  if (key >= Key::A && key <= Key::Z) return SDLK_a + (k - static_cast<int>(Key::A));
  if (key >= Key::Num0 && key <= Key::Num9) return SDLK_0 + (k - static_cast<int>(Key::Num0));
  switch (key) {
    case Key::Escape:
      return SDLK_ESCAPE;
    case Key::Left:
      return SDLK_LEFT;
    case Key::Right:
      return SDLK_RIGHT;
    case Key::Up:
      return SDLK_UP;
    case Key::Down:
      return SDLK_DOWN;
    case Key::Space:
      return SDLK_SPACE;
    case Key::Return:
      return SDLK_RETURN;
    case Key::F11:
      return SDLK_F11;
    default:
      // A key without a case above is sent as unknown, so a test that needs it must add one.
      return SDLK_UNKNOWN;
  }
}

void ScriptedHost::PushKey(Key key, bool down) const {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = WindowId();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = KeyCode(key);
  SDL_PushEvent(&e);
}

void ScriptedHost::PressKey(Key key) {
  PushKey(key, true);
  At(frame() + 1, [this, key](Runtime&) { PushKey(key, false); });
}

void ScriptedHost::PushWindowEvent(Uint8 event) const {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = WindowId();
  e.window.event = event;
  SDL_PushEvent(&e);
}

void ScriptedHost::PushMouse(Uint32 type, Vec2 at) const {
  // The window shows the whole 16:9 view unscaled, so window pixels are view pixels, y down.
  int h = 720;
  if (host_->window()) SDL_GetWindowSize(host_->window(), nullptr, &h);
  SDL_Event e{};
  e.type = type;
  e.button.windowID = WindowId();
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<Sint32>(at.x);
  // Tests count y from the bottom and SDL from the top: in a window 270 high, y 70 becomes 200.
  e.button.y = static_cast<Sint32>(static_cast<float>(h) - at.y);
  SDL_PushEvent(&e);
}

void ScriptedHost::Tap(Vec2 at) {
  PushMouse(SDL_MOUSEBUTTONDOWN, at);
  At(frame() + 1, [this, at](Runtime&) { PushMouse(SDL_MOUSEBUTTONUP, at); });
}

}  // namespace dash::test
