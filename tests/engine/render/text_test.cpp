/*
 * Measures and draws text on a software surface, then checks the lit pixels against what the
 * measure, alignment, colour or style promises. FindLit takes any pixel that is not pure black for
 * text, so the tests that use it clear to black first. The fixture loads real system fonts and
 * shares the library with the backends it is compared with. The last two tests need no fonts: one
 * works the texture cache directly with null textures, the other a backend that estimates sizes
 * and counts draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/surface_render_backend.h"
#include "engine/render/text_texture_cache.h"
#include "tests/engine/render/render_test_support.h"

namespace dash {
namespace {

using testing::PixelAt;
using testing::Rgba;

// Starts inside out, so the first lit pixel sets all four bounds. If nothing is lit it stays that
// way, with count at 0 and right less than left.
struct LitBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive pixel bounds
  int count = 0;
};

LitBox FindLit(SDL_Surface* surface) {
  LitBox box;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const Rgba p = PixelAt(surface, x, y);
      // One channel above zero is enough, so the faint antialiased edges of glyphs belong to the
      // box too.
      if (p.r == 0 && p.g == 0 && p.b == 0) continue;
      ++box.count;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontSearchPaths search;
    search.candidates = FontSearchPaths::SystemFonts();
    std::string error;
    fonts_ = FontLibrary::Create(search, &error);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with null
    // fonts_ or backend_.
    ASSERT_NE(fonts_, nullptr) << error << " (install fonts-dejavu-core)";
    backend_ = SurfaceRenderBackend::Create(320, 180, fonts_, &error);
    ASSERT_NE(backend_, nullptr) << error;
  }

  std::shared_ptr<FontLibrary> fonts_;
  std::unique_ptr<SurfaceRenderBackend> backend_;
};

TEST_F(TextTest, DrawsInsideTheMeasuredBox) {
  const TextSize size = backend_->MeasureText("Hello", 24);
  backend_->BeginFrame(Color::Black());
  backend_->DrawText("Hello", 20, 30, 24, Color::White());
  backend_->EndFrame();
  const LitBox lit = FindLit(backend_->Surface());
  // An empty drawing would pass the four bounds below, because its inside-out box has a huge left
  // and top and -1 for right and bottom. The count rules that out first.
  ASSERT_GT(lit.count, 50);
  EXPECT_GE(lit.left, 20);
  EXPECT_GE(lit.top, 30);
  EXPECT_LE(lit.right, 20 + size.width);
  EXPECT_LE(lit.bottom, 30 + size.height);
  // The glyphs fill most of the measured width, so the measure is not a loose guess.
  EXPECT_GT(lit.right - lit.left, size.width * 0.75f);
  EXPECT_EQ(backend_->Stats().texts, 1);
}

TEST_F(TextTest, AlignmentMovesTheBoxAroundTheAnchor) {
  struct AlignCase {
    TextAlign align;
    VerticalAlign vertical;
    float box_left_share;  // of the width, left of the anchor
    float box_top_share;   // of the height, above the anchor
  };
  const std::vector<AlignCase> cases = {
      {TextAlign::Left, VerticalAlign::Top, 0, 0},
      {TextAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
      {TextAlign::Right, VerticalAlign::Bottom, 1, 1},
      {TextAlign::Center, VerticalAlign::Top, 0.5f, 0},
  };
  const TextSize size = backend_->MeasureText("Wave 12", 20);
  for (const AlignCase& c : cases) {
    // Clearing at the start of each case removes the text of the one before, which would otherwise
    // widen the lit box.
    backend_->BeginFrame(Color::Black());
    backend_->DrawText("Wave 12", 160, 90, 20, Color::White(), c.align, c.vertical);
    backend_->EndFrame();
    const LitBox lit = FindLit(backend_->Surface());
    // The share says how much of the box lies before the anchor: for a width of 80, 0.5 puts the
    // left edge at 120 and 1 puts it at 80, so that the text ends at 160. The checks below allow a
    // pixel for rounding.
    const float left = 160 - size.width * c.box_left_share;
    const float top = 90 - size.height * c.box_top_share;
    ASSERT_GT(lit.count, 0);
    // A scoped enum has no stream output of its own, so the failing case is printed as its number.
    EXPECT_GE(lit.left, left - 1) << static_cast<int>(c.align);
    EXPECT_LE(lit.right, left + size.width + 1) << static_cast<int>(c.align);
    EXPECT_GE(lit.top, top - 1) << static_cast<int>(c.vertical);
    EXPECT_LE(lit.bottom, top + size.height + 1) << static_cast<int>(c.vertical);
  }
}

TEST_F(TextTest, ColourIsAppliedToTheGlyphs) {
  backend_->BeginFrame(Color::Black());
  backend_->DrawText("IIII", 10, 10, 40, Color::Hex(0xFF0000));
  backend_->EndFrame();
  int brightest = 0;
  SDL_Surface* s = backend_->Surface();
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      const Rgba p = PixelAt(s, x, y);
      // Antialiased edges mix red with the black behind them, so green and blue stay 0 there as
      // well; a fringe of untinted glyph would show up here.
      ASSERT_EQ(p.g, 0);
      ASSERT_EQ(p.b, 0);
      brightest = std::max(brightest, p.r);
    }
  }
  EXPECT_EQ(brightest, 255);  // stems are fully covered
}

TEST_F(TextTest, MeasureGrowsWithLengthLinesAndWeight) {
  float previous = 0;
  for (const char* text : {"1", "10", "100", "1000", "10000"}) {
    const float width = backend_->MeasureText(text, 18).width;
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
  const TextSize one_line = backend_->MeasureText("Level", 18);
  const TextSize two_lines = backend_->MeasureText("Level\nComplete", 18);
  // Two lines need not be exactly twice as high as one, since line spacing can differ from the
  // height of a single line, hence 1.5. The width is that of the longest line, so "Complete" makes
  // the text wider than "Level" alone.
  EXPECT_GT(two_lines.height, one_line.height * 1.5f);
  EXPECT_GT(two_lines.width, one_line.width);
  // Doubling the size should about double the height; 1.7 leaves room for font metrics rounded to
  // whole pixels.
  EXPECT_GT(backend_->MeasureText("Level", 36).height, one_line.height * 1.7f);
  EXPECT_GT(backend_->MeasureText("Level", 18, FontWeight::Bold).width, one_line.width);
  const TextSize empty = backend_->MeasureText("", 18);
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 0);
}

TEST_F(TextTest, MultilineTextStacksLines) {
  backend_->BeginFrame(Color::Black());
  backend_->DrawText("A\n\nB", 10, 10, 20, Color::White());
  backend_->EndFrame();
  const LitBox lit = FindLit(backend_->Surface());
  const float three_lines = backend_->MeasureText("A\n\nB", 20).height;
  // The empty middle line has to take up height like the others, so that B sits on the third line
  // and the lit pixels spread over more than 0.6 of the measured height.
  EXPECT_GT(lit.bottom - lit.top, three_lines * 0.6f);
  EXPECT_LE(lit.bottom, 10 + three_lines);
}

TEST_F(TextTest, CacheReusesTexturesAndStaysBounded) {
  backend_->TextCache().SetCapacity(3);
  backend_->BeginFrame(Color::Black());
  backend_->DrawText("Score 1", 0, 0, 16, Color::White());
  backend_->DrawText("Score 1", 0, 40, 16, Color::Hex(0xFFFF00));  // colour is not part of the key
  EXPECT_EQ(backend_->TextCache().Size(), 1u);
  // A running score makes a new string, and so a new key, at nearly every step. Without eviction
  // the cache would end with 50 entries; it must hold 3.
  for (int score = 0; score < 50; ++score) {
    backend_->DrawText("Score " + std::to_string(score), 0, 0, 16, Color::White());
  }
  backend_->EndFrame();
  EXPECT_EQ(backend_->TextCache().Size(), 3u);
}

// A line wholly off the surface (a panel waiting beside the screen) makes no texture; one
// anchored off it that still reaches in is drawn.
TEST_F(TextTest, OnlyLinesThatReachTheSurfaceAreRendered) {
  struct Case {
    const char* name;
    float x, y;
    TextAlign align;
    bool seen;
  };
  // The cases depend on the measured size only loosely. Centred at 400, the line stays off a
  // surface 320 wide as long as it is under 160 wide; right-aligned at 330, it reaches in once it
  // is over 10 wide. At y = -40 it must be less than 40 high to stay hidden, and at -10 more than
  // 10 high to show.
  const Case cases[] = {
      {"right of it", 400, 60, TextAlign::Center, false},
      {"left of it", -10, 60, TextAlign::Right, false},
      {"below it", 100, 200, TextAlign::Left, false},
      {"above it", 100, -40, TextAlign::Left, false},
      {"anchored right, reaching in", 330, 60, TextAlign::Right, true},
      {"anchored left, reaching in", -20, 60, TextAlign::Left, true},
      {"centred on the edge", 0, 60, TextAlign::Center, true},
      {"partly above", 100, -10, TextAlign::Left, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // A new backend for each case starts with an empty cache, so its size tells whether this very
    // line made a texture.
    auto backend = SurfaceRenderBackend::Create(320, 180, fonts_, &error);
    ASSERT_NE(backend, nullptr) << error;
    backend->SetLetterboxAspect(0);
    backend->BeginFrame(Color::Black());
    backend->DrawText("Hello there", c.x, c.y, 24, Color::White(), c.align);
    backend->EndFrame();
    EXPECT_EQ(backend->TextCache().Size(), c.seen ? 1u : 0u);
    EXPECT_EQ(FindLit(backend->Surface()).count > 0, c.seen);
  }
}

TEST_F(TextTest, OddSizesAndMissingFontsDoNotBreakDrawing) {
  backend_->BeginFrame(Color::Black());
  // These four draws have no expectation of their own; getting through them is the test. NaN
  // matters beside the negative size because it compares false with everything, so a plain "size
  // <= 0" check would let it pass.
  backend_->DrawText("big", 0, 0, 100000, Color::White());
  backend_->DrawText("none", 0, 0, -3, Color::White());
  backend_->DrawText("nan", 0, 0, std::numeric_limits<float>::quiet_NaN(), Color::White());
  backend_->DrawText("\xff\xfe broken utf-8", 0, 100, 16, Color::White());
  backend_->EndFrame();
  EXPECT_EQ(backend_->MeasureText("none", -3).width, 0);

  std::string error;
  // A backend without fonts can still be created and used: its text leaves the surface black, and
  // measuring still gives a width, so layout code has something to work with.
  auto fontless = SurfaceRenderBackend::Create(64, 36, nullptr, &error);
  ASSERT_NE(fontless, nullptr) << error;
  fontless->BeginFrame(Color::Black());
  fontless->DrawText("hidden", 0, 0, 16, Color::White());
  fontless->EndFrame();
  EXPECT_EQ(FindLit(fontless->Surface()).count, 0);
  EXPECT_GT(fontless->MeasureText("hidden", 16).width, 0);  // estimated
}

TEST_F(TextTest, BoldFaceRenders) {
  backend_->BeginFrame(Color::Black());
  backend_->DrawText("Title", 10, 10, 30, Color::White(), TextAlign::Left, VerticalAlign::Top,
                     FontWeight::Bold);
  backend_->EndFrame();
  EXPECT_GT(FindLit(backend_->Surface()).count, 100);
  // Lit pixels alone could also come from a regular face used in place of the bold one, so the
  // library is asked for the bold file as well.
  EXPECT_FALSE(fonts_->Files().bold.empty());  // DejaVu ships its own bold face
}

// An outlined, shadowed text drawn at once comes out as its layers drawn one by one would, to a
// level or two of rounding on the glyphs' edges, on one line or two, and at a fractional place.
TEST_F(TextTest, StyledTextDrawsWhatItsLayersDraw) {
  struct StyledCase {
    const char* text;
    float x, y;
    TextAlign align;
  };
  TextStyle style;
  style.fill = Color::Hex(0xFFF0C0);
  style.outline = Color::Hex(0x302040);
  style.outlineWidth = 2.3f;
  style.shadow = Color{0, 0, 0, 0.5f};
  style.shadowOffset = 1.7f;
  for (const StyledCase& c : {StyledCase{"SCORE", 40.4f, 30.6f, TextAlign::Left},
                              StyledCase{"12\nlong line", 160.5f, 60.2f, TextAlign::Center}}) {
    std::string error;
    auto layers = SurfaceRenderBackend::Create(320, 180, fonts_, &error);
    ASSERT_NE(layers, nullptr) << error;
    // The background is a middling colour and not black, since the half-transparent black shadow
    // could not be seen on black and an error in blending it would go unnoticed.
    layers->BeginFrame(Color::Rgba8(90, 160, 200));
    const TextStyle::Passes passes = style.Layers();
    // The passes go down in the order Layers gives them, each over the ones before it and shifted
    // by its own offset from the common anchor. Another order would let a lower layer cover the
    // fill.
    for (int i = 0; i < passes.count; ++i) {
      layers->DrawText(c.text, c.x + passes.pass[i].dx, c.y + passes.pass[i].dy, 26,
                       passes.pass[i].color, c.align, VerticalAlign::Top, FontWeight::Bold);
    }
    layers->EndFrame();
    for (int frame = 0; frame < 2; ++frame) {  // made, then drawn from what was kept
      backend_->BeginFrame(Color::Rgba8(90, 160, 200));
      backend_->DrawStyledText(c.text, c.x, c.y, 26, style, c.align, VerticalAlign::Top,
                               FontWeight::Bold);
      backend_->EndFrame();
      // All layers together count as one text, and the second frame again expects 1, so the
      // counter starts afresh with each frame.
      EXPECT_EQ(backend_->Stats().texts, 1);
      int worst = 0;
      int changed = 0;
      for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 320; ++x) {
          const Rgba p = PixelAt(backend_->Surface(), x, y);
          const Rgba q = PixelAt(layers->Surface(), x, y);
          worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
          // The bottom left pixel of the reference stands for the background, as neither text
          // reaches it. Counting the pixels that differ from it proves that the reference holds
          // text; two empty surfaces would match perfectly.
          if (!(q == PixelAt(layers->Surface(), 0, 179))) ++changed;
        }
      }
      EXPECT_LE(worst, 3) << c.text;
      EXPECT_GT(changed, 300) << c.text;
    }
  }
}

TEST(TextTextureCacheTest, EvictsTheLeastRecentlyUsed) {
  TextTextureCache cache(2);
  // The entries carry no texture, so no renderer is needed; their widths 1, 2 and 3 tell them
  // apart.
  cache.Insert("a", 10, FontWeight::Regular, {nullptr, 1, 1});
  cache.Insert("b", 10, FontWeight::Regular, {nullptr, 2, 1});
  ASSERT_NE(cache.Find("a", 10, FontWeight::Regular), nullptr);  // "b" is now the oldest
  // The cache is full at 2, so this insert pushes out "b". If Find did not count as a use, "a"
  // would go instead, being the first one inserted.
  cache.Insert("c", 10, FontWeight::Regular, {nullptr, 3, 1});
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.Find("b", 10, FontWeight::Regular), nullptr);
  ASSERT_NE(cache.Find("a", 10, FontWeight::Regular), nullptr);
  EXPECT_EQ(cache.Find("a", 10, FontWeight::Regular)->width, 1);
  // Size and weight are part of the key.
  EXPECT_EQ(cache.Find("a", 11, FontWeight::Regular), nullptr);
  EXPECT_EQ(cache.Find("a", 10, FontWeight::Bold), nullptr);
  // The lookups since "c" went in made "a" the most recent again, so it is "c" that goes. Lowering
  // the capacity evicts at once and does not wait for the next insert.
  cache.SetCapacity(1);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_NE(cache.Find("a", 10, FontWeight::Regular), nullptr);  // the most recent survives
}

TEST(NullRenderBackendTest, EstimatesTextAndCountsDraws) {
  NullRenderBackend backend;
  EXPECT_EQ(backend.Width(), 1280);
  EXPECT_EQ(backend.View(), (Viewport{0, 0, 1280, 720}));
  // Characters, not bytes: three accented letters weigh as much as three plain ones.
  EXPECT_EQ(backend.MeasureText("\xc3\xa9\xc3\xa9\xc3\xa9", 20).width,
            backend.MeasureText("abc", 20).width);
  EXPECT_GT(backend.MeasureText("abcd", 20).width, backend.MeasureText("abc", 20).width);
  EXPECT_GT(backend.MeasureText("a\nb", 20).height, backend.MeasureText("a", 20).height);
  EXPECT_EQ(backend.MeasureText("", 20).height, 0);

  MeshBuilder builder;
  builder.Circle({0, 0}, 1, 8);
  const Mesh mesh = builder.Build();
  backend.BeginFrame(Color::Black());
  backend.DrawMesh(mesh, Affine2D::Identity());
  backend.DrawText("x", 0, 0, 10, Color::White());
  EXPECT_EQ(backend.Stats().meshes, 1);
  // The circle was built with 8 segments and comes out as one triangle for each. The counters are
  // read with no EndFrame, so they have to go up as the draws are made.
  EXPECT_EQ(backend.Stats().triangles, 8);
  EXPECT_EQ(backend.Stats().texts, 1);
  std::string error;
  // This backend has no pixels to save, so the call must fail and give a reason instead of
  // reporting success.
  EXPECT_FALSE(backend.SaveScreenshot("/tmp/never.png", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace dash
