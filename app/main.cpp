// dashblade: the game, in a window, headless, or rendering a screenshot.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/demo/demo_scene.h"
#include "app/run_setup.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/host/host.h"
#include "engine/host/platform.h"
#include "engine/input/input_recording.h"
#include "engine/store/key_value_store.h"
#include "game/bot/attract_mode.h"
#include "game/bot/bot_player.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/game_scenes.h"
#include "game/sound/sound_clips.h"
#include "game/services/event_trace.h"

namespace {

// A fresh folder for a bot run's save, so a bot never touches the player's own save. Empty with
// `why` set when no temporary folder can be made (TMPDIR names something unusable, say).
std::filesystem::path FreshDataFolder(std::string* why) {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) {
    *why = "the temporary folder is unusable (" + error.message() + ")";
    base = "/tmp";
  }
  std::string pattern = (base / "dashblade-bot-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (const char* made = mkdtemp(buf.data())) return made;
  *why = "cannot make a folder in " + base.string();
  return {};
}

// The checks that need the game's own tables; "" when the command line asks for something real.
std::string CheckAgainstTheGame(const dash::CommandLine& cl) {
  using namespace dash::game;
  if (cl.fighter >= 0 && !IsFighterId(cl.fighter)) {
    return "--fighter needs a fighter id from 0 to " + std::to_string(LastFighterId());
  }
  if (!cl.demo && !IsGameScene(cl.host.startScene)) {
    return "--scene needs a scene number from 0 to " + std::to_string(LastGameScene());
  }
  if (!cl.panel.empty()) {
    std::string names;
    for (const char* name : MenuScreenScript::kPanelNames) {
      if (cl.panel == name) return "";
      names += std::string(names.empty() ? "" : ", ") + name;
    }
    return "--panel needs one of: " + names;
  }
  return "";
}

int Run(const std::vector<std::string>& args) {
  std::string error;
  auto cl = dash::CommandLine::Parse(args, &error);
  if (cl && !cl->help) error = CheckAgainstTheGame(*cl);
  if (!cl || !error.empty()) {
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
    if (options.dataDir.empty()) {
      std::string why;
      options.dataDir = FreshDataFolder(&why);
      if (options.dataDir.empty()) {
        std::fprintf(stderr,
                     "dashblade: %s; the bot plays on an in-memory save (or give --data-dir)\n",
                     why.c_str());
        options.memoryStore = true;
      }
    }
  }

  std::ofstream trace;
  if (!cl->tracePath.empty()) {
    trace.open(cl->tracePath, std::ios::trunc);
    if (!trace) {
      std::fprintf(stderr, "dashblade: cannot write the trace file %s\n", cl->tracePath.c_str());
      return 1;
    }
  }
  dash::InputRecorder recorder;
  if (!cl->recordPath.empty() && !recorder.Open(cl->recordPath, &error)) {
    std::fprintf(stderr, "dashblade: %s\n", error.c_str());
    return 1;
  }
  dash::InputReplay replay;
  if (!cl->replayPath.empty() && !replay.Load(cl->replayPath, &error)) {
    std::fprintf(stderr, "dashblade: %s\n", error.c_str());
    return 1;
  }
  dash::game::BotPlayer bot({.techniques = !cl->botStrikesOnly});
  if (trace.is_open() || cl->bot) {
    dash::game::EventTrace::SetSink([&](const std::string& line) {
      // Each line at once: a killed run keeps its events, and the page prints them as they come.
      if (trace.is_open()) trace << line << std::endl;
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
    if (!cl->replayPath.empty()) replay.Feed(rt.input(), rt.frameCount());
    return true;
  };
  int code = host.Run(
      [&](dash::Runtime& rt) {
        if (!cl->recordPath.empty()) recorder.Attach(rt.input(), [&rt] { return rt.frameCount(); });
        if (!cl->replayPath.empty()) replay.Feed(rt.input(), rt.frameCount());
        if (cl->demo) {
          dash::demo::InstallDemo(rt);
        } else {
          if (cl->randomMode) {
            if (auto* store = rt.Service<dash::KeyValueStore>()) store->SetInt("randomMode", 1);
          }
          // A window shows its first frame while the sounds are made (a page has no threads).
          if (!options.headless && options.screenshotPath.empty() && !dash::platform::kInBrowser) {
            dash::game::SoundClips::SynthesiseInBackground();
          }
          dash::game::InstallGameScenes(rt);
          if (cl->level > 0 || cl->crowd > 0) {
            dash::GameObject& holder = rt.CreateObject("RunSetup");
            rt.DontDestroyOnLoad(holder);
            holder.AddComponent<dash::app::RunSetup>(cl->level, cl->crowd);
          }
          // A bot run, a recording and a replay play only the input they are given.
          if (!cl->bot && cl->recordPath.empty() && cl->replayPath.empty()) {
            dash::game::InstallAttractMode(rt);
          }
        }
      },
      afterFrame);
  dash::game::EventTrace::SetSink({});
  if (code != 0) {
    std::fprintf(stderr, "dashblade: %s\n", host.error().c_str());
    return code;
  }
  // A run whose record did not reach its file did not do what was asked.
  if (trace.is_open() && !trace.flush()) {
    std::fprintf(stderr, "dashblade: could not write all of the trace file %s\n",
                 cl->tracePath.c_str());
    code = 1;
  }
  if (!cl->recordPath.empty() && !recorder.Close(&error)) {
    std::fprintf(stderr, "dashblade: %s\n", error.c_str());
    code = 1;
  }
  if (cl->bot && options.headless) {
    const std::string summary = bot.SummaryJson(host.framesRun(), host.simulatedPerRealSecond());
    if (std::printf("%s\n", summary.c_str()) < 0 || std::fflush(stdout) != 0) {
      std::fprintf(stderr, "dashblade: could not write the summary line\n");
      code = 1;
    }
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing the game throws may end the program without a word.
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dashblade: stopped by an unexpected error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "dashblade: stopped by an unexpected error\n");
  }
  return 1;
}
