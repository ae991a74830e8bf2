// dashblade: the game, in a window, headless, or rendering a screenshot.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/demo/demo_scene.h"
#include "engine/core/runtime.h"
#include "engine/host/host.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = dash::CommandLine::Parse(args, &error);
  if (!cl) {
    std::fprintf(stderr, "dashblade: %s\n\n%s", error.c_str(), dash::CommandLine::Usage().c_str());
    return 2;
  }
  if (cl->help) {
    std::fputs(dash::CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  dash::Host host(cl->host);
  int code = host.Run([](dash::Runtime& rt) { dash::demo::InstallDemo(rt); });
  if (code != 0) std::fprintf(stderr, "dashblade: %s\n", host.error().c_str());
  return code;
}
