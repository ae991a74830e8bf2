// The window going out of the player's sight, through the real host and its event queue.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/scenes/game_scenes.h"
#include "game/sound/sound_manager.h"
#include "tests/support/scripted_host.h"
#include "tests/support/scripted_pad.h"

namespace dash::game {
namespace {

using test::ScriptedHost;
using test::ScriptedPad;

GameState State() { return GameManager::Instance()->gameState; }

float MusicVolume() {
  AudioSource* music = SoundManager::Instance ? SoundManager::Instance->musicSource() : nullptr;
  return music ? music->volume() : -1;
}

bool PausePanelShown() {
  GameManagerTest* run = GameManagerTest::instance.get();
  return run && run->pausePanel && run->pausePanel->activeSelf();
}

TEST(WindowFocus, ALostFocusPausesTheRunWithItsPanelAndSilencesTheMusicUntilTheRunIsResumed) {
  ScriptedHost h(FighterSceneIndex(0));
  struct Seen {
    GameState state;
    bool panel;
    float timeScale, music;
  };
  std::vector<Seen> seen;
  auto look = [&](Runtime&) {
    seen.push_back({State(), PausePanelShown(), Time::timeScale(), MusicVolume()});
  };
  h.At(30, look);
  h.At(30, [&](Runtime&) { h.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); });
  h.At(31, look);
  h.At(40, [&](Runtime&) { h.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); });
  h.At(70, look);  // half a second back: still waiting for the player
  h.At(70, [&](Runtime&) { GameManagerTest::instance->Resume(); });
  h.At(72, look);
  ASSERT_EQ(h.Run(InstallGameScenes, 72), 0) << h.host().error();

  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].state, GameState::Game);
  EXPECT_GT(seen[0].music, 0);
  for (const Seen& paused : {seen[1], seen[2]}) {
    EXPECT_EQ(paused.state, GameState::Paused);
    EXPECT_TRUE(paused.panel);
    EXPECT_EQ(paused.timeScale, 0);
    EXPECT_EQ(paused.music, 0);
  }
  EXPECT_EQ(seen[3].state, GameState::Game);
  EXPECT_FALSE(seen[3].panel);
  EXPECT_EQ(seen[3].music, seen[0].music);
}

TEST(WindowFocus, MinimisingARunPausesItEvenWithoutAFocusEvent) {
  ScriptedHost h(FighterSceneIndex(0));
  GameState after = GameState::NullState;
  h.At(30, [&](Runtime&) {
    h.PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    h.PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  });
  h.At(32, [&](Runtime&) { after = State(); });
  ASSERT_EQ(h.Run(InstallGameScenes, 32), 0) << h.host().error();
  EXPECT_EQ(after, GameState::Paused);
}

Uint32 PushRestored(Uint32, void* window) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(window));
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  return 0;
}

TEST(WindowFocus, AMinimisedMenuRunsNoFramesUntilItIsBackAndThenCarriesOn) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
  ScriptedHost h(0);
  using Clock = std::chrono::steady_clock;
  std::vector<Clock::time_point> frameEnds;
  for (uint64_t f = 1; f <= 20; ++f) h.At(f, [&](Runtime&) { frameEnds.push_back(Clock::now()); });
  int scene = -1;
  h.At(20, [&](Runtime& rt) { scene = rt.activeSceneIndex(); });
  constexpr Uint32 kAwayMs = 300;
  h.At(10, [&](Runtime&) {
    h.PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SDL_AddTimer(kAwayMs, &PushRestored, h.host().window());
  });
  ASSERT_EQ(h.Run(InstallGameScenes, 20), 0) << h.host().error();
  SDL_QuitSubSystem(SDL_INIT_TIMER);

  ASSERT_EQ(frameEnds.size(), 20u);
  // Frame 11 lets the menu see the focus go; nothing runs again until the window is back.
  auto away = std::chrono::duration_cast<std::chrono::milliseconds>(frameEnds[11] - frameEnds[10]);
  EXPECT_GE(away.count(), kAwayMs - 50);
  EXPECT_EQ(scene, 0);
}

// Upright the turn-your-device notice covers the game: the run pauses as when the focus goes, and
// the resume key, the pad's Start and taps all over the window, on the Resume button too, reach
// nothing; turned back the run waits on its panel, and the resume key works again.
TEST(WindowFocus, TurningTheWindowUprightPausesTheRunAndNothingUnderTheNoticeAnswers) {
  ScriptedPad pad;
  ASSERT_TRUE(pad.ok()) << SDL_GetError();
  ScriptedHost h(FighterSceneIndex(0));
  struct Seen {
    GameState state;
    bool panel, attention;
    float timeScale;
  };
  std::vector<Seen> seen;
  auto look = [&](Runtime& rt) {
    seen.push_back({State(), PausePanelShown(), rt.input().hasFocus(), Time::timeScale()});
  };
  auto turn = [&](int width, int height) {
    return [&h, width, height](Runtime&) { SDL_SetWindowSize(h.host().window(), width, height); };
  };
  h.At(30, look);
  h.At(30, turn(270, 480));
  h.At(32, look);
  // Resume is under the notice now: where the letterboxed view shows it, in window pixels from
  // the bottom, and a grid of taps over the whole window besides.
  h.At(33, [&](Runtime& rt) {
    GameObject* resume = rt.Find("Resume");
    ASSERT_TRUE(resume);
    const Vec2 at = rt.System<UiSystem>().ScreenCenterOf(*resume->GetComponent<RectTransform>());
    h.Tap({at.x, at.y + static_cast<float>(480 - rt.input().screenHeight()) / 2});
  });
  h.At(35, [&](Runtime&) { h.PressKey(Key::P); });
  h.At(37, [&](Runtime&) { pad.Set(PadButton::Start, true); });
  h.At(38, [&](Runtime&) { pad.Set(PadButton::Start, false); });
  for (int i = 0; i < 12; ++i) {
    const Vec2 at{22.5f + 45.0f * static_cast<float>(i % 6),
                  60.0f + 180.0f * static_cast<float>(i / 6)};
    h.At(40 + 2 * static_cast<uint64_t>(i), [&h, at](Runtime&) { h.Tap(at); });
  }
  h.At(66, look);
  h.At(66, turn(480, 270));
  h.At(68, look);
  h.At(70, [&](Runtime&) { h.PressKey(Key::P); });
  h.At(72, look);
  ASSERT_EQ(h.Run(InstallGameScenes, 72), 0) << h.host().error();

  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].state, GameState::Game);
  EXPECT_TRUE(seen[0].attention);
  for (int i : {1, 2}) {
    EXPECT_EQ(seen[i].state, GameState::Paused) << i;
    EXPECT_TRUE(seen[i].panel) << i;
    EXPECT_FALSE(seen[i].attention) << i;
    EXPECT_EQ(seen[i].timeScale, 0) << i;
  }
  EXPECT_EQ(seen[3].state, GameState::Paused);
  EXPECT_TRUE(seen[3].panel);
  EXPECT_TRUE(seen[3].attention);
  EXPECT_EQ(seen[4].state, GameState::Game);
  EXPECT_FALSE(seen[4].panel);
}

}  // namespace
}  // namespace dash::game
