// dashblade: the game, in a window, headless, or rendering a screenshot.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/demo/demo_scene.h"
#include "engine/core/runtime.h"
#include "engine/host/host.h"
#include "engine/store/key_value_store.h"
#include "game/bot/bot_player.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"

namespace {

// A fresh folder for a bot run's save, so a bot never touches the player's own save.
std::filesystem::path FreshDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dashblade-bot-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  const char* made = mkdtemp(buf.data());
  return made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

}  // namespace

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
  dash::HostOptions options = cl->host;
  if (cl->fighter >= 0) options.startScene = dash::game::FighterSceneIndex(cl->fighter);
  if (cl->bot) {
    if (options.startScene == 0) options.startScene = dash::game::FighterSceneIndex(0);
    if (options.dataDir.empty()) options.dataDir = FreshDataFolder();
  }

  std::ofstream trace;
  if (!cl->tracePath.empty()) {
    trace.open(cl->tracePath, std::ios::trunc);
    if (!trace) {
      std::fprintf(stderr, "dashblade: cannot write the trace file %s\n", cl->tracePath.c_str());
      return 1;
    }
  }
  dash::game::BotPlayer bot({.techniques = !cl->botStrikesOnly});
  if (trace.is_open() || cl->bot) {
    dash::game::EventTrace::SetSink([&](const std::string& line) {
      if (trace.is_open()) trace << line << '\n';
      if (cl->bot) bot.OnEvent(line);
    });
  }

  dash::Host host(options);
  bool panelOpened = cl->panel.empty();
  dash::Host::AfterFrame afterFrame = [&](dash::Runtime& rt) {
    if (!panelOpened) {
      panelOpened = true;
      auto* menu = dash::game::MenuScreenScript::Instance.get();
      if (!menu || !menu->OpenPanel(cl->panel)) {
        std::fprintf(stderr, "dashblade: no menu panel named %s here\n", cl->panel.c_str());
      }
    }
    if (cl->bot) bot.Think(rt);
    return true;
  };
  int code = host.Run(
      [&](dash::Runtime& rt) {
        if (cl->demo) {
          dash::demo::InstallDemo(rt);
        } else {
          if (cl->randomMode) {
            if (auto* store = rt.Service<dash::KeyValueStore>()) store->SetInt("randomMode", 1);
          }
          dash::game::InstallGameScenes(rt);
        }
      },
      afterFrame);
  dash::game::EventTrace::SetSink({});
  if (code != 0) {
    std::fprintf(stderr, "dashblade: %s\n", host.error().c_str());
    return code;
  }
  if (cl->bot && options.headless) {
    std::printf("%s\n", bot.SummaryJson(host.framesRun(), host.simulatedPerRealSecond()).c_str());
  }
  return 0;
}
