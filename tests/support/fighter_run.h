#pragma once

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/fighter/health.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "tests/support/sim_world.h"

namespace dash::test {

// A fighter's real scene with its event trace, for tests that play a run's ending: the fighter
// falls, the panels come, the player taps them.
struct FighterRun {
  SimWorld world;
  std::vector<std::string> trace;

  explicit FighterRun(int fighter = 0, uint64_t seed = 1) : world(seed) {
    // The game state outlives scenes and runtimes, as in the app; each run starts from scratch.
    game::GameManager::Instance()->gameState = game::GameState::NullState;
    Time::SetTimeScale(1);
    game::EventTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
    game::InstallGameScenes(world.rt());
    world.Load(game::FighterSceneIndex(fighter));
    world.Step();
  }
  ~FighterRun() {
    game::EventTrace::SetSink({});
    Time::SetTimeScale(1);
  }

  game::GameState state() const { return game::GameManager::Instance()->gameState; }

  // Blows until the fighter is down (each one as an enemy's would land).
  void KillFighter() {
    for (int i = 0; i < 20 && game::Health::Instance && !game::Health::Instance->isDie; ++i) {
      game::Health::Instance->canGetHit = true;
      game::Health::Instance->Dying("left");
    }
  }
  // Steps one frame at a time until `done` holds, for at most `seconds`.
  template <class Done>
  bool StepUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      world.Step();
    }
    return done();
  }
  // Steps until the widget named `name` is shown (at most `seconds`), then taps it.
  bool Click(const std::string& name, float seconds = 3) {
    if (!StepUntil([&] { return world.rt().Find(name) != nullptr; }, seconds)) return false;
    world.Click(*world.rt().Find(name));
    return true;
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& l : trace) n += l.find("\"event\":\"" + event + "\"") != std::string::npos;
    return n;
  }
};

}  // namespace dash::test
