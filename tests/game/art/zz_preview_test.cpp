// Temporary contact sheets for looking at the art while it is made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/surface_render_backend.h"
#include "game/art/figure_painter.h"
#include "game/art/pose_library.h"
#include "game/art/street_theme.h"
#include "game/art/drop_icons.h"
#include "game/art/ui_icons.h"
#include "game/art/effects.h"

namespace dash::game::art {
namespace {

// Draws one style as a grid with a motion per row and a sample time per column, split over two
// images ending in _0 and _1 with nine rows each. The row count must match the lengths of motions
// and variants, and the column count the length of times.
void Sheet(const std::string& path, const FigureStyle& style, bool mirror) {
  const Motion motions[] = {Motion::kIdle,  Motion::kMove,   Motion::kAttack, Motion::kAttack,
                            Motion::kAttack, Motion::kAttack, Motion::kDie,    Motion::kThrow,
                            Motion::kFastMove, Motion::kDefend, Motion::kRun, Motion::kGuard,
                            Motion::kStrike, Motion::kRecoil, Motion::kDying, Motion::kStun,
                            Motion::kVanish, Motion::kCast};
  // Read in step with motions: entries 2 to 5 are all kAttack and take variants 0 to 3, and the
  // other motions use variant 0.
  const int variants[] = {0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const float times[] = {0, 0.2f, 0.3f, 0.36f, 0.5f, 0.75f, 1.0f};
  const int cols = 7, rows = 18, cw = 230, ch = 290;
  std::string err;
  auto be = SurfaceRenderBackend::Create(cols * cw, rows * ch / 2 + 10, nullptr, &err);
  // A failed ASSERT returns from this helper alone, so the calling test goes on to its next sheet.
  ASSERT_TRUE(be) << err;
  be->SetLetterboxAspect(0);
  for (int half = 0; half < 2; ++half) {
    be->BeginFrame(Color::Hex(0x9DB4C8));
    for (int r = 0; r < rows / 2; ++r) {
      // Evaluated left to right, so the second image starts at 1 * 18 / 2 = 9 and its rows cover
      // motions 9 to 17.
      int m = half * rows / 2 + r;
      for (int c = 0; c < cols; ++c) {
        Mesh mesh = FigurePainter::Paint(style, PoseLibrary::Pose(motions[m], times[c], variants[m]));
        float s = 90;
        // The negative y scale turns the figure's upward axis into the image's downward one, and
        // mirror flips x as well. The figure's origin lands 30 pixels above the bottom of its
        // cell: (115, 260) for the first cell.
        Affine2D to(mirror ? -s : s, 0, 0, -s, c * cw + cw / 2.0f, r * ch + ch - 30.0f);
        // The ground line goes down before the figure so that the feet cover it, and it stops 2
        // pixels short of each side of the cell.
        be->DrawRect({c * cw + 2.0f, r * ch + ch - 30.0f, cw - 4.0f, 2}, Color::Hex(0x445566));
        be->DrawMesh(mesh, to);
      }
    }
    be->EndFrame();
    ASSERT_TRUE(be->SaveScreenshot(path + "_" + std::to_string(half) + ".png", &err)) << err;
  }
}

// Draws the given poses side by side in one image, 420 pixels per pose, so four poses give 1680 by
// 640. A single variant applies to the whole row. The list must not be empty, because its size
// sets the image width.
void Closeup(const std::string& path, const FigureStyle& style, bool mirror,
             std::initializer_list<std::pair<Motion, float>> poses, int variant = 0) {
  std::string err;
  int n = static_cast<int>(poses.size());
  auto be = SurfaceRenderBackend::Create(n * 420, 640, nullptr, &err);
  ASSERT_TRUE(be) << err;
  be->SetLetterboxAspect(0);
  be->BeginFrame(Color::Hex(0x9DB4C8));
  int c = 0;
  for (auto [m, t] : poses) {
    Mesh mesh = FigurePainter::Paint(style, PoseLibrary::Pose(m, t, variant));
    float s = 230;
    // At 230 pixels per unit the origin sits 40 pixels above the bottom edge, and the second pose
    // is centred at 420 + 210 = 630.
    Affine2D to(mirror ? -s : s, 0, 0, -s, c * 420 + 210.0f, 600.0f);
    be->DrawMesh(mesh, to);
    ++c;
  }
  be->EndFrame();
  ASSERT_TRUE(be->SaveScreenshot(path + ".png", &err)) << err;
}

TEST(ArtPreview, Closeups) {
  const char* dir = std::getenv("ART_PREVIEW");
  // Without ART_PREVIEW naming an output directory the test skips, so an ordinary run writes no
  // images.
  if (!dir) GTEST_SKIP();
  std::string d = dir;
  const char* only = std::getenv("ART_ONLY");
  // atoi yields 0 for text that is not a number, so such a value selects preset 0, the same as
  // leaving the variable unset.
  int look = only ? std::atoi(only) : 0;
  Closeup(d + "/close_fighter", FigureStyle::From(FighterLook::Preset(look)), false,
          {{Motion::kIdle, 0}, {Motion::kMove, 0.2f}, {Motion::kAttack, 0.36f}, {Motion::kThrow, 0.2f}});
  // The same number picks the fighter preset and the walker type. Walker types are counted from 1
  // in these tests, so look 0 is turned into type 1.
  Closeup(d + "/close_walker", FigureStyle::From(WalkerLook::ForType(look == 0 ? 1 : look)), true,
          {{Motion::kGuard, 0}, {Motion::kRun, 0.2f}, {Motion::kStrike, 0.55f}, {Motion::kStun, 0.2f}});
}

TEST(ArtPreview, Lineup) {
  const char* dir = std::getenv("ART_PREVIEW");
  if (!dir) GTEST_SKIP();
  std::string d = dir, err;
  auto be = SurfaceRenderBackend::Create(10 * 190, 3 * 300, nullptr, &err);
  ASSERT_TRUE(be) << err;
  be->SetLetterboxAspect(0);
  be->BeginFrame(Color::Hex(0x9DB4C8));
  for (int t = 1; t <= 10; ++t) {
    FigureStyle st = FigureStyle::From(WalkerLook::ForType(t));
    for (int row = 0; row < 2; ++row) {
      Mesh mesh = FigurePainter::Paint(st, row == 0 ? PoseLibrary::Pose(Motion::kGuard, 0)
                                                    : PoseLibrary::Pose(Motion::kStrike, 0.55f));
      // Both scales are negative, which mirrors the walkers as well as turning them upright. Type
      // 10 is centred at 9 * 190 + 95 = 1805, and the two rows have their origins at y = 280 and y
      // = 580.
      Affine2D to(-95, 0, 0, -95, (t - 1) * 190 + 95.0f, row * 300 + 280.0f);
      be->DrawMesh(mesh, to);
    }
  }
  be->EndFrame();
  ASSERT_TRUE(be->SaveScreenshot(d + "/lineup_walkers.png", &err)) << err;
  auto be2 = SurfaceRenderBackend::Create(10 * 190, 4 * 270, nullptr, &err);
  be2->SetLetterboxAspect(0);
  be2->BeginFrame(Color::Hex(0x9DB4C8));
  for (int i = 0; i < 40; ++i) {
    FigureStyle st = FigureStyle::From(FighterLook::Preset(i));
    Mesh mesh = FigurePainter::Paint(st, PoseLibrary::Pose(Motion::kIdle, 0));
    // Ten presets to a row: number 23 falls in column 3 of row 2, with its origin at (665, 790).
    Affine2D to(95, 0, 0, -95, (i % 10) * 190 + 95.0f, (i / 10) * 270 + 250.0f);
    be2->DrawMesh(mesh, to);
  }
  be2->EndFrame();
  ASSERT_TRUE(be2->SaveScreenshot(d + "/lineup_fighters.png", &err)) << err;
}

TEST(ArtPreview, Themes) {
  const char* dir = std::getenv("ART_PREVIEW");
  if (!dir) GTEST_SKIP();
  std::string d = dir, err;
  for (int half = 0; half < 2; ++half) {
    auto be = SurfaceRenderBackend::Create(1440, 4 * 400, nullptr, &err);
    be->SetLetterboxAspect(0);
    // Magenta shows through wherever a theme leaves part of its strip undrawn.
    be->BeginFrame(Color::Hex(0xFF00FF));
    for (int r = 0; r < 4; ++r) {
      int t = half * 4 + r;
      // Themes 0 to 3 fill the first image. The second holds 4 to 6 and leaves its fourth strip as
      // plain background.
      if (t >= 7) break;
      Sprite s = StreetTheme(t);
      for (int k = 0; k < 2; ++k) {
        // The two copies are centred 720 pixels apart, which is 18 units at 40 pixels per unit, so
        // the join between neighbouring tiles can be seen around x = 720.
        Affine2D to(40, 0, 0, -40, 360 + 720 * k, r * 400 + 200.0f);
        be->DrawMesh(*s, to);
      }
      // Where feet stand.
      Mesh fig = FigurePainter::Paint(FigureStyle::From(FighterLook::Preset(t)), PoseLibrary::Pose(Motion::kIdle, 0));
      // The figure's origin is placed 3.2 units below the tile's centre, or 128 pixels, giving y =
      // 328 in the first strip. It stands midway between the two copies.
      be->DrawMesh(fig, Affine2D(40, 0, 0, -40, 720, r * 400 + 200.0f + 3.2f * 40));
    }
    be->EndFrame();
    ASSERT_TRUE(be->SaveScreenshot(d + "/themes_" + std::to_string(half) + ".png", &err)) << err;
  }
  auto be = SurfaceRenderBackend::Create(1400, 400, nullptr, &err);
  be->SetLetterboxAspect(0);
  be->BeginFrame(Color::Hex(0x3D8BD9));
  Sprite icons[] = {CoinIcon(), KunaiIcon(), HeartIcon(), ManaPotionIcon(), ThrownKunai(), MissBadgeSprite(),
                    PauseIcon(), PlayIcon(), HomeIcon(), ReplayIcon(), LivesIcon(), VideoIcon(), StarIcon(), LockIcon(),
                    ShopIcon(), SoundIcon(true), SoundIcon(false), MusicIcon(true), MusicIcon(false), ArrowIcon(true),
                    ArrowIcon(false), CorrectIcon(), WrongIcon()};
  int i = 0;
  for (auto& ic : icons) {
    // Twelve icons fit on a row, so index 12 starts the second row at (60, 280).
    float x = 60 + (i % 12) * 110.0f, y = 100 + (i / 12) * 180.0f;
    be->DrawMesh(*ic, Affine2D(85, 0, 0, -85, x, y));
    ++i;
  }
  be->EndFrame();
  ASSERT_TRUE(be->SaveScreenshot(d + "/icons.png", &err)) << err;
}

TEST(ArtPreview, Sheets) {
  // ART_ONLY asks for a single look, so setting it skips these twelve sheets and their twenty-four
  // images while the close-ups still run.
  if (std::getenv("ART_ONLY")) GTEST_SKIP();
  const char* dir = std::getenv("ART_PREVIEW");
  if (!dir) GTEST_SKIP();
  std::string d = dir;
  Sheet(d + "/fighter0", FigureStyle::From(FighterLook::Preset(0)), false);
  Sheet(d + "/fighter3", FigureStyle::From(FighterLook::Preset(3)), false);
  // Walkers are mirrored and fighters are not, so the two groups face opposite ways across the
  // sheets.
  for (int t = 1; t <= 10; ++t) {
    Sheet(d + "/walker" + std::to_string(t), FigureStyle::From(WalkerLook::ForType(t)), true);
  }
}

}  // namespace
}  // namespace dash::game::art
