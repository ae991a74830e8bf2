/*
 * Builds a small two-scene app for the flow tests and captures the trace lines it emits. FlowWorld
 * registers a menu scene, which creates the data store and optionally the ad manager, and a game
 * scene with the run manager and its interface. StartRun goes through the menu first, since the
 * game scene relies on the store made there. Each build of the game scene refills the GameScene
 * pointers, so tests reach objects through flow.game and must not keep old pointers across a
 * reload. TraceLines should be declared before the world, so that it outlives it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/fighter/icon_kunai_script.h"
#include "game/flow/button_script.h"
#include "game/flow/continue_panel.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/flow/game_over_panel_script.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"
#include "tests/support/sim_world.h"

namespace dash::game::testing_flow {

// The objects of one build of the game scene (rebuilt on every reload).
struct GameScene {
  // The pointers in this struct own nothing: the runtime owns the objects, and a rebuild replaces
  // the whole set.
  GameManagerTest* run = nullptr;
  Animator* uiAnimator = nullptr;
  Text* scoreText = nullptr;
  Text* coinText = nullptr;
  Text* kunaiText = nullptr;
  Text* bestText = nullptr;
  Text* finalScoreText = nullptr;
  GameObject* pausePanel = nullptr;
  GameObject* controls = nullptr;
  // Outer container of both the continue offer and the game-over panel. Nothing inside it shows
  // until it is activated.
  GameObject* gameOverGroup = nullptr;
  ContinuePanel* continuePanel = nullptr;
  Text* livesText = nullptr;
  GameObject* gameOverPanel = nullptr;
  GameOverPanelScript* panelScript = nullptr;
  GameObject* rewardVideoBtn = nullptr;
  GameObject* rewardPanel = nullptr;
  ButtonScript* replayButton = nullptr;
  // Counts builds of the game scene and is carried over from one build to the next. A value of 2
  // means one reload has happened.
  int builds = 0;
};

inline Text& AddText(Runtime& rt, const std::string& name, Transform* parent = nullptr) {
  return rt.CreateObject(name, parent).AddComponent<Text>();
}

// Scene 0: the menu, where the store and the ad manager are made. Scene 1: a game scene with the
// run manager, its interface, the continue offer and the game-over panel inside the game-over
// group, as the scenes lay them out.
class FlowWorld {
 public:
  static constexpr int kMenu = 0;
  static constexpr int kGame = 1;

  // Only registers the builders; no scene exists until StartRun. Both lambdas capture this, so a
  // FlowWorld has to stay at its address.
  explicit FlowWorld(bool withAds = true) : withAds_(withAds) {
    world.rt().scenes().Set(kMenu, "menu", [this](Runtime& rt) { BuildMenu(rt); });
    world.rt().scenes().Set(kGame, "game", [this](Runtime& rt) { BuildGame(rt); });
  }

  // Starts the app in the menu, then opens the game scene.
  void StartRun() {
    world.Load(kMenu);
    world.Step();
    world.rt().LoadScene(kGame);
    world.Step();
  }

  // Needs StartRun first, because the menu build creates the store.
  DataScript& data() { return *DataScript::Instance; }
  // Reads the process-wide manager, not something owned by this world.
  GameState state() const { return GameManager::Instance()->gameState; }
  int scene() { return world.rt().activeSceneIndex(); }
  // Makes every pending ad load succeed and delivers the news.
  void LoadAds() {
    world.ads->CompleteLoads(true);
    world.Step();
  }
  // Counts the recorded ad calls of that name, for example "RewardedVideo.Show".
  int Shown(const char* call) { return static_cast<int>(world.ads->CallsNamed(call).size()); }

  test::SimWorld world;
  GameScene game;
  int menuBuilds = 0;

 private:
  void BuildMenu(Runtime& rt) {
    ++menuBuilds;
    rt.CreateObject("DataScript").AddComponent<DataScript>();
    // Without this object the app runs with no ad manager, which lets a test cover the flow that
    // does not use ads.
    if (withAds_) rt.CreateObject("AdmobManager").AddComponent<AdmobManager>();
  }

  void BuildGame(Runtime& rt) {
    // Saved before the struct is reset, as the reset would put the count back to 0. The reset
    // itself drops the pointers into the previous build.
    int builds = game.builds + 1;
    game = GameScene{};
    game.builds = builds;

    GameObject& canvas = rt.CreateObject("Canvas");
    game.uiAnimator = &canvas.AddComponent<Animator>();
    game.scoreText = &AddText(rt, "Score", &canvas.transform());
    game.coinText = &AddText(rt, "Coin", &canvas.transform());
    GameObject& icon = rt.CreateObject("KunaiIcon", &canvas.transform());
    icon.AddComponent<IconKunaiScript>();
    game.kunaiText = &AddText(rt, "KunaiCount", &icon.transform());

    game.controls = &rt.CreateObject("Controls", &canvas.transform());
    game.pausePanel = &rt.CreateObject("PausePanel", &canvas.transform());
    game.pausePanel->SetActive(false);

    game.gameOverGroup = &rt.CreateObject("GameOverGroup", &canvas.transform());
    game.finalScoreText = &AddText(rt, "FinalScore", &game.gameOverGroup->transform());
    game.bestText = &AddText(rt, "Best", &game.gameOverGroup->transform());
    // Left active inside the group, so it appears as soon as the group is switched on.
    GameObject& offer = rt.CreateObject("ContinueOffer", &game.gameOverGroup->transform());
    game.continuePanel = &offer.AddComponent<ContinuePanel>();
    game.livesText = &AddText(rt, "Lives", &offer.transform());
    game.continuePanel->message1 = game.livesText;

    game.gameOverPanel = &rt.CreateObject("GameOverPanel", &game.gameOverGroup->transform());
    game.panelScript = &game.gameOverPanel->AddComponent<GameOverPanelScript>();
    game.rewardVideoBtn = &rt.CreateObject("DoubleCoins", &game.gameOverPanel->transform());
    game.rewardVideoBtn->SetActive(false);
    game.rewardPanel = &rt.CreateObject("DoubleCoinsConfirm", &game.gameOverPanel->transform());
    game.rewardPanel->SetActive(false);
    game.panelScript->rewardVideoBtn = game.rewardVideoBtn;
    game.panelScript->rewardPanel = game.rewardPanel;
    game.replayButton =
        &rt.CreateObject("Replay", &game.gameOverPanel->transform()).AddComponent<ButtonScript>();
    // Inactive in its own right, so switching on the outer group shows the offer and not this
    // panel. The panel comes up once the offer is declined.
    game.gameOverPanel->SetActive(false);
    // The same field name means different objects: the continue panel gets the inner game-over
    // panel here, while the run manager below gets the outer group.
    game.continuePanel->gameOverGroup = game.gameOverPanel;
    game.gameOverGroup->SetActive(false);

    // Made last, because the objects it is wired to must already exist.
    GameObject& controller = rt.CreateObject("GameController");
    controller.set_tag("GameController");
    GameManagerTest& run = controller.AddComponent<GameManagerTest>();
    run.uiAnimator = game.uiAnimator;
    run.gameOverGroup = game.gameOverGroup;
    run.controllGroup = game.controls;
    run.pausePanel = game.pausePanel;
    run.scoreLabel = &game.scoreText->gameObject();
    run.coin = game.coinText;
    run.gameOver_score = game.finalScoreText;
    run.gameOver_highScore = game.bestText;
    game.run = &run;
  }

  bool withAds_;
};

// Collects the trace lines of one test.
class TraceLines {
 public:
  TraceLines() {
    // The sink is static and captures this, so it has to be cleared before the object goes away.
    EventTrace::SetSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~TraceLines() { EventTrace::SetSink({}); }
  // A copy's destructor would clear the sink while the original was still collecting.
  TraceLines(const TraceLines&) = delete;
  TraceLines& operator=(const TraceLines&) = delete;

  // Lines of `event` (matched on its quoted name).
  std::vector<std::string> Of(const std::string& event) const {
    std::vector<std::string> out;
    for (const auto& line : lines) {
      // The closing quote is part of the match, so asking for "continue" does not pick up a longer
      // name that starts with it. The pattern has no space after the colon.
      if (line.find("\"event\":\"" + event + "\"") != std::string::npos) out.push_back(line);
    }
    return out;
  }

  std::vector<std::string> lines;
};

}  // namespace dash::game::testing_flow
