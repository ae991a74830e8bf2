#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/view/render_system.h"
#include "game/bot/bot_player.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"
#include "tests/support/sim_world.h"

namespace dash::test {

// A fighter's scene played by the bot through the real input path, keeping the event trace, as
// `dashblade --headless --bot --trace` plays it.
struct BotRun {
  static int Field(const std::string& line, const std::string& key) {
    const std::string k = "\"" + key + "\":";
    const size_t at = line.find(k);
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + k.size());
  }
  static bool Is(const std::string& line, const std::string& event) {
    return line.find("\"event\":\"" + event + "\"") != std::string::npos;
  }

  SimWorld world;
  game::BotPlayer bot;
  std::vector<std::string> trace;

  // `scene`: a scene other than the fighter's own (the variant scene), when not negative.
  explicit BotRun(uint64_t seed, game::BotPlayer::Options options = {}, bool randomMode = false,
                  int startLevel = 0, int fighter = 0, int scene = -1)
      : world(seed), bot(options) {
    if (randomMode) world.store->SetInt("randomMode", 1);
    // The game state outlives scenes and runtimes, as in the app; each run starts from scratch.
    game::GameManager::Instance()->gameState = game::GameState::NullState;
    game::EventTrace::SetSink([this](const std::string& line) {
      trace.push_back(line);
      bot.OnEvent(line);
    });
    game::InstallGameScenes(world.rt());
    world.Load(scene >= 0 ? scene : game::FighterSceneIndex(fighter));
    if (startLevel > 0) game::Spawner::instance->waveInfo.currentLevel = startLevel;
  }
  ~BotRun() { game::EventTrace::SetSink({}); }

  // Plays on without drawing, as the headless app does: the same run, many times faster.
  void SkipDrawing() { world.rt().System<RenderSystem>().SetBackend(nullptr); }

  void Play(float seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      world.Step(1);
      bot.Think(world.rt());
    }
  }
  // Everything scored in the time played: every finished run's score and the running one's.
  int ScoreEarned() const {
    int total = game::GameManagerTest::instance ? game::GameManagerTest::instance->score : 0;
    for (const auto& l : trace) {
      if (Is(l, "run_over")) total += Field(l, "score");
    }
    return total;
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& l : trace) n += Is(l, event) ? 1 : 0;
    return n;
  }
};

}  // namespace dash::test
