/*
 * Opens real windows through Window::Create and checks what callers rely on: the default size,
 * frame capture, the F11 toggle, letterboxing and the message given when there is no display. The
 * WindowTest fixture sets the environment first, then its Open helper creates the window, and each
 * test drives that window or its backend. The last test stays outside the fixture because it needs
 * window creation to fail. The order of calls matters most for capture, which depends on where it
 * falls between BeginFrame and EndFrame.
 */
#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "tests/engine/render/render_test_support.h"

// SDL's video start-up talks to D-Bus, whose library keeps its buffers until process exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace dash {
namespace {

using testing::ScopedEnv;

// Windows here run on SDL's offscreen driver with the software renderer: no display needed.
class WindowTest : public ::testing::Test {
 protected:
  // These are fixture members, so they are constructed before a test body calls Open and outlive
  // the window held in that body.
  ScopedEnv video_{"SDL_VIDEODRIVER", "offscreen"};
  ScopedEnv software_{"DASH_SOFTWARE_RENDER", "1"};
  ScopedEnv driver_{"SDL_RENDER_DRIVER", std::nullopt};

  // Title and vsync are overwritten whatever the caller passes, so a test can vary only the other
  // options, such as the size. A failure is recorded without stopping the test and null is
  // returned, which is why each test asserts on the result before using it.
  std::unique_ptr<Window> Open(WindowOptions options = {}) {
    options.title = "render test";
    options.vsync = false;
    std::string error;
    auto window = Window::Create(options, nullptr, &error);
    EXPECT_NE(window, nullptr) << error;
    return window;
  }
};

TEST_F(WindowTest, OpensAtTheDefaultSizeWithTheSoftwareRenderer) {
  auto window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->RendererName(), "software");
  const PixelSize size = window->DrawableSize();
  EXPECT_EQ(size.width, 1280);
  EXPECT_EQ(size.height, 720);
  EXPECT_EQ(window->Backend().Width(), 1280);
  // At the default size the viewport fills the whole drawable area, so it starts at 0,0 with no
  // bars.
  EXPECT_EQ(window->Backend().View(), (Viewport{0, 0, 1280, 720}));
}

TEST_F(WindowTest, ScreenshotNeedsTheFrameBeforeItIsPresented) {
  auto window = Open();
  ASSERT_NE(window, nullptr);
  SdlRenderBackend& backend = window->Backend();
  MeshBuilder builder;
  builder.SetColor(Color::Hex(0xFF0000));
  builder.Rectangle(0, 0, 100, 100);
  const Mesh square = builder.Build();

  // Blue background, then a red square over 0 to 100 on both axes: pixel 50,50 must come out red
  // and 500,500 must still show the background.
  backend.BeginFrame(Color::Hex(0x0000FF));
  backend.DrawMesh(square, Affine2D::Identity());
  std::string error;
  SdlSurfacePtr during = backend.CaptureFrame(&error);
  ASSERT_NE(during, nullptr) << error;
  EXPECT_EQ(testing::PixelAt(during.get(), 50, 50), (testing::Rgba{255, 0, 0, 255}));
  EXPECT_EQ(testing::PixelAt(during.get(), 500, 500), (testing::Rgba{0, 0, 255, 255}));
  backend.EndFrame();

  // After EndFrame the pixels are no longer available by default, and the error has to name the
  // call that changes this.
  EXPECT_EQ(backend.CaptureFrame(&error), nullptr);
  EXPECT_NE(error.find("SetRetainLastFrame"), std::string::npos) << error;

  // Retaining is switched on before the next frame begins; the capture after EndFrame then returns
  // that frame's green.
  backend.SetRetainLastFrame(true);
  backend.BeginFrame(Color::Hex(0x00FF00));
  backend.EndFrame();
  SdlSurfacePtr retained = backend.CaptureFrame(&error);
  ASSERT_NE(retained, nullptr) << error;
  EXPECT_EQ(testing::PixelAt(retained.get(), 10, 10), (testing::Rgba{0, 255, 0, 255}));
}

TEST_F(WindowTest, F11TogglesFullscreen) {
  auto window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->IsFullscreen());
  // Zero initialisation leaves key.repeat at 0, so the first event counts as a fresh press.
  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.sym = SDLK_F11;
  EXPECT_TRUE(window->HandleEvent(press));
  EXPECT_TRUE(window->IsFullscreen());
  press.key.repeat = 1;  // holding the key must not flicker
  // A repeat still counts as handled even though the window state stays as it was.
  EXPECT_TRUE(window->HandleEvent(press));
  EXPECT_TRUE(window->IsFullscreen());
  press.key.repeat = 0;
  EXPECT_TRUE(window->HandleEvent(press));
  EXPECT_FALSE(window->IsFullscreen());

  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  other.key.keysym.sym = SDLK_a;
  EXPECT_FALSE(window->HandleEvent(other));
}

TEST_F(WindowTest, WindowPointsMapIntoTheLetterboxedViewport) {
  WindowOptions options;
  options.width = 1000;
  options.height = 1000;
  auto window = Open(options);
  ASSERT_NE(window, nullptr);
  // The picture keeps its 16:9 shape: at 1000 wide it is 562.5 high, which leaves 437.5 to share
  // between two bars of about 219 each. A point at y 100 is therefore in the top bar, while y 500
  // lies inside and maps to 500 - 219 = 281.
  const ViewportPoint in_bar = window->WindowToViewport(500, 100);
  EXPECT_FALSE(in_bar.inside);
  const ViewportPoint inside = window->WindowToViewport(500, 500);
  EXPECT_TRUE(inside.inside);
  EXPECT_FLOAT_EQ(inside.x, 500);
  EXPECT_FLOAT_EQ(inside.y, 500 - 219);
}

// A plain TEST, since the fixture would select the offscreen driver and window creation would
// succeed.
TEST(WindowNoDisplayTest, ExplainsAndSuggestsHeadless) {
  struct Case {
    const char* name;
    std::optional<std::string> video_driver;
  };
  const std::vector<Case> cases = {
      {"x11 without a server", "x11"},
      {"unknown driver", "no-such-driver"},
      // SDL falls back to an invisible driver here; that must not pass for a display.
      {"nothing asked for", std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedEnv video("SDL_VIDEODRIVER", c.video_driver);
    // Points X11 at a display number where no server is expected and removes the Wayland name, so
    // the result does not depend on the desktop the tests run from.
    ScopedEnv display("DISPLAY", ":9999");
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    std::string error;
    WindowOptions options;
    options.title = "no display";
    EXPECT_EQ(Window::Create(options, nullptr, &error), nullptr) << c.name;
    // With position 0, rfind can match only at the very start, so this checks for a prefix.
    EXPECT_EQ(error.rfind("no display", 0), 0u) << c.name << ": " << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
}  // namespace dash
