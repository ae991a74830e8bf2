// The pictures of pad buttons and keys on the shortcut badges, drawn on a plain output (and saved
// under the temp folder's dashblade-art for a look).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/font_library.h"
#include "engine/render/surface_render_backend.h"
#include "game/art/control_glyph.h"
#include "game/art/ui_style.h"
#include "tests/support/pixel_stage.h"

namespace dash::game::art {
namespace {

using test::Distance;
using test::Rgb;

constexpr Color kBackground = Color::Hex(0x808080);

Rgb Of(Color c) {
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
          static_cast<int>(c.b * 255 + 0.5f)};
}

class GlyphSheet {
 public:
  GlyphSheet() {
    std::string error;
    auto fonts = FontLibrary::Create(FontSearchPaths::FromEnvironment(), &error);
    backend_ = SurfaceRenderBackend::Create(640, 200, std::move(fonts), &error);
    EXPECT_TRUE(backend_) << error;
    backend_->SetLetterboxAspect(0);  // the whole sheet is drawing room
    backend_->BeginFrame(kBackground);
  }
  RenderBackend& backend() { return *backend_; }
  void Finish(const std::string& name) {
    backend_->EndFrame();
    auto dir = std::filesystem::temp_directory_path() / "dashblade-art";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(backend_->SaveScreenshot((dir / name).string(), &error)) << error;
  }
  Rgb At(int x, int y) const { return test::PixelAt(backend_->Surface(), x, y); }
  bool Is(int x, int y, Color c, int tolerance = 24) const {
    return Distance(At(x, y), Of(c)) <= tolerance;
  }
  // The pixels of colour `c` across row `y` from x0 to x1.
  int RunOf(Color c, int y, int x0, int x1) const {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += Is(x, y, c);
    return n;
  }
  // From the first to the last pixel of colour `c` across row `y` from x0 to x1.
  int ExtentOf(Color c, int y, int x0, int x1) const {
    int first = x1 + 1, last = x0 - 1;
    for (int x = x0; x <= x1; ++x) {
      if (!Is(x, y, c)) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
    return std::max(0, last - first + 1);
  }

 private:
  std::unique_ptr<SurfaceRenderBackend> backend_;
};

// A face button is a round button in its pad colour, light-lettered: its colour runs narrower
// near its top than across its middle, and the corners of its box show what lies beneath.
TEST(ControlGlyph, FaceButtonsAreRoundInTheirPadColoursWithTheirLetter) {
  GlyphSheet sheet;
  const float h = 60, y = 100;
  const PadButton faces[] = {PadButton::A, PadButton::B, PadButton::X, PadButton::Y};
  for (int i = 0; i < 4; ++i) {
    ControlGlyph::Draw(sheet.backend(), faces[i], 80.0f + 120 * i, y, 60, h, Color::White());
  }
  sheet.Finish("pad_face_buttons.png");
  for (int i = 0; i < 4; ++i) {
    const int cx = 80 + 120 * i, cy = static_cast<int>(y);
    const Color body = ControlGlyph::ButtonColor(faces[i]);
    EXPECT_NE(body, UiStyle::kInk) << i;
    const int middle = sheet.ExtentOf(body, cy - 3, cx - 40, cx + 40);
    const int nearTop = sheet.ExtentOf(body, cy - 26, cx - 40, cx + 40);
    EXPECT_GT(middle, 40) << i;
    EXPECT_GT(nearTop, 4) << i;
    EXPECT_LT(nearTop, middle * 2 / 3) << i << ": round, not a plate";
    for (int dx : {-28, 28}) {
      for (int dy : {-28, 28}) {
        EXPECT_TRUE(sheet.Is(cx + dx, cy + dy, kBackground, 6)) << i << " corner " << dx << dy;
      }
    }
    int letter = 0;
    for (int yy = cy - 12; yy <= cy + 8; ++yy) {
      letter += sheet.RunOf(UiStyle::kCream, yy, cx - 12, cx + 12);
    }
    EXPECT_GT(letter, 30) << i << ": its letter";
  }
}

// Start and Back are small dark pills wider than their word, with round ends; other buttons and
// keys keep the square-cornered key cap.
TEST(ControlGlyph, StartIsAPillAndOtherButtonsAndKeysAreKeyCaps) {
  GlyphSheet sheet;
  const float h = 40;
  ControlGlyph::Draw(sheet.backend(), PadButton::Start, 120, 60, 44, h, Color::White());
  ControlGlyph::Draw(sheet.backend(), PadButton::LeftShoulder, 320, 60, 60, h, Color::White());
  ControlGlyph::DrawCap(sheet.backend(), "P", UiStyle::kInk, 480, 60, 60, h, Color::White());
  sheet.Finish("pad_menu_buttons.png");
  // The pill: dark across, its word light in the middle, its ends round.
  const int across = sheet.RunOf(UiStyle::kInk, 60 + 12, 0, 240);
  EXPECT_GT(across, static_cast<int>(h * 1.5f)) << "wider than tall";
  const float width =
      sheet.backend().MeasureText("Start", h * 0.8f * 0.62f, FontWeight::Bold).width;
  EXPECT_GT(across, static_cast<int>(width));
  int word = 0;
  for (int y = 50; y <= 70; ++y) word += sheet.RunOf(UiStyle::kCream, y, 90, 150);
  EXPECT_GT(word, 30);
  int left = 240, right = 0;
  for (int x = 0; x < 240; ++x) {
    if (sheet.Is(x, 60, UiStyle::kInk)) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_LT(left, right);
  EXPECT_TRUE(sheet.Is(left + 2, 60 - 15, kBackground, 6)) << "a round end, not a corner";
  EXPECT_TRUE(sheet.Is(right - 2, 60 + 15, kBackground, 6)) << "a round end, not a corner";
  // The key caps fill their corners.
  for (int cx : {320, 480}) {
    EXPECT_TRUE(sheet.Is(cx - 28, 60 - 18, UiStyle::kInk)) << cx;
    EXPECT_TRUE(sheet.Is(cx + 28, 60 + 18, UiStyle::kInk)) << cx;
  }
}

}  // namespace
}  // namespace dash::game::art
