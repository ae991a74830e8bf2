// Renders the demo scene offscreen with the software renderer and looks for its shapes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/demo/demo_scene.h"
#include "engine/host/host.h"

namespace dash::test {
namespace {

struct Rgb {
  int r, g, b;
};

// The point must lie inside the surface, as nothing here checks it. Rows are found by pitch, which
// may be larger than the width times the pixel size.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
  Uint32 p = 0;
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  // Copies just the pixel's own bytes: a three-byte pixel read as a whole Uint32 would take in its
  // neighbour and could be misaligned.
  std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(p, s->format, &r, &g, &b);
  return {r, g, b};
}

// Splits a 0xRRGGBB value, so 0x5C946E becomes 92, 148, 110, and allows each channel to be off by
// 10.
void ExpectColour(SDL_Surface* s, int x, int y, uint32_t hex, const char* what) {
  Rgb c = PixelAt(s, x, y);
  int er = (hex >> 16) & 0xFF, eg = (hex >> 8) & 0xFF, eb = hex & 0xFF;
  EXPECT_NEAR(c.r, er, 10) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.g, eg, 10) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.b, eb, 10) << what << " at " << x << "," << y;
}

TEST(DemoScreenshot, ShowsGroundCrateRayButtonAndBackgroundWhereTheyBelong) {
  auto dir = std::filesystem::temp_directory_path() / "dashblade-demo-shot";
  std::filesystem::create_directories(dir);
  HostOptions o;
  o.screenshotPath = (dir / "demo.png").string();
  o.screenshotFrames = 90;  // 1.5 s: the crate has landed and the fade is over
  o.memoryStore = true;
  Host host(o);
  ASSERT_EQ(host.Run([](Runtime& rt) { demo::InstallDemo(rt); }), 0) << host.error();

  SDL_Surface* shot = IMG_Load(o.screenshotPath.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  // The probes below are fixed pixel positions, so a smaller picture would be read out of bounds.
  ASSERT_EQ(shot->w, 1280);
  ASSERT_EQ(shot->h, 720);
  // 72 pixels per unit, camera centred on (0, 2): world (x, y) -> (640 + 72x, 360 - 72(y - 2)).
  ExpectColour(shot, 100, 576, 0x5C946E, "ground");
  // This is world (3, 0): 640 + 72 * 3 = 856 and 360 + 72 * 2 = 504.
  ExpectColour(shot, 856, 504, 0xC97C3D, "crate at rest on the ground");
  ExpectColour(shot, 856, 400, 0x223047, "above the crate: background");
  ExpectColour(shot, 200, 300, 0x223047, "background");
  ExpectColour(shot, 1000, 600, 0x118AB2, "sound button");
  // Row 475 is a world height of about 0.4, since 2 - 115 / 72 = 0.40.
  Rgb ray = PixelAt(shot, 640, 475);
  EXPECT_GT(ray.r, 180) << "the ray from the figure to the crate";
  EXPECT_LT(ray.g, 120);
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace dash::test
