// dashblade-icon SIZE FILE: renders the program's icon, SIZE pixels square, into a PNG (the
// build makes the installed icons with it, so no picture is kept in the sources).
#include <charconv>
#include <cstdio>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/surface_render_backend.h"
#include "engine/view/render_system.h"
#include "game/scenes/app_icon.h"

int main(int argc, char** argv) {
  int size = 0;
  const std::string sizeText = argc == 3 ? argv[1] : "";
  auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (argc != 3 || ec != std::errc() || end != sizeText.data() + sizeText.size() || size < 16 ||
      size > 1024) {
    std::fprintf(stderr, "usage: dashblade-icon SIZE FILE   (SIZE from 16 to 1024 pixels)\n");
    return 2;
  }
  std::string why;
  auto backend = dash::SurfaceRenderBackend::Create(size, size, nullptr, &why);
  if (!backend) {
    std::fprintf(stderr, "dashblade-icon: %s\n", why.c_str());
    return 1;
  }
  backend->SetLetterboxAspect(0);  // square, not the game's 16:9
  dash::Runtime rt;
  rt.System<dash::RenderSystem>().SetBackend(backend.get());
  rt.input().SetScreenSize(size, size);
  {
    dash::Runtime::BuildScope build(rt);
    dash::game::BuildAppIcon(rt);
  }
  rt.Frame(1.0f / 60.0f);
  const bool written = backend->SaveScreenshot(argv[2], &why);
  rt.System<dash::RenderSystem>().SetBackend(nullptr);
  if (!written) {
    std::fprintf(stderr, "dashblade-icon: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
